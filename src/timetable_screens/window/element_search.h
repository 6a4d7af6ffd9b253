// Turns what the user typed into an element.
//
// A key may be typed in any letter case, though an exact match comes first. In it '*' stands for
// the rest and '?' for any character. "#3" is the third element of the kind; "+1" and "-1" count
// from the element found last. A number beyond the table gives its last element.
#pragma once

#include "engine/model/ids.h"

#include <string_view>

namespace kadro::timetable_screens {

class Workbench;

/// None when the text names nothing.
engine::ElementRef element_search(Workbench& workbench, ElementKind kind, std::string_view text);

/// Among the elements of `first_kind`, then the classes, teachers and rooms.
engine::ElementRef element_search_klr(Workbench& workbench, ElementKind first_kind,
                                      std::string_view text);
/// The same, and last among the subjects.
engine::ElementRef element_search_all_kinds(Workbench& workbench, ElementKind first_kind,
                                            std::string_view text);

/// Lets "+1" and "-1" count from this element.
void element_search_start_set(Workbench& workbench, engine::ElementRef element);

/// "Abreviatura *XXXX  não definida !"
inline constexpr int key_not_defined_message = 7121;

}  // namespace kadro::timetable_screens
