// The lines of a lesson as the data file has them: who teaches what to which classes, and where.
#pragma once

#include "engine/model/model.h"

#include <string_view>
#include <vector>

namespace kadro::timetable_screens {

/// The texts have no trailing blanks, and live as long as the model's records stay unchanged.
struct LessonLine {
    std::string_view school_class;
    std::string_view teacher;
    std::string_view subject;
    std::string_view room;
    std::string_view home_room;
    std::string_view text;  ///< the free text below the line
    /// Of the lesson's classes, counted in the order of their lines, those that this line's teacher
    /// teaches; 0 for all.
    int first_class = 0;
    int last_class = 0;
    int slot = 0;  ///< the lesson's room slot that the line asks for; 0 for none

    bool covers_class(int position) const;
    std::string_view planned_room() const;
    bool names_only_a_class() const;
};

/// A blank column and "." name nothing.
constexpr bool names_element(std::string_view key) {
    return !key.empty() && key != ".";
}

std::vector<LessonLine> lesson_lines_read(const engine::Model& model,
                                          const engine::LessonRecord& lesson);

/// Whether a line names a class or a teacher; for a room, whether it asks for that room slot.
bool line_names(const engine::Model& model, const LessonLine& line, engine::ElementRef element,
                int slot);
/// The same, but a class is concerned by every line whose teacher teaches it.
bool line_concerns(const engine::Model& model, const std::vector<LessonLine>& lines,
                   const LessonLine& line, engine::ElementRef element, int slot);

/// The key of the room that a line really has at `period`; empty when it has none.
std::string_view placed_room_key(const engine::Model& model, engine::LessonId lesson,
                                 const LessonLine& line, engine::PeriodIndex period);

}  // namespace kadro::timetable_screens
