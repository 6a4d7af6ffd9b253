/*
 * Answers who teaches what to whom by walking the records of one lesson and comparing key columns.
 * The lines that name a class are numbered 1, 2, 3 in record order, and two range characters on
 * each line tell which of those numbers its teacher takes. Filtered questions gather line
 * positions first, drop those that fail, and then add one column of the rest to a KeyList. Nothing
 * here writes to the table, but the positions given out go stale once records are inserted before
 * them.
 */
#include "records/lessons/lesson_queries.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/fields/number_text.h"

#include <algorithm>

namespace kadro::records {
namespace {

// Lies above what a capital letter can give, since 'Z' makes 35.
constexpr int open_last_bound = 99;
constexpr char unnamed_teacher = '?';

// Looks at the first character of the column alone. A line that fails here gets no class line
// number, so the lines after it move up by one.
bool has_class(const DataRecord& line) {
    return line.character(lesson_line::school_class) != ' ';
}

bool range_contains(const DataRecord& line, int class_line) {
    return class_line >= lesson_line_range_bound(line, Bound::first) &&
           class_line <= lesson_line_range_bound(line, Bound::last);
}

/// The class of class line n is element n - 1.
std::vector<std::string_view> class_lines(const RecordTable& data, int lesson) {
    // The views look into the table's own records, so the list must be used before those records
    // change.
    std::vector<std::string_view> classes;
    for (const DataRecord& record : data.entity(lesson)) {
        if (record.is(lesson_line::code) && has_class(record))
            classes.push_back(record.text(lesson_line::school_class));
    }
    return classes;
}

// The counter goes up before each comparison, also for a class out of range, so the first key is
// tested as number 1. A class named on several lines needs just one of them in range.
bool teaches_class(const DataRecord& line, std::span<const std::string_view> classes,
                   std::string_view school_class) {
    int class_line = 0;
    return std::ranges::any_of(classes, [&](std::string_view key) {
        return range_contains(line, ++class_line) && keys_equal(key, school_class);
    });
}

// Two keys that begin with '?' match whatever follows, so "?1" passes "?2". The blank test comes
// first, so a blank wanted key never reaches the look at its first character.
bool teacher_passes(std::string_view wanted, std::string_view teacher) {
    return is_blank(wanted) || keys_equal(wanted, teacher) ||
           (wanted.front() == unnamed_teacher && teacher.front() == unnamed_teacher);
}

void keys_add(KeyList& keys, const RecordTable& data, std::span<const int> lines, Field field) {
    for (const int line : lines)
        keys.key_list_add(data[line].text(field));
}

// Grade 0 skips the grade test, and a highest grade of 0 means no upper limit. With a lowest grade
// of 5, grade 9 passes when the highest is 0 and fails when it is 8.
bool qualification_covers(const DataRecord& record, int slot, std::string_view key, int grade) {
    const int highest = record.number(teacher_qualification::highest_grade(slot));
    const bool grade_fits =
        grade == 0 || (grade >= record.number(teacher_qualification::lowest_grade(slot)) &&
                       (highest == 0 || grade <= highest));
    // A subject without a group brings a blank key, and a slot may name no subject. Both are ruled
    // out before the wildcard comparison, so two blanks never count as a match.
    return grade_fits && !is_blank(key.substr(0, 2)) &&
           !record.is_blank(teacher_qualification::subject(slot)) &&
           wildcard_compare(key, record.text(teacher_qualification::subject(slot))) == 0;
}

}  // namespace

// Callers read an empty result differently: lesson_line_count then counts all lines, while
// lesson_elements_collect returns an empty list.
std::optional<Field> lesson_line_field(ElementKind kind) {
    switch (kind) {
    case ElementKind::school_class: return lesson_line::school_class;
    case ElementKind::teacher: return lesson_line::teacher;
    case ElementKind::subject: return lesson_line::subject;
    case ElementKind::room: return lesson_line::room;
    default: return std::nullopt;
    }
}

std::vector<int> lesson_lines(const RecordTable& data, int lesson) {
    std::vector<int> lines;
    const int end = data.entity_end(lesson);
    // Should there be no head, the loop ends before it reads a record and the list stays empty.
    for (int at = data.entity_head(lesson); at != no_record && at < end; ++at) {
        if (data[at].is(lesson_line::code))
            lines.push_back(at);
    }
    return lines;
}

std::vector<int> lesson_lines_select(const RecordTable& data, int lesson,
                                     const LineFilter& filter) {
    // Taken from the whole lesson before any line is dropped, because the ranges refer to the
    // lesson's numbering and not to that of the lines that pass.
    const std::vector classes = class_lines(data, lesson);
    std::vector<int> lines = lesson_lines(data, lesson);
    std::erase_if(lines, [&](int position) {
        const DataRecord& line = data[position];
        const bool passes =
            !(line.is_blank(lesson_line::school_class) && line.is_blank(lesson_line::teacher)) &&
            teacher_passes(filter.teacher, line.text(lesson_line::teacher)) &&
            (is_blank(filter.subject) ||
             keys_equal(filter.subject, line.text(lesson_line::subject))) &&
            (is_blank(filter.school_class) || teaches_class(line, classes, filter.school_class));
        return !passes;
    });
    // Cut after filtering, so lines that fail use up none of the places. The minimum keeps a short
    // list from being padded with zeros.
    lines.resize(std::min<std::size_t>(lines.size(), max_lesson_lines));
    return lines;
}

int lesson_line_count(const RecordTable& data, int lesson, std::optional<ElementKind> kind) {
    const std::optional<Field> field = kind ? lesson_line_field(*kind) : std::nullopt;
    return static_cast<int>(std::ranges::count_if(data.entity(lesson), [&](const auto& record) {
        return record.is(lesson_line::code) && (!field || record.character(*field) != ' ');
    }));
}

int lesson_line_range_bound(const DataRecord& line, Bound bound) {
    const char code = line.character(bound == Bound::first ? lesson_line::first_class_line
                                                           : lesson_line::last_class_line);
    if (is_digit(code))
        return code - '0';
    // Letters carry on where the digits stop: '9' gives 9, 'A' 10 and 'C' 12. A blank sorts below
    // 'A' and falls through to the open bound.
    if (code >= 'A')
        return code - 'A' + 10;
    return bound == Bound::first ? 0 : open_last_bound;
}

int lesson_class_line_number(const RecordTable& data, std::string_view school_class, int record) {
    const auto names_class = [&](int line) {
        return data[line].is(lesson_line::code) &&
               keys_equal(data[line].text(lesson_line::school_class), school_class);
    };
    int number = 0;
    for (const int line : lesson_lines(data, record)) {
        if (!has_class(data[line]))
            continue;
        ++number;
        if (names_class(record) ? line == record : names_class(line))
            break;
    }
    return number;
}

KeyList klsuch(const RecordTable& data, int record) {
    const bool whole_lesson = !data[record].is(lesson_line::code);
    KeyList keys;
    int class_line = 0;
    for (const DataRecord& line : data.entity(record)) {
        // The counter must move on for each class line, in range or not, so it stands in the first
        // operand of the "or". For a record that is no lesson line the range means nothing, and
        // `whole_lesson` overrules it.
        if ((line.is(lesson_line::code) || line.is(lesson_line::lowered_code)) && has_class(line) &&
            (range_contains(data[record], ++class_line) || whole_lesson))
            keys.key_list_add(line.text(lesson_line::school_class));
    }
    return keys;
}

KeyList lesuch(const RecordTable& data, std::string_view school_class, std::string_view subject,
               int lesson) {
    // The span covers the parameter itself, which lives until the call returns.
    return lesson_teachers_collect(data, school_class, subject, {&lesson, 1});
}

KeyList fasuch(const RecordTable& data, std::string_view school_class, std::string_view teacher,
               int lesson) {
    const LineFilter filter{.teacher = teacher, .school_class = school_class};
    KeyList keys;
    keys_add(keys, data, lesson_lines_select(data, lesson, filter), lesson_line::subject);
    return keys;
}

KeyList lesson_teachers_collect(const RecordTable& data, std::string_view school_class,
                                std::string_view subject, std::span<const int> lessons) {
    const LineFilter filter{.subject = subject, .school_class = school_class};
    KeyList keys;
    // The limit of max_lesson_lines applies to each lesson separately, not to the sum.
    for (const int lesson : lessons)
        keys_add(keys, data, lesson_lines_select(data, lesson, filter), lesson_line::teacher);
    return keys;
}

KeyList lesson_elements_collect(const RecordTable& data, ElementKind kind, int lesson) {
    KeyList keys;
    if (const std::optional<Field> field = lesson_line_field(kind))
        keys_add(keys, data, lesson_lines(data, lesson), *field);
    return keys;
}

char element_statistic_code(const RecordTable& data, int element) {
    char symbol = ' ';
    // Each kind keeps its symbol in a different record, so the code of the record chooses the
    // field. If several records match, the last one decides.
    for (const DataRecord& record : data.entity(element)) {
        if (record.is(subject_data::code))
            symbol = record.character(subject_data::statistic);
        else if (record.is(class_limits::code))
            symbol = record.character(class_limits::statistic);
        else if (record.is(room_data::code))
            symbol = record.character(room_data::statistic);
        else if (record.is(teacher_personal::code))
            symbol = record.character(teacher_personal::statistic);
    }
    return symbol;
}

int qualified_teacher_next(const RecordTable& data, int subject, int after, int grade) {
    const std::string_view key = data[subject].text(subject_head::key);
    const std::string_view group =
        data.entity_record(subject, subject_data::code).text(subject_data::subject_group);
    const int end = data.region_end(ElementKind::teacher);
    // Starts behind all records of the teacher at `after`, so nobody is found twice for having
    // several fitting slots. To list all, begin with 0 and pass each result back in until
    // `no_record` comes.
    for (int at = after > 0 ? data.entity_end(after) : 0; at < end; ++at) {
        if (!data[at].is(teacher_qualification::code))
            continue;
        for (int slot = 0; slot < teacher_qualification::slot_count; ++slot) {
            if (qualification_covers(data[at], slot, key, grade) ||
                qualification_covers(data[at], slot, group, grade))
                return data.entity_head(at);
        }
    }
    return no_record;
}

}  // namespace kadro::records
