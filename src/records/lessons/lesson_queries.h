// Questions about the lines of a lesson: who teaches what to whom.
//
// `lesson` is the position of any record of the lesson; the functions that take a `line` want one
// of its U1 records.
#pragma once

#include "records/fields/key_list.h"
#include "records/header/week_grid.h"
#include "records/table/record_table.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kadro::records {

inline constexpr int max_lesson_lines = 50;

/// Which lines are wanted. A blank key lets all pass.
struct LineFilter {
    std::string_view teacher = {};  ///< "?" matches every teacher who is still to be named.
    std::string_view subject = {};
    std::string_view school_class = {};  ///< The lines whose teacher teaches it.
};

/// The column of a lesson line that names a class, teacher, subject or room.
std::optional<Field> lesson_line_field(ElementKind kind);

/// The positions of the lesson's U1 records.
std::vector<int> lesson_lines(const RecordTable& data, int lesson);

/// Those that pass the filter and name a class or a teacher.
std::vector<int> lesson_lines_select(const RecordTable& data, int lesson, const LineFilter& filter);

/// All lines, or those that name an element of the kind.
int lesson_line_count(const RecordTable& data, int lesson, std::optional<ElementKind> kind = {});

/// The first or last class line that the teacher of a line teaches; 0 and 99 when open.
int lesson_line_range_bound(const DataRecord& line, Bound bound);

/// Which of the lesson's class lines, from 1, names the class; their number when none does. Where
/// `record` is itself a line of that class, it is the one that counts.
int lesson_class_line_number(const RecordTable& data, std::string_view school_class, int record);

/// The classes of a lesson; for a line, only those that its teacher teaches.
KeyList klsuch(const RecordTable& data, int record);
/// The teachers who teach the subject to the class in a lesson.
KeyList lesuch(const RecordTable& data, std::string_view school_class, std::string_view subject,
               int lesson);
/// The subjects that the teacher teaches to the class in a lesson.
KeyList fasuch(const RecordTable& data, std::string_view school_class, std::string_view teacher,
               int lesson);

/// `lesuch` over several lessons.
KeyList lesson_teachers_collect(const RecordTable& data, std::string_view school_class,
                                std::string_view subject, std::span<const int> lessons);

/// The classes, teachers, subjects or rooms of all lines.
KeyList lesson_elements_collect(const RecordTable& data, ElementKind kind, int lesson);

/// The statistic symbol of the subject, class, room or teacher at a position; else a blank.
char element_statistic_code(const RecordTable& data, int element);

/// The next teacher after the one at `after` (0: from the first) who may teach the subject at the
/// position `subject`, or its subject group, at a grade (0: any). Gives the head, or `no_record`.
int qualified_teacher_next(const RecordTable& data, int subject, int after, int grade);

}  // namespace kadro::records
