// What the user has asked to print by formats.
#pragma once

#include "timetable_screens/forms/timetable_fields.h"

#include <string>

namespace kadro::timetable_screens {

inline constexpr std::string_view first_of_all = "#1";
inline constexpr std::string_view last_of_all = "#999";

/// It outlives the loads of the data file, so the form finds its elements anew from their texts.
struct FormatRunRequest {
    std::string first_list;  ///< empty until the formats have first been read
    std::string last_list;
    ElementKind key_kind = ElementKind::school_class;  ///< for which the keys were typed
    ElementChoice first_element{std::string(first_of_all)};
    ElementChoice last_element{std::string(last_of_all)};
    int copies = 1;
    std::string department;  ///< blank for all
    bool only_marked = false;
    bool only_changed = false;

    /// Keys of one kind say nothing about another, but "#3" does.
    void key_kind_set(ElementKind kind) {
        if (kind != key_kind && !first_element.text.starts_with('#'))
            first_element.text = first_of_all;
        if (kind != key_kind && !last_element.text.starts_with('#'))
            last_element.text = last_of_all;
        key_kind = kind;
    }
};

}  // namespace kadro::timetable_screens
