/*
 * Makes the copy of the school data on which a summary is calculated, merging subjects or classes
 * if asked. Each regrouping first gathers the pairs of old and new keys, then goes through them
 * one by one: the element is renamed or deleted, and the records that refer to its old key are
 * rewritten to the new one. The table passed in stays const; all the writing is done on the copy.
 */
#include "allocation/summaries/regrouping.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/lessons/record_flags.h"

namespace kadro::allocation {
namespace {

using records::no_record;

struct Merger {
    std::string key;
    std::string new_key;
};

/// For the elements whose field is not blank: its first characters become their key.
std::vector<Merger> mergers_of(const RecordTable& data, ElementKind kind, std::string_view code,
                               Field field) {
    // The pairs are gathered before anything is changed, because merging renames and deletes the
    // very heads this loop walks through.
    std::vector<Merger> mergers;
    for (const int head : data.heads(kind)) {
        // The new key is padded to the key width so that it can be compared with a stored key and
        // written in its place.
        const Merger merger{std::string(data[head].text(entity_head::key)),
                            padded(data.entity_record(head, code).text(field), key_width)};
        if (!is_blank(merger.new_key) && merger.new_key != merger.key)
            mergers.push_back(merger);
    }
    return mergers;
}

/// The first element to get a key stays, and stands for those that follow.
void element_merge(RecordTable& data, ElementKind kind, const Merger& merger) {
    // The head is looked up by key at this point, since earlier mergers may have deleted records.
    const int head = data.element_find(kind, merger.key);
    if (head == no_record)
        return;
    // If M1 and M2 both belong to group MA, M1 is renamed to MA; M2 then finds MA present and is
    // deleted. If MA existed from the start, both are deleted.
    if (data.element_find(kind, merger.new_key) == no_record)
        data.field_write(head, entity_head::key, merger.new_key);
    else
        data.entity_delete(head);
}

void subjects_regroup(RecordTable& data) {
    for (const Merger& merger :
         mergers_of(data, ElementKind::subject, subject_data::code, subject_data::subject_group)) {
        element_merge(data, ElementKind::subject, merger);
        // A teacher's subjects stand in several columns of one record, so each slot needs its own
        // replacement.
        for (int slot = 0; slot < teacher_qualification::slot_count; ++slot)
            key_column_replace(data, teacher_qualification::code,
                               teacher_qualification::subject(slot), merger.key, merger.new_key);
        key_column_replace(data, lesson_line::code, lesson_line::subject, merger.key,
                           merger.new_key);
    }
}

void classes_regroup(RecordTable& data, int positions) {
    // This must come before the mergers, which overwrite the class key in the lesson lines;
    // afterwards the old key could no longer be told.
    for (int record = 0; record < data.count(); ++record)
        if (data[record].is(lesson_line::code))
            data.field_write(record, former_class,
                             std::string(data[record].text(lesson_line::school_class)));
    // The field begins where the curriculum does but is only as long as the number of positions:
    // with 2, a curriculum "ABC" gives the key "AB".
    for (const Merger& merger : mergers_of(data, ElementKind::school_class, class_pupils::code,
                                           {class_pupils::curriculum.column, positions})) {
        element_merge(data, ElementKind::school_class, merger);
        key_column_replace(data, class_reference::code, class_reference::model_class, merger.key,
                           merger.new_key);
        key_column_replace(data, lesson_line::code, lesson_line::school_class, merger.key,
                           merger.new_key);
    }
}

void open_teacher_add(RecordTable& data) {
    // The teacher is added only if lesson lines name him and he has no record yet, so a summary
    // without open lessons does not list him.
    if (data.element_find(ElementKind::teacher, open_teacher) != no_record ||
        element_lines(data, ElementKind::teacher, open_teacher).empty())
        return;
    const DataRecord teacher[] = {DataRecord(teacher_head::code)
                                      .set(teacher_head::key, open_teacher)
                                      .set(teacher_head::name, "?????"),
                                  DataRecord(teacher_limits::code)};
    // Head and limits go in together at the end of the teachers, which makes him the last of them.
    data.records_insert(data.region_end(ElementKind::teacher), teacher);
}

}  // namespace

RecordTable summary_data_make(const RecordTable& data, const Regrouping& regrouping) {
    RecordTable copy = data;
    open_teacher_add(copy);
    if (regrouping.subjects)
        subjects_regroup(copy);
    if (regrouping.class_positions > 0)
        classes_regroup(copy, regrouping.class_positions);
    return copy;
}

}  // namespace kadro::allocation
