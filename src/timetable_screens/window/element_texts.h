// The longer texts that describe an element or a lesson beside its timetable.
#pragma once

#include "engine/grid/grids.h"

#include <string>
#include <vector>

namespace kadro::timetable_screens {

class Workbench;

/// Without trailing blanks; what is absent is empty.
struct ElementTexts {
    /// Of the separator line under which the element stands in the master data.
    std::string short_name;
    std::string long_name;
    std::string title;               ///< the first free text
    std::vector<std::string> lines;  ///< the further ones, at most 17
};

ElementTexts element_texts_collect(const engine::Model& model, engine::ElementRef element);
/// Of a lesson, with the free texts of the lines that concern a class, a teacher or a room slot.
ElementTexts element_texts_collect(const engine::Model& model, engine::CellLesson lesson,
                                   engine::ElementRef viewer);

/// 28 characters: the letters of the lesson's week types, and from the tenth on its dates.
std::string lesson_validity_label(const engine::Model& model, const engine::LessonRecord& lesson);
/// The same for a place in a rule: without blanks, and filled up with '─'. Empty for a lesson that
/// takes place in every week.
std::string lesson_validity_rule(const engine::Model& model, const engine::LessonRecord& lesson);

/// '+' for an element that is marked for printing, else a blank; then its key and its name.
std::string element_title_text(const Workbench& workbench, const engine::ElementRecord& element);

/// The key of a class, teacher or room with its counters: "5A TL:30 TLN:2".
std::string element_header_text(const Workbench& workbench, engine::ElementRef element);
/// A lesson's periods a week, and those still to place: "TL:3   TLN:1  ".
std::string lesson_counters_text(const Workbench& workbench, const engine::LessonRecord& lesson);

}  // namespace kadro::timetable_screens
