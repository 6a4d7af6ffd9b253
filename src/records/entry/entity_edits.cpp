/*
 * Changes a list by inserting and removing runs of records in the table. New entities are composed
 * in a work area, copies and moves in a vector of records, and either goes into the table as one
 * block. Lines and heads are positions in that table, so an insertion or removal shifts those
 * behind it, and positions held from before must be corrected or looked up again. Lessons are
 * given a number as key, the other kinds a placeholder.
 */
#include "records/entry/entity_edits.h"

#include <algorithm>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/lesson_rooms.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr std::string_view key_to_be_given = ".";
constexpr int numbers_searched = 999;
constexpr int no_lesson_number_left = 1853;

/// The records of a list line end before the next line or the first record that does not repeat.
int line_end(const ListView& view, int line) {
    const RecordTable& table = view.table();
    const FieldMap& map = view.map();
    // The line of a head takes in what lies between the head and its first line record, so the
    // search for the end starts at that record. Any other line starts at its own.
    int end = (table[line].is_head() ? table.entity_record_find(line, map.line_code()) : line) + 1;
    // Repeating records belong to the line record before them; the next line record already opens
    // another line.
    while (map.is_per_line(table[end].type()) && !table[end].is(map.line_code()))
        ++end;
    return end;
}

/// A further line of a lesson lends its own fields, and the head those that it lacks.
void entity_template_fields(const ListView& view, int previous, WorkArea& fresh) {
    const FieldMap& map = view.map();
    const RecordTable& table = view.table();
    // A separator lends nothing, just as if there were no previous line.
    const bool has_template = previous != no_record && !is_separator(table[previous]);
    const WorkArea line = has_template ? arbein(table, map, previous) : WorkArea{};
    const WorkArea head =
        has_template ? arbein(table, map, table.entity_head(previous)) : WorkArea{};
    for (const LayoutEntry& entry : map.layout) {
        const FieldDescriptor& field = map.field_of(entry);
        // Being open goes before being copied: such a field starts as "?" even when there is a
        // template.
        if (entry.has(LayoutFlag::open))
            fresh.field_set(field, "?");
        else if (entry.has(LayoutFlag::copied) && has_template)
            fresh.field_set(field, line.field_locate(field).value_or(*head.field_locate(field)));
    }
}

/// False, after telling the user, when a lesson can get no number.
bool new_key_set(const ListView& view, DataRecord& head, int lesson_number) {
    if (!view.lists_lessons()) {
        head.set(view.map().key_field().place, key_to_be_given);
        return true;
    }
    // Zero is the answer of `entity_number_free` when every number is taken.
    if (lesson_number == 0) {
        view.workspace().console().message_show(no_lesson_number_left, BoxKind::notice);
        return false;
    }
    head.set(entity_head::key, std::to_string(lesson_number));
    return true;
}

std::vector<DataRecord> entity_copy(const ListView& view, int head) {
    const RecordTable& table = view.table();
    std::vector<DataRecord> copy;
    for (const DataRecord& record : table.entity(head)) {
        const bool own = record.letter() == view.map().letter() || record.is(text_line::code);
        // The copy ends at the first record that is neither of the kind's own letter nor a text
        // line. In the data file a teacher's qualification ends it too. Everything behind that
        // record is left out, so the order of records within an entity decides what is copied.
        if (!own || (view.lists_data_file() && record.is(teacher_qualification::code)))
            break;
        copy.emplace_back(record.line());
    }
    return copy;
}

}  // namespace

// Tries the 999 numbers above the given one, then those above the highest in use, and last all
// from 1. For 20 the first pass covers 21 to 1019; if these are taken and the highest lesson is
// 1500, the second starts at 1501.
int entity_number_free(const RecordTable& data, int number) {
    constexpr int highest_start = max_lesson_number - numbers_searched;
    // One place more than the highest number, so that a lesson number is itself the index. Lesson
    // numbers must therefore lie between 0 and 9999. Separators are passed over below.
    std::vector<bool> taken(max_lesson_number + 1);
    for (const int head : data.heads(ElementKind::lesson))
        if (!is_separator(data[head]))
            taken[static_cast<std::size_t>(data[head].number(lesson_head::number))] = true;
    const auto first_free = [&](int lowest, int highest) {
        for (int free = lowest; free <= std::min(highest, max_lesson_number); ++free)
            if (!taken[static_cast<std::size_t>(free)])
                return free;
        // Zero is no lesson number in these searches, so it can mean that none is free and be
        // tested as a condition by the callers.
        return 0;
    };

    const int start = std::min(number, highest_start + 1);
    if (const int free = first_free(start + 1, start + numbers_searched))
        return free;
    if (const int free =
            first_free(data.entity_number_max(ElementKind::lesson) + 1, max_lesson_number))
        return free;
    return first_free(1, max_lesson_number);
}

int lesson_number_next(const RecordTable& data) {
    const int highest = data.entity_number_max(ElementKind::lesson);
    // With 412 as the highest the answer is 413. Once 9999 is in use, only a gap further down can
    // serve.
    return highest < max_lesson_number ? highest + 1 : entity_number_free(data, highest);
}

int entity_append(const ListView& view, int previous) {
    RecordTable& table = view.table();
    WorkArea fresh = entity_blank_prepare(view.map());
    entity_template_fields(view, previous, fresh);
    // The key is settled before anything goes into the table, so a lack of numbers leaves the
    // table as it was.
    if (!new_key_set(view, *fresh.record_find(view.map().head_code()), lesson_number_next(table)))
        return no_record;
    if (view.lists_lessons())
        for (const ElementKind kind :
             {ElementKind::school_class, ElementKind::teacher, ElementKind::subject})
            lesson_line_room_default(table, *fresh.record_find(lesson_line::code), kind);

    // The new entity goes behind the whole entity of `previous`, even if that is one of its first
    // lines, so that no entity is split.
    const int head =
        previous == no_record ? table.region_end(view.kind()) : table.entity_end(previous);
    return table.records_insert(head, fresh.records_kept()) ? head : no_record;
}

bool entity_copy_insert(const ListView& view, int head) {
    RecordTable& table = view.table();
    // When `head` is a separator, another entity may serve as the model; without one, a blank
    // entity is inserted. The place of insertion remains `head` in either case.
    const int model = table.record_find(view.map().head_code(), 0, head, {.skip_separators = true});
    std::vector<DataRecord> copy = model == no_record
                                       ? entity_blank_prepare(view.map()).records_kept()
                                       : entity_copy(view, model);
    const int number = model == no_record
                           ? lesson_number_next(table)
                           : entity_number_free(table, table[model].number(lesson_head::number));
    // The first record of the copy must be the head, as the key is written into it. The number
    // counts for lessons alone; the other lists ignore it and take the placeholder. If no number
    // is left, the insertion is not tried.
    return new_key_set(view, copy.front(), number) && table.records_insert(head, copy);
}

bool entity_line_insert(const ListView& view, int line) {
    // An entity that has no line record yet gets its first one here.
    WorkArea area = view.line_load(line);
    view.line_store(line, area);
    // Looked for only after the store, since storing can add records and so move the end of the
    // line.
    const int end = line_end(view, line);
    return end > line && view.table().record_insert(end, DataRecord(view.map().line_code()));
}

void entity_line_delete(const ListView& view, int line) {
    RecordTable& table = view.table();
    if (table[line].is_head())
        table.entity_delete(line);
    else
        table.records_delete(line, line_end(view, line) - line);
}

int entity_twin_find(const RecordTable& table, ElementKind kind, std::string_view key, int head) {
    const Field place = table.key_field(kind);
    for (const int other : table.heads(kind)) {
        if (other == head || is_separator(table[other]))
            continue;
        // Lesson keys are compared as numbers, so a different spelling of the same number still
        // counts as a twin. The other kinds compare their texts.
        if (kind == ElementKind::lesson ? table[other].number(place) == decimal_parse(key)
                                        : keys_equal(table[other].text(place), key))
            return other;
    }
    return no_record;
}

int entity_resort(RecordTable& table, int new_head, int existing_head) {
    const std::vector<DataRecord> moved = table.entity_read(existing_head);
    // Taking it out first makes sure that there is room for it.
    table.entity_delete(existing_head);
    // Deleting an entity in front of the new one moves the new one up by as many records. With the
    // existing head at 20, six records long, and the new head at 50, the new head is now at 44.
    if (existing_head < new_head)
        new_head -= static_cast<int>(moved.size());
    table.entity_write(new_head, moved);
    return new_head;
}

}  // namespace kadro::records
