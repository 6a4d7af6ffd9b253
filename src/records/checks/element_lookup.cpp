/*
 * Finds the head record of a class, teacher, subject or room by its key and reads names, rooms and
 * sizes from it or from the entity's other records. Typed keys go through element_key_find()
 * first, which completes them; the other functions take the key as given and answer with empty
 * text or 0 when nothing is found.
 */
#include "records/checks/element_lookup.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/checks/messages.h"
#include "records/lessons/lesson_queries.h"

namespace kadro::records {

namespace {

std::string_view head_text(const RecordTable& table, ElementKind kind, std::string_view key,
                           Field field) {
    const int head = table.element_find(kind, key);
    return head == no_record ? std::string_view{} : table[head].text(field);
}

// A room's size is its capacity, a class's its girls plus boys: 12 and 13 give 25. Other kinds
// have none and give 0.
int size_of(const RecordTable& table, ElementKind kind, int head) {
    if (kind == ElementKind::room)
        return table.entity_record(head, room_data::code).number(room_data::capacity);
    if (kind != ElementKind::school_class)
        return 0;
    const DataRecord& pupils = table.entity_record(head, class_pupils::code);
    return pupils.number(class_pupils::girls) + pupils.number(class_pupils::boys);
}

}  // namespace

int element_key_find(const RecordTable& table, ElementKind kind, std::string& key) {
    int head = table.element_find(kind, key);
    // An exact key wins; only then is the key tried as a pattern, whatever its case. A leading '?'
    // or '.' rules that second search out.
    if (head == no_record && !key.starts_with('?') && !key.starts_with('.')) {
        const std::string code{letter_of(kind), '0'};
        head = table.record_search(code, key, 0, {.compare = Compare::wildcards_any_case});
    }
    // The caller's key becomes the stored spelling. When nothing is found it stays as typed.
    if (head != no_record)
        key = table[head].text(table.key_field(kind));
    return head;
}

int undefined_key_message(ElementKind kind) {
    switch (kind) {
    case ElementKind::school_class: return check_msg::class_undefined;
    case ElementKind::teacher: return check_msg::teacher_undefined;
    case ElementKind::subject: return check_msg::subject_undefined;
    case ElementKind::room: return check_msg::room_undefined;
    default: return check_msg::key_undefined;
    }
}

std::string_view element_name_get(const RecordTable& table, ElementKind kind,
                                  std::string_view key) {
    return head_text(table, kind, key, entity_head::name);
}

std::string_view element_room_get(const RecordTable& table, ElementKind kind,
                                  std::string_view key) {
    // One field is read for all three kinds, so the build must stop if their columns ever part.
    static_assert(class_head::room.column == teacher_head::room.column &&
                  class_head::room.column == subject_head::room.column);
    return head_text(table, kind, key, class_head::room);
}

std::string element_description(const RecordTable& table, ElementKind kind, std::string_view key) {
    const int head = table.element_find(kind, key);
    if (head == no_record)
        return {};
    std::string text(trimmed_right(table[head].text(entity_head::name)));
    // A name "Lab" with size 25 gives "Lab /25"; a size of 0 adds nothing.
    if (const int size = size_of(table, kind, head); size > 0)
        text += " /" + std::to_string(size);
    return text;
}

int element_references_count(const RecordTable& data, ElementKind kind, std::string_view key) {
    const std::optional<Field> field = lesson_line_field(kind);
    // A blank key would otherwise match the lines that leave the field empty.
    if (!field || key_blank_test(key))
        return 0;
    int count = 0;
    for (const DataRecord& line : data.records()) {
        if (!line.is(lesson_line::code))
            continue;
        // Counts references, not lines: a room that is both the room and the home room of one line
        // adds 2.
        count += keys_equal(line.text(*field), key);
        count += kind == ElementKind::room && keys_equal(line.text(lesson_line::home_room), key);
    }
    return count;
}

}  // namespace kadro::records
