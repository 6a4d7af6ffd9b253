/*
 * Replaces the teacher on one line of a lesson. `teacher_assign` finds the lesson that the
 * planning line under the cursor belongs to and makes it current; `teacher_pick` then asks for a
 * candidate, changes the lesson line and rewrites the planning line to match. The helpers read the
 * lesson from `state.lesson`, so it must be set before they run.
 */
#include "timetable_screens/interactive/assignment/teacher_assignment.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "engine/editing/teacher_change.h"
#include "timetable_screens/interactive/assignment/candidate_list.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

/// The line of `lesson` that the cursor's planning line stands for.
engine::RecordIndex lesson_line_find(const InteractiveState& state, engine::LessonId lesson) {
    if (!lesson)
        return engine::no_record;
    const PlanningLine& line = state.line();
    // Such a line has no teacher to search by and is found by its number among the unnamed lines
    // of the lesson.
    if (line.kind == LineKind::unassigned_teacher)
        return engine::unnamed_line_find(state.model, state.model[lesson], line.unassigned_number);
    return engine::teacher_line_find(state.model, state.model[lesson],
                                     line.element.as<engine::TeacherId>());
}

// `lesson_line` must belong to `state.lesson`, as the candidates are sought for that lesson.
CandidateList candidates_for(InteractiveState& state, engine::RecordIndex lesson_line) {
    const engine::SubjectId subject = engine::line_subject(state.model, lesson_line);
    const engine::TeacherCandidates found =
        engine::teacher_candidates_find(state.model, state.model[state.lesson], subject);

    CandidateList list;
    // The empty teacher comes first, so the user can also take the teacher off the line.
    list.entries.emplace_back(engine::TeacherId{});
    list.entries.insert(list.entries.end(), found.preferred.begin(), found.preferred.end());
    // Counted before the others are added, so it includes the empty entry: two preferred teachers
    // give 3.
    list.preferred = static_cast<int>(list.entries.size());
    list.entries.insert(list.entries.end(), found.others.begin(), found.others.end());
    list.title = state.workbench.status().text(
        moves_msg::free_teachers_title,
        {.subject = subject,
         .text = trimmed_right(state.model.store[lesson_line].text(lesson_line::teacher))});
    return list;
}

void teacher_pick(InteractiveState& state, engine::RecordIndex lesson_line) {
    const CandidatePick pick = candidate_pick(state, candidates_for(state, lesson_line));
    if (!pick.chosen)
        return;
    engine::LessonRecord& lesson = state.model[state.lesson];
    const auto teacher = pick.element.as<engine::TeacherId>();
    engine::line_teacher_change(state.model, lesson, lesson_line, teacher);
    state.workbench.change_mark();
    // Must follow the change: a line that has just lost its teacher gets its number among the
    // unnamed lines only then. The planning line would otherwise still name the old teacher.
    state.line() = teacher ? PlanningLine::of(teacher)
                           : PlanningLine{.kind = LineKind::unassigned_teacher,
                                          .unassigned_number = engine::unnamed_line_number(
                                              state.model, lesson, lesson_line)};
}

}  // namespace

void teacher_assign(InteractiveState& state) {
    if (state.workbench.change_refused())
        return;
    const PlanningLine line = state.line();
    // A class line, a room line or a line without an element has no teacher to replace.
    if (line.kind != LineKind::unassigned_teacher && !line.element.as<engine::TeacherId>())
        return state.message_show(moves_msg::no_teacher_on_line);

    // The current lesson goes first, and the one under the cursor is tried only when the teacher
    // or unnamed line is not found there. Either may be none, which `lesson_line_find` answers
    // with `no_record`.
    for (const engine::LessonId lesson : {state.lesson, state.cursor_lesson().lesson}) {
        const engine::RecordIndex lesson_line = lesson_line_find(state, lesson);
        if (lesson_line == engine::no_record)
            continue;
        // Has to precede `teacher_pick`, which changes `state.lesson` and seeks its candidates for
        // it.
        state.lesson = lesson;
        lesson_make_current_for_engine(state);
        teacher_pick(state, lesson_line);
        // Also after Escape, since the pick used the detail window and the lesson may have become
        // the current one.
        return lesson_block_show(state, lesson);
    }
    state.message_show(moves_msg::teacher_not_in_lesson, {.element = line.element});
}

}  // namespace kadro::timetable_screens
