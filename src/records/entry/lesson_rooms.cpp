/*
 * Carries the rooms of classes, teachers and subjects into lesson lines. Two functions fill blank
 * fields of a single line that the caller holds, while the third goes through the whole table and
 * overwrites what stands there. A subject's room has a field of its own; class and teacher share
 * the other one.
 */
#include "records/entry/lesson_rooms.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/checks/element_lookup.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

Field room_field(ElementKind kind) {
    return kind == ElementKind::subject ? lesson_line::room : lesson_line::home_room;
}

}  // namespace

// A room already entered in `lesson_line::room` stops every default, also one meant for the home
// room.
void lesson_line_room_default(const RecordTable& data, DataRecord& line, ElementKind kind) {
    const std::optional<Field> element = lesson_line_field(kind);
    if (!element || kind == ElementKind::room || line.is_blank(lesson_line::teacher) ||
        !line.is_blank(lesson_line::room) || !line.is_blank(room_field(kind)))
        return;
    const std::string_view room = element_room_get(data, kind, line.text(*element));
    // An answer that begins with '?' is not taken over as a room.
    if (!room.starts_with('?'))
        line.set(room_field(kind), room);
}

// The order decides who wins: the teacher's room is tried first, and since the class uses the same
// field, its room goes in just when that field is still blank.
void lesson_line_rooms_follow(const RecordTable& data, DataRecord& line, ElementKind entered) {
    lesson_line_room_default(data, line, entered);
    if (entered != ElementKind::teacher)
        return;
    lesson_line_room_default(data, line, ElementKind::school_class);
    lesson_line_room_default(data, line, ElementKind::subject);
}

void lesson_lines_room_set(Workspace& workspace, ElementKind kind, std::string_view key,
                           std::string_view room) {
    RecordTable& data = workspace.data();
    const std::optional<Field> element = lesson_line_field(kind);
    if (!element || key_blank_test(key))
        return;
    for (int position = 0; position < data.count(); ++position) {
        const DataRecord& line = data[position];
        // The write stands last in the condition, so it happens for matching lines alone, and the
        // data are marked when a field really changed.
        if (line.is(lesson_line::code) && keys_equal(line.text(*element), key) &&
            !line.is_blank(lesson_line::teacher) &&
            data.field_write(position, room_field(kind), room) == WriteResult::changed)
            workspace.data_change_mark();
    }
}

}  // namespace kadro::records
