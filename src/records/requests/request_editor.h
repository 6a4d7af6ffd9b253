// The editor of the time requests of classes, teachers, rooms, subjects, lessons and zones.
//
// It sets up its own key bar, and it inserts and deletes records: afterwards the caller restores
// its key bar and finds its records anew. The menu bar is left to the module.
#pragma once

#include <optional>
#include <string>

#include "data_format/entity.h"

namespace kadro::records {

class Workspace;

/// The class, teacher, subject or room in the field of a lesson line on which the cursor stands.
struct LineElement {
    ElementKind kind;
    std::string key;
};

/// F9 of the entry screen, for the stored entity to which `record` belongs; first for the line's
/// element, when there is one. Nothing for separators and for kinds that have no requests. After
/// Page Down or Page Up it queues the keys that move the list and open it again.
void time_requests_open(Workspace& workspace, int record,
                        const std::optional<LineElement>& line_element = {});

/// The screen of its own that steps through the elements of a kind.
void time_requests_edit(Workspace& workspace, ElementKind kind);

}  // namespace kadro::records
