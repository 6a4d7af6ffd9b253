// The marks by which the user picks entities for a printout.
#pragma once

#include <string_view>

#include "records/table/record_table.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// Marks the entity. If it is marked already, offers to unmark it or to mark what is related to it.
void mark_toggle(Console& console, RecordTable& table, int head);

/// Marks the lessons of a class, teacher or subject, or the elements of the kind `related` that it
/// meets in them.
void related_elements_mark(RecordTable& data, ElementKind kind, std::string_view key,
                           ElementKind related);

/// Does nothing when there is no such element.
void element_mark_set(RecordTable& data, ElementKind kind, std::string_view key);

}  // namespace kadro::records
