/*
 * Rewrites which teacher a line of a lesson names, and sorts the teachers who could take it over.
 * Names are read from the text of the lesson's records through one shared loop, to which the
 * finders, the counter and the collector pass different tests. A change begins with the text: the
 * line is rewritten, the lesson's teachers are derived again from its lines, and the difference
 * between the old and the new list decides who leaves and who joins. Leaving and joining keep the
 * teacher's grid, lesson list and totals in step with the balance of each period.
 */
#include "engine/editing/teacher_change.h"

#include <algorithm>
#include <string_view>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "engine/editing/placements.h"
#include "engine/grid/day_marks.h"
#include "engine/grid/grids.h"

namespace kadro::engine {
namespace {

constexpr char unnamed_mark = '?';

/// The first line of the lesson for which `test` holds.
template <class Test>
RecordIndex line_find(const Model& model, const LessonRecord& lesson, Test test) {
    // Counts along with the records of the group, so that the result is a place in the store and
    // not a line number.
    RecordIndex index = lesson.record;
    for (const DataRecord& record : model.store.group(lesson.record)) {
        if (record.is(lesson_line::code) && test(index))
            return index;
        // Also counts records that are not lines; otherwise the index would fall behind after the
        // first of them.
        ++index;
    }
    return no_record;
}

bool is_unnamed(const Model& model, RecordIndex line) {
    return model.store[line].character(lesson_line::teacher) == unnamed_mark;
}

TeacherId line_teacher(const Model& model, RecordIndex line) {
    return element_search(model, ElementKind::teacher, model.store[line].text(lesson_line::teacher))
        .element.as<TeacherId>();
}

// A lesson that is placed nowhere finds every teacher free.
bool is_free_for(const TeacherRecord& teacher, const LessonRecord& lesson) {
    return std::ranges::all_of(lesson.placed(), [&](const PositionEntry& position) {
        return teacher.cell(position.period).open();
    });
}

// A qualification slot may hold the key of the subject itself or that of its group; both sides are
// trimmed of the padding before they are compared.
bool is_qualified(const Model& model, const TeacherRecord& teacher, const SubjectRecord& subject) {
    const std::string_view group =
        trimmed_right(record_in(model.store.group(subject.record), subject_data::code)
                          .text(subject_data::subject_group));
    for (const DataRecord& record : model.store.group(teacher.record)) {
        if (!record.is(teacher_qualification::code))
            continue;
        for (int slot = 0; slot < teacher_qualification::slot_count; ++slot) {
            const auto key = trimmed_right(record.text(teacher_qualification::subject(slot)));
            // An empty slot has to be skipped, because it would equal the blank group of a subject
            // that has none.
            if (!key.empty() && (key == subject.key || key == group))
                return true;
        }
    }
    return false;
}

bool teaches(const Model& model, const TeacherRecord& teacher, SubjectId subject) {
    // Both names have to stand on the same line: a lesson in which the teacher gives one subject
    // and a colleague the other does not count.
    const auto names_both = [&](RecordIndex line) {
        return line_subject(model, line) == subject && line_teacher(model, line) == teacher.id;
    };
    return std::ranges::any_of(teacher.lessons, [&](LessonId lesson) {
        return line_find(model, model[lesson], names_both) != no_record;
    });
}

void teacher_leave(Model& model, LessonRecord& lesson, TeacherRecord& teacher) {
    for (const PositionEntry& position : lesson.placed()) {
        attendee_cell_leave(model, teacher, position.period, lesson.id);
        forbidden_cell_block(teacher, position.period);
        --model.periods[position.period].teacher_balance;
    }
    std::erase(teacher.shared_lessons, lesson.id);
    std::erase(teacher.lessons, lesson.id);
    // The total falls by all periods of the lesson, the placed count only by those that stand in
    // the grid: a lesson of 4 periods with 3 placed takes away 4 and 3.
    teacher.total_periods -= lesson.periods;
    teacher.placed_periods =
        std::max(0, teacher.placed_periods - static_cast<int>(lesson.placed_count()));
    // A second pass, so that the day marks are updated when the lesson has left all its cells and
    // not halfway through.
    for (const PositionEntry& position : lesson.placed())
        teacher_day_marks_update(model, teacher, position.period);
}

// Overwrites the teacher's cells without a look at what they hold, so the teacher has to be free
// at each placed period, as the candidates are.
void teacher_join(Model& model, LessonRecord& lesson, TeacherRecord& teacher) {
    // Keeps the list sorted by id, which the binary search relies on: 7 goes between 3 and 9.
    teacher.lessons.insert(std::ranges::lower_bound(teacher.lessons, lesson.id), lesson.id);
    teacher.total_periods += lesson.periods;
    for (const PositionEntry& position : lesson.placed()) {
        TimetableCell& cell = teacher.cell(position.period);
        cell.lesson = lesson.id;
        cell.flags = {};
        cell.flags.set(CellFlag::fixed, position.fixed);
        cell.marks |= teacher_mark::used;
        ++teacher.placed_periods;
        ++model.periods[position.period].teacher_balance;
        teacher_day_marks_update(model, teacher, position.period);
    }
}

/// Each once, in the order of the lines, as a load would find them.
std::vector<TeacherId> teachers_named(const Model& model, const LessonRecord& lesson) {
    std::vector<TeacherId> teachers;
    // The test always answers false, which turns the search into a visit of all lines.
    line_find(model, lesson, [&](RecordIndex line) {
        // An unnamed line yields an empty id and is left out, without looking up its mark as if it
        // were a teacher's key.
        const TeacherId teacher = is_unnamed(model, line) ? TeacherId{} : line_teacher(model, line);
        if (teacher && std::ranges::find(teachers, teacher) == teachers.end())
            teachers.push_back(teacher);
        return false;
    });
    return teachers;
}

}  // namespace

RecordIndex teacher_line_find(const Model& model, const LessonRecord& lesson, TeacherId teacher) {
    return line_find(model, lesson,
                     [&](RecordIndex line) { return line_teacher(model, line) == teacher; });
}

RecordIndex unnamed_line_find(const Model& model, const LessonRecord& lesson, int number) {
    // Only unnamed lines reach the countdown. For number 2 the first of them leaves 1 and the
    // second reaches 0 and is returned; a number below 1 finds nothing.
    return line_find(model, lesson,
                     [&](RecordIndex line) { return is_unnamed(model, line) && --number == 0; });
}

int unnamed_line_number(const Model& model, const LessonRecord& lesson, RecordIndex line) {
    int number = 0;
    line_find(model, lesson, [&](RecordIndex other) {
        // Counts before the comparison, so the line itself is included: the second unnamed line
        // gives 2, the number that unnamed_line_find takes.
        number += is_unnamed(model, other);
        return other == line;
    });
    return number;
}

SubjectId line_subject(const Model& model, RecordIndex line) {
    return element_search(model, ElementKind::subject, model.store[line].text(lesson_line::subject))
        .element.as<SubjectId>();
}

TeacherCandidates teacher_candidates_find(Model& model, const LessonRecord& lesson,
                                          SubjectId subject) {
    const LessonWeeksScope weeks(model, lesson);
    TeacherCandidates candidates;
    std::vector<TeacherId> experienced;
    for (const TeacherRecord& teacher : model.teachers) {
        if (teacher.has(ElementFlag::ignored) || !is_free_for(teacher, lesson))
            continue;
        // Qualification is asked before experience, so nobody is listed twice; without a subject
        // all free teachers land among the others.
        if (subject && is_qualified(model, teacher, model[subject]))
            candidates.preferred.push_back(teacher.id);
        else if (subject && teaches(model, teacher, subject))
            experienced.push_back(teacher.id);
        else
            candidates.others.push_back(teacher.id);
    }
    candidates.preferred.insert(candidates.preferred.end(), experienced.begin(), experienced.end());
    return candidates;
}

void line_teacher_change(Model& model, LessonRecord& lesson, RecordIndex line, TeacherId teacher) {
    const LessonWeeksScope weeks(model, lesson);
    if (teacher) {
        model.store[line].set(lesson_line::teacher, model[teacher].key);
    } else {
        model.store[line].set(lesson_line::teacher, unnamed_mark);
        lesson.set(LessonFlag::has_unnamed_element);
    }

    // Has to follow the change of the text, since the new list is read from the lines.
    const std::vector<TeacherId> before =
        std::exchange(lesson.teachers, teachers_named(model, lesson));
    for (const TeacherId id : before)
        if (std::ranges::find(lesson.teachers, id) == lesson.teachers.end())
            teacher_leave(model, lesson, model[id]);
    // A teacher whom another line already named holds the cells and is counted. If the lines name
    // A and B and the second changes to A, B leaves and A does not join again.
    if (teacher && std::ranges::find(before, teacher) == before.end())
        teacher_join(model, lesson, model[teacher]);
}

}  // namespace kadro::engine
