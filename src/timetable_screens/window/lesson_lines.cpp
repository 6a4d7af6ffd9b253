/*
 * Reads the lines of a lesson from the record store and tells which of them concern a given class,
 * teacher or room. `lesson_lines_read` joins each lesson line with its first free text.
 * `line_concerns` builds on `line_names` and needs the complete list in its stored order, because
 * a line refers to classes by their position in it. Rooms are matched by the line's slot, not by a
 * key.
 */
#include "timetable_screens/window/lesson_lines.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "engine/grid/room_cells.h"

namespace kadro::timetable_screens {

// Both ends belong to the range: 2 and 3 cover the second and third class. Two zeros mean no
// restriction.
bool LessonLine::covers_class(int position) const {
    const bool covers_all = first_class == 0 && last_class == 0;
    return covers_all || (position >= first_class && position <= last_class);
}

// A room that names an element comes first, then the home room. Without a home room the room field
// is returned as it stands, even if it names nothing.
std::string_view LessonLine::planned_room() const {
    return names_element(room) || home_room.empty() ? room : home_room;
}

bool LessonLine::names_only_a_class() const {
    return teacher.empty() && subject.empty() && room.empty() && home_room.empty();
}

std::vector<LessonLine> lesson_lines_read(const engine::Model& model,
                                          const engine::LessonRecord& lesson) {
    std::vector<LessonLine> lines;
    // A text line belongs to the lesson line before it, so the record order counts. Further texts
    // of the same line are ignored, as is a text that precedes the first lesson line.
    for (const DataRecord& record : model.store.group(lesson.record)) {
        const auto text = [&](Field field) { return trimmed_right(record.text(field)); };
        if (record.is(lesson_line::code))
            lines.push_back(
                {.school_class = text(lesson_line::school_class),
                 .teacher = text(lesson_line::teacher),
                 .subject = text(lesson_line::subject),
                 .room = text(lesson_line::room),
                 .home_room = text(lesson_line::home_room),
                 .text = {},
                 .first_class = digit_decode(record.character(lesson_line::first_class_line)),
                 .last_class = digit_decode(record.character(lesson_line::last_class_line)),
                 .slot = record.flags});
        else if (record.is(text_line::code) && !lines.empty() && lines.back().text.empty())
            lines.back().text = text(text_line::text);
    }
    return lines;
}

std::string_view placed_room_key(const engine::Model& model, engine::LessonId lesson,
                                 const LessonLine& line, engine::PeriodIndex period) {
    // Slot 0 means that the line has no room slot, so there is nothing to look up.
    if (line.slot == 0)
        return {};
    const engine::RoomId room = engine::lesson_room_find(model, lesson, period, line.slot);
    return room ? model[room].key : std::string_view{};
}

// The slot matters only for a room. For a class or a teacher the element must exist in the model,
// as its key is read without a test.
bool line_names(const engine::Model& model, const LessonLine& line, engine::ElementRef element,
                int slot) {
    if (element.kind == ElementKind::room)
        return line.slot == slot;
    const std::string_view key =
        element.kind == ElementKind::school_class ? line.school_class : line.teacher;
    // The load accepts a key in another letter case.
    return key == model.element(element)->key ||
           engine::element_search(model, element.kind, key).element == element;
}

bool line_concerns(const engine::Model& model, const std::vector<LessonLine>& lines,
                   const LessonLine& line, engine::ElementRef element, int slot) {
    if (element.kind != ElementKind::school_class)
        return line_names(model, line, element, slot);
    // Counts the lines that name a class, from 1. With 5A, 5B and 5C on three lines, a line
    // covering 2 to 3 concerns 5B and 5C but not 5A, even if it is the line that names 5A.
    int position = 0;
    for (const LessonLine& own : lines) {
        position += names_element(own.school_class) ? 1 : 0;
        if (line.covers_class(position) && line_names(model, own, element, slot))
            return true;
    }
    return false;
}

}  // namespace kadro::timetable_screens
