// The lesson lines of an element, the lines that still lack a teacher, and what a line refers to.
#pragma once

#include "data_format/lesson.h"
#include "records/table/keys.h"
#include "records/table/record_table.h"

#include <string>

namespace kadro::allocation {

using records::RecordTable;

/// In a lesson line: the teacher is still to be named.
inline constexpr std::string_view open_teacher = "?";

/// The teacher that a key stands for wherever lines are grouped or sought by teacher. Every key
/// that begins with '?' names no teacher yet, also when the lines of a lesson without one have been
/// numbered "?-1", "?-2", ... to tell them apart: it stands for the teacher "?".
inline std::string_view teacher_key_grouped(std::string_view key) {
    return key.starts_with(open_teacher) ? open_teacher : key;
}

inline bool teacher_key_open(std::string_view key) {
    return teacher_key_grouped(key) == open_teacher;
}

inline bool is_open(const DataRecord& line) {
    return teacher_key_open(line.text(lesson_line::teacher));
}

/// Whether a key in a line's column of the kind names no element yet: blank, "." or "?", and for
/// a teacher every key that stands for the teacher "?".
inline bool line_key_blank(ElementKind kind, std::string_view key) {
    return records::key_blank_test(kind == ElementKind::teacher ? teacher_key_grouped(key) : key);
}

/// The key in the line's own column of a kind, padded; a teacher as he is grouped.
std::string line_own_key(const DataRecord& line, ElementKind kind);

/// Whether the lesson to which a record belongs must not be changed.
bool is_fixed(const RecordTable& data, int record);

/// Periods a week of the lesson to which a record belongs.
int lesson_periods(const RecordTable& data, int record);

/// The U2 record behind a line; a blank record when it has none.
const DataRecord& line_values(const RecordTable& data, int line);

/// A record of the element with that key; a blank one when either is missing.
const DataRecord& element_record(const RecordTable& data, ElementKind kind, std::string_view key,
                                 std::string_view code);

/// The first of the classes that a line's teacher teaches; empty when there is none.
std::string line_first_class(const RecordTable& data, int line);

/// 0 when the class has none, or does not exist.
int class_grade(const RecordTable& data, std::string_view school_class);

/// The lines whose own column names the element. For the teacher "?", all open lines.
std::vector<int> element_lines(const RecordTable& data, ElementKind kind, std::string_view key);

/// The heads of the lessons that have such a line.
std::vector<int> element_lessons(const RecordTable& data, ElementKind kind, std::string_view key);

/// The lines of a lesson whose teachers teach the class.
std::vector<int> class_teacher_lines(const RecordTable& data, int lesson,
                                     std::string_view school_class);

/// The lines of a lesson without those that only add a class to what another line teaches.
std::vector<int> teaching_lines(const RecordTable& data, int lesson);

/// The open lines of a subject, of a class, or that a teacher is qualified for; for any other kind,
/// all of them.
std::vector<int> open_lines(const RecordTable& data, ElementKind kind, std::string_view key);

/// The first of them at or behind a position, or `no_record`.
int open_line_find(const RecordTable& data, ElementKind kind, std::string_view key, int start);

/// The heads of the teachers who may teach the subject at a position at a grade (0: any).
std::vector<int> qualified_teachers(const RecordTable& data, int subject, int grade);

}  // namespace kadro::allocation
