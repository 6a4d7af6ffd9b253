// What the allocation module adds to a printed list of master data: a column or a line of loads.
#pragma once

#include "allocation/lessons/bulk_changes.h"
#include "records/lists/base_data_print.h"

namespace kadro::allocation {

enum class LoadColumn { loads, supervision_points };

/// A boxed column at the right of a list of classes, teachers or subjects; for others nothing.
records::ListPrintHooks base_print_load_column(records::Workspace& workspace, ElementKind kind,
                                               LoadColumn column);

/// The element's load, below the list of its lessons.
records::ListPrintHooks base_print_sum_line(const Element& element);

}  // namespace kadro::allocation
