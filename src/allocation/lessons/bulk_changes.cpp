/*
 * Applies one change to all lessons of a class, teacher, subject or room: copying, taking out,
 * opening lines, or handing teachers over from another class. Inserting and deleting move the
 * records behind, so copies are gathered first and inserted in one go, and removals work from the
 * last lesson to the first. Functions that alter existing lessons pass over the fixed ones. Asking
 * the user and marking the data as changed are left to the callers.
 */
#include "allocation/lessons/bulk_changes.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>
#include <utility>

namespace kadro::allocation {
namespace {

using records::keys_equal;
using records::no_record;

// A room can stand in two columns of a line. The order matters, because lessons_duplicate rewrites
// only the first column given. A kind without a column in lesson lines gives an empty list.
std::vector<Field> columns_naming(ElementKind kind) {
    if (kind == ElementKind::room)
        return {lesson_line::room, lesson_line::home_room};
    if (const std::optional<Field> field = records::lesson_line_field(kind))
        return {*field};
    return {};
}

bool names(const DataRecord& record, const std::vector<Field>& columns, std::string_view key) {
    return record.is(lesson_line::code) &&
           std::any_of(columns.begin(), columns.end(),
                       [&](Field column) { return keys_equal(record.text(column), key); });
}

/// The lesson without the key; no records when nothing else stands in those columns.
std::vector<DataRecord> lesson_without(std::span<const DataRecord> lesson,
                                       const std::vector<Field>& columns, std::string_view key) {
    std::vector<DataRecord> kept;
    bool others_remain = false;
    bool line_dropped = false;
    // Each record is taken by value, so clearing a column here does not touch the table.
    for (DataRecord record : lesson) {
        if (record.is(lesson_line::code)) {
            const bool named = names(record, columns, key);
            for (const Field column : columns) {
                if (keys_equal(record.text(column), key))
                    record.clear(column);
                // Looks at what is left after clearing, over all lines. With teachers A and B in
                // two lines, removing A leaves B and the lesson stays; with A alone nothing is
                // left and the result is empty.
                others_remain |= !record.is_blank(column);
            }
            // A line goes only if it named the key and nothing else is left in its body. The flag
            // stays set for the values record behind it, so that both go together; a record of
            // another sort ends it.
            line_dropped = named && record.is_blank(DataRecord::body);
        } else if (!record.is(lesson_line_values::code)) {
            line_dropped = false;
        }
        if (!line_dropped)
            kept.push_back(record);
    }
    return others_remain ? kept : std::vector<DataRecord>{};
}

/// The first line that teaches the subject to the class with a real teacher.
int teaching_line_find(const RecordTable& data, std::string_view school_class,
                       std::string_view subject, int except_lesson) {
    for (const int lesson : element_lessons(data, ElementKind::school_class, school_class)) {
        // A lesson that holds both classes must not take a teacher from itself, and a fixed one
        // must not lose its teacher.
        if (lesson == except_lesson || is_fixed(data, lesson))
            continue;
        for (const int line : class_teacher_lines(data, lesson, school_class))
            if (keys_equal(data[line].text(lesson_line::subject), subject) &&
                !line_key_blank(ElementKind::teacher, data[line].text(lesson_line::teacher)))
                return line;
    }
    return no_record;
}

}  // namespace

bool element_duplicate(RecordTable& data, const Element& element, std::string_view new_key) {
    const int head = data.element_find(element.kind, element.key);
    // An element that has no records gets two with nothing but their codes, which go to the end of
    // its region.
    std::vector<DataRecord> copy{DataRecord(std::string{letter_of(element.kind), '0'}),
                                 DataRecord(std::string{letter_of(element.kind), '1'})};
    if (head != no_record)
        copy = data.entity_read(head);
    copy.front().set(entity_head::key, new_key);
    return data.records_insert(head != no_record ? head : data.region_end(element.kind), copy);
}

int lessons_duplicate(RecordTable& data, const Element& element, std::string_view new_key,
                      int before) {
    const std::vector<Field> columns = columns_naming(element.kind);
    LessonNumbers numbers(data);
    std::vector<DataRecord> copies;
    for (const int lesson : element_lessons(data, element.kind, element.key)) {
        // Nothing is inserted until all copies are ready, so giving up here leaves the table as it
        // was.
        std::optional<DataRecord> head = numbers.head_renumbered(data[lesson]);
        if (!head)
            return no_record;
        // The copy of a fixed lesson starts out unfixed.
        copies.push_back(head->clear(lesson_head::locked));
        for (DataRecord record : data.entity(lesson).subspan(1)) {
            // For a room, the home room column keeps its old key. The list of columns is not empty
            // here, because a kind without a column has no lessons to loop over.
            if (names(record, {columns.front()}, element.key))
                record.set(columns.front(), new_key);
            if (record.letter() == letter_of(ElementKind::lesson))
                copies.push_back(record);
        }
    }
    const int place = before != no_record ? before : data.region_end(ElementKind::lesson);
    return !copies.empty() && data.records_insert(place, copies) ? place : no_record;
}

void element_remove_from_lessons(RecordTable& data, const Element& element) {
    const std::vector<Field> columns = columns_naming(element.kind);
    const std::vector<int> lessons = data.heads(ElementKind::lesson);
    // Writing a lesson back can shorten or delete it, which moves the lessons behind it. From the
    // back, the heads still to come keep their positions.
    for (auto head = lessons.rbegin(); head != lessons.rend(); ++head) {
        const std::span<const DataRecord> lesson = data.entity(*head);
        const auto is_named = [&](const DataRecord& record) {
            return names(record, columns, element.key);
        };
        if (!is_fixed(data, *head) && std::any_of(lesson.begin(), lesson.end(), is_named))
            data.entity_write(*head, lesson_without(lesson, columns, element.key));
    }
}

void teachers_clear(RecordTable& data, const Element& element) {
    std::vector<int> lines;
    if (element.kind != ElementKind::school_class) {
        lines = element_lines(data, element.kind, element.key);
    } else {
        // For a class this also takes lines whose own column names another class or none; lines
        // without a subject are left alone.
        for (const int lesson : element_lessons(data, element.kind, element.key))
            for (const int line : records::lesson_lines(data, lesson))
                if (!data[line].is_blank(lesson_line::subject))
                    lines.push_back(line);
    }
    for (const int line : lines)
        if (!is_fixed(data, line))
            data.field_write(line, lesson_line::teacher, open_teacher);
}

void teachers_hand_over(RecordTable& data, std::string_view school_class,
                        std::string_view last_year) {
    int done = no_record;
    for (const int open_line : open_lines(data, ElementKind::school_class, school_class)) {
        const int lesson = data.entity_head(open_line);
        if (std::exchange(done, lesson) == lesson || is_fixed(data, lesson))
            continue;
        for (const int line : records::lesson_lines(data, lesson)) {
            if (data[line].is_blank(lesson_line::subject))
                continue;
            const int source =
                teaching_line_find(data, last_year, data[line].text(lesson_line::subject), lesson);
            if (source == no_record)
                continue;
            // The teacher must be read before the source line is opened, or "?" would be handed
            // over. Once open, that line is no longer found as a source, so the next search moves
            // on to another.
            data.field_write(line, lesson_line::teacher, data[source].text(lesson_line::teacher));
            data.field_write(source, lesson_line::teacher, open_teacher);
        }
    }
}

}  // namespace kadro::allocation
