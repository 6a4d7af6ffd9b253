/*
 * Answers questions about lessons without changing the table: which lines or lessons belong to an
 * element, which are open, and what a line refers to. Most searches start from element_lines,
 * which scans the lessons once and gives positions in ascending order; dropping repeated heads and
 * the search in open_line_find rely on that order. Results are positions, so they hold only until
 * records are inserted or deleted.
 */
#include "allocation/lessons/lesson_lines.h"

#include "allocation/qualifications/qualification.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>

namespace kadro::allocation {

using records::no_record;

// The lock stands in the head alone, so any record of the lesson leads to the same answer.
bool is_fixed(const RecordTable& data, int record) {
    return data[data.entity_head(record)].character(lesson_head::locked) == '!';
}

int lesson_periods(const RecordTable& data, int record) {
    return data[data.entity_head(record)].number(lesson_head::periods);
}

const DataRecord& line_values(const RecordTable& data, int line) {
    // The index no_record gives a blank record, so the caller gets a valid reference and reads
    // blank fields.
    return data[data[line + 1].is(lesson_line_values::code) ? line + 1 : no_record];
}

const DataRecord& element_record(const RecordTable& data, ElementKind kind, std::string_view key,
                                 std::string_view code) {
    // A blank key is not searched for, but treated as a missing element.
    const int head = is_blank(key) ? no_record : data.element_find(kind, key);
    return head != no_record ? data.entity_record(head, code) : data[no_record];
}

std::string line_first_class(const RecordTable& data, int line) {
    return std::string(records::klsuch(data, line).key_list_entry(0));
}

int class_grade(const RecordTable& data, std::string_view school_class) {
    return element_record(data, ElementKind::school_class, school_class, class_limits::code)
        .number(class_limits::grade);
}

std::string line_own_key(const DataRecord& line, ElementKind kind) {
    // The kind must have a column in lesson lines; value() throws for one that has none.
    // element_lines checks this before it calls here.
    const Field field = records::lesson_line_field(kind).value();
    const std::string_view key = line.text(field);
    return padded(kind == ElementKind::teacher ? teacher_key_grouped(key) : key, field.width);
}

std::vector<int> element_lines(const RecordTable& data, ElementKind kind, std::string_view key) {
    const std::optional<Field> field = records::lesson_line_field(kind);
    if (!field || is_blank(key))
        return {};
    // The wanted key is grouped and padded just like the key of each line, so a plain comparison
    // is enough. Both "?" and "?-2" become "?" and find all open lines.
    const std::string wanted =
        padded(kind == ElementKind::teacher ? teacher_key_grouped(key) : key, field->width);

    std::vector<int> lines;
    // Without lessons first_head can be negative, so the scan starts at 0 at the lowest.
    for (int position = std::max(data.first_head(ElementKind::lesson), 0); position < data.count();
         ++position)
        if (data[position].is(lesson_line::code) && line_own_key(data[position], kind) == wanted)
            lines.push_back(position);
    return lines;
}

std::vector<int> element_lessons(const RecordTable& data, ElementKind kind, std::string_view key) {
    std::vector<int> lessons = element_lines(data, kind, key);
    for (int& position : lessons)
        position = data.entity_head(position);
    lessons.erase(std::unique(lessons.begin(), lessons.end()), lessons.end());
    return lessons;
}

std::vector<int> class_teacher_lines(const RecordTable& data, int lesson,
                                     std::string_view school_class) {
    std::vector<int> lines = records::lesson_lines(data, lesson);
    std::erase_if(lines, [&](int line) {
        // Asks for the classes that the line's teacher teaches, which may include some that the
        // line's own column does not name.
        return data[line].is_blank(lesson_line::teacher) ||
               !records::klsuch(data, line).contains(school_class);
    });
    return lines;
}

std::vector<int> teaching_lines(const RecordTable& data, int lesson) {
    const std::vector<int> all = records::lesson_lines(data, lesson);
    std::vector<int> teaching = all;
    std::erase_if(teaching, [&](int line) {
        const std::string_view subject = data[line].text(lesson_line::subject);
        // A line without a teacher goes if it has no subject, or if lesuch finds someone for its
        // class and subject in this lesson. An open line has "?" in the column, so it is not blank
        // and stays.
        return data[line].is_blank(lesson_line::teacher) &&
               (is_blank(subject) ||
                !lesuch(data, data[line].text(lesson_line::school_class), subject, lesson).empty());
    });
    // If no line would remain, all are given, so that a lesson without teachers does not vanish
    // for the caller.
    return teaching.empty() ? all : teaching;
}

std::vector<int> open_lines(const RecordTable& data, ElementKind kind, std::string_view key) {
    std::vector<int> lines = element_lines(data, ElementKind::teacher, open_teacher);
    std::erase_if(lines, [&](int line) {
        const std::string_view subject = data[line].text(lesson_line::subject);
        switch (kind) {
        case ElementKind::subject: return !records::keys_equal(subject, key);
        case ElementKind::school_class: return !records::klsuch(data, line).contains(key);
        case ElementKind::teacher:
            // The qualification is judged by the first class of the line only, even if the teacher
            // has several there.
            return !qualification_check(data, key, subject, line_first_class(data, line));
        default: return false;
        }
    });
    return lines;
}

int open_line_find(const RecordTable& data, ElementKind kind, std::string_view key, int start) {
    const std::vector<int> lines = open_lines(data, kind, key);
    const auto found = std::lower_bound(lines.begin(), lines.end(), start);
    return found != lines.end() ? *found : no_record;
}

std::vector<int> qualified_teachers(const RecordTable& data, int subject, int grade) {
    std::vector<int> teachers;
    // Each head found is the starting point for the next search; 0 begins before the first
    // teacher.
    for (int teacher = 0;
         (teacher = records::qualified_teacher_next(data, subject, teacher, grade)) != no_record;)
        teachers.push_back(teacher);
    return teachers;
}

}  // namespace kadro::allocation
