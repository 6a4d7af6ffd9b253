// The printouts of time requests. Each asks for its range of elements and its destination.
#pragma once

#include "data_format/entity.h"

namespace kadro::records {

class Workspace;

enum class RequestGrid {
    periods,
    day_parts,  ///< of classes, teachers and rooms
    breaks,     ///< of teachers
};

void time_requests_grid_print(Workspace& workspace, ElementKind kind, RequestGrid grid);

/// For each class, the periods in which its teachers would rather not teach.
void class_teachers_time_requests_print(Workspace& workspace);

/// For each team of teachers that shares lessons, the days that they want free.
void coupling_time_requests_print(Workspace& workspace);

}  // namespace kadro::records
