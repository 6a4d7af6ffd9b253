/*
 * Derives the excluded, fixed and dated flags of lessons from their own options and dates and from
 * those of the elements they name. A rebuild first wipes every lesson and applies its own
 * settings, then goes through the other kinds and hands their settings on to the lessons that
 * refer to them. That second pass only adds flags and narrows periods, so it depends on the wiping
 * being finished. The period itself is a day set number in the count byte of the lesson's first
 * line, where 0 means no limit.
 */
#include "records/lessons/record_flags.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/calendar/day_set_table.h"
#include "records/lessons/lesson_queries.h"

#include <array>

namespace kadro::records {
namespace {

// Lessons are missing here because they have a loop of their own, which has to run before this
// one.
constexpr std::array kinds_with_options{
    ElementKind::subject, ElementKind::school_class, ElementKind::teacher,
    ElementKind::room,    ElementKind::lesson_group, ElementKind::zone,
};

/// The period between two dates of a record; 0 when it holds neither.
int period_between(DaySetTable& day_sets, const DataRecord& record, Field from, Field to) {
    // One date is enough to make a period; the other is then handed on as it stands.
    if (!is_digit(record.character(from)) && !is_digit(record.character(to)))
        return 0;
    return day_sets.day_set_from_dates(record.text(from), record.text(to));
}

// Needs the position of a head, since its letter chooses the records to read. Subjects, teachers,
// rooms and zones have no period and give 0.
int validity_period_of(const RecordTable& data, DaySetTable& day_sets, int head) {
    switch (static_cast<ElementKind>(data[head].letter())) {
    case ElementKind::lesson:
        return period_between(day_sets, data.entity_record(head, lesson_dates::code),
                              lesson_dates::valid_from, lesson_dates::valid_until);
    case ElementKind::school_class:
        return period_between(day_sets, data.entity_record(head, class_pupils::code),
                              class_pupils::lessons_begin, class_pupils::lessons_end);
    case ElementKind::lesson_group: return day_sets.day_set_from_records(data.entity(head));
    default: return 0;
    }
}

// Only reads the flags and leaves storing them to the caller, because a lesson and an element use
// them differently.
InheritedFlags own_flags(const RecordTable& data, DaySetTable& day_sets, int head) {
    return {.excluded = option_letter_test(data, head, option_letter::ignore),
            .fixed = option_letter_test(data, head, option_letter::fixed),
            .validity_period = validity_period_of(data, day_sets, head)};
}

/// A lesson that is limited twice takes place only on the days common to both periods.
void lesson_period_set(RecordTable& data, DaySetTable& day_sets, int head, int period) {
    const int first_line = data.entity_record_find(head, lesson_line::code);
    const int earlier = data[first_line].count;
    // A lesson can be reached repeatedly, for instance through two lines with the same class. An
    // equal period needs no intersection, and 0 must not enter one, as it stands for no limit and
    // not for a set of days.
    if (earlier != 0 && earlier != period)
        period = day_sets.day_set_intersect(earlier, period);
    data.flag_set(head, RecordFlag::dated);
    data.count_byte_set(first_line, period);
}

// Never takes a flag away: a lesson fixed through its teacher stays fixed even if its room is not.
void lesson_flags_add(RecordTable& data, DaySetTable& day_sets, int head,
                      const InheritedFlags& flags) {
    if (flags.excluded)
        data.flag_set(head, RecordFlag::excluded);
    if (flags.fixed)
        data.flag_set(head, RecordFlag::fixed);
    if (flags.validity_period > 0)
        lesson_period_set(data, day_sets, head, flags.validity_period);
}

void lesson_flags_clear(RecordTable& data, int head) {
    for (const RecordFlag flag : {RecordFlag::excluded, RecordFlag::fixed, RecordFlag::dated})
        data.flag_set(head, flag, false);
    // The period is kept on the first line only, but each line is zeroed, so no old value can
    // surface should another line become the first.
    for (const int line : lesson_lines(data, head))
        data.count_byte_set(line, 0);
}

void lessons_by_key_flag(RecordTable& data, DaySetTable& day_sets, std::string_view code,
                         Field field, std::string_view key, const InheritedFlags& flags) {
    const SearchOptions in_field{.field = field};
    // Going on from `at + 1` is what ends the loop, as the record just found would match again. A
    // lesson with several hits is flagged several times, which changes nothing, since intersecting
    // with the same period again removes no further days.
    for (int at = data.record_search(code, key, 0, in_field); at != no_record;
         at = data.record_search(code, key, at + 1, in_field))
        lesson_flags_add(data, day_sets, data.entity_head(at), flags);
}

}  // namespace

void record_flags_rebuild(RecordTable& data, DaySetTable& day_sets) {
    for (const int head : data.heads(ElementKind::lesson)) {
        // Comes before the separator test, so separators lose old flags as well.
        lesson_flags_clear(data, head);
        if (!is_separator(data[head]))
            lesson_flags_add(data, day_sets, head, own_flags(data, day_sets, head));
    }
    for (const ElementKind kind : kinds_with_options) {
        for (const int head : data.heads(kind)) {
            if (is_separator(data[head]))
                continue;
            const InheritedFlags flags = own_flags(data, day_sets, head);
            // Written whether on or off, because the elements, unlike the lessons, have not been
            // wiped beforehand.
            data.flag_set(head, RecordFlag::excluded, flags.excluded);
            data.flag_set(head, RecordFlag::fixed, flags.fixed);
            // Saves a search through the table for elements that have nothing to hand on.
            if (flags.excluded || flags.fixed || flags.validity_period > 0)
                element_lessons_flag(data, day_sets, kind, data[head].text(entity_head::key),
                                     flags);
        }
    }
}

// A zone fits none of the three cases, so its flags stay on its own head and reach no lesson.
void element_lessons_flag(RecordTable& data, DaySetTable& day_sets, ElementKind kind,
                          std::string_view key, const InheritedFlags& flags) {
    if (const std::optional<Field> field = lesson_line_field(kind))
        lessons_by_key_flag(data, day_sets, lesson_line::code, *field, key, flags);
    // A room can stand in two columns of a line, so lessons that have it only as home room are
    // found by this second search.
    if (kind == ElementKind::room)
        lessons_by_key_flag(data, day_sets, lesson_line::code, lesson_line::home_room, key, flags);
    // The group is named in the lesson's dates record and not on its lines.
    if (kind == ElementKind::lesson_group) {
        lessons_by_key_flag(data, day_sets, lesson_dates::code, lesson_dates::lesson_group, key,
                            flags);
    }
}

void type_marks_set(RecordTable& data, ElementKind kind, RecordFlag flag, bool on) {
    type_flags_apply(data, std::string{letter_of(kind), '0'}, flag, on);
}

void type_flags_apply(RecordTable& data, std::string_view code, RecordFlag flag, bool on) {
    for (int at = 0; at < data.count(); ++at) {
        // Separators are passed over only when setting. Clearing includes them, so a flag that got
        // there by another way is removed too.
        if (data[at].is(code) && !(on && is_separator(data[at])))
            data.flag_set(at, flag, on);
    }
}

bool option_letter_test(const RecordTable& data, int record, char letter) {
    const DataRecord& head = data[data.entity_head(record)];
    // A lesson keeps its options in the head itself, other elements in the record whose code is
    // their letter followed by '1'. `record` may be any record of the element.
    const std::string_view options =
        head.is(lesson_head::code) ? head.text(lesson_head::options)
                                   : data.entity_record(record, std::string{head.letter(), '1'})
                                         .text(element_data::options);
    return options.find(letter) != std::string_view::npos;
}

// Reads the stored flag and not the option letter, so a changed option shows here only after the
// flags have been renewed.
bool element_excluded_get(const RecordTable& data, ElementKind kind, std::string_view key) {
    return has_flag(data[data.element_find(kind, key)], RecordFlag::excluded);
}

void key_column_replace(RecordTable& data, std::string_view code, Field field,
                        std::string_view old_key, std::string_view new_key) {
    // Either key may be a view of a record that is about to change.
    const std::string from(old_key);
    const std::string to(new_key);
    // Goes through the whole table, as records with this code can belong to many elements. Each is
    // visited once, so a new key that itself matches the old one is not replaced again.
    for (int at = 0; at < data.count(); ++at) {
        if (data[at].is(code) && key_matches(from, data[at].text(field)))
            data.field_write(at, field, to);
    }
}

}  // namespace kadro::records
