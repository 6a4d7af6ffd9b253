// The Shift and Ctrl keys of the list of lessons.
#pragma once

#include "allocation/lessons/bulk_changes.h"
#include "framework/input/key.h"

namespace kadro::records {
class EntryScreen;
}

namespace kadro::allocation {

/// The class, teacher, subject or room that the current field of a lesson line names.
std::optional<Element> element_under_cursor(const records::EntryScreen& screen);

/// Whether a teacher proposal list came up, which leaves the key bar to be put back.
bool lesson_function_keys(records::EntryScreen& screen, Key key);

}  // namespace kadro::allocation
