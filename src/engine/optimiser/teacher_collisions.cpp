/*
 * Settles, once a run is over, the periods in which a lesson stands although one of its teachers
 * cannot be there. The constructor records all positions, so it has to run before the optimisation
 * and `resolve` after it, with the lessons in unchanged order. For each period `resolve` judges
 * all teachers first and then acts once: the period stays, is placed anew, or is withdrawn.
 */
#include "engine/optimiser/teacher_collisions.h"

#include <algorithm>

#include "engine/grid/grids.h"
#include "engine/grid/placing.h"
#include "engine/grid/week_sync.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {
namespace {

void hour_withdraw(Model& model, LessonRecord& lesson, PeriodIndex period) {
    if (lesson_unplace(model, lesson, period))
        leave_unplaced(lesson);
}

/// A compulsory succession stands whole or not at all.
void sequence_withdraw(Model& model, LessonId member) {
    // Back to the first member, so that all are withdrawn whichever one failed.
    LessonId id = member;
    while (!model[id].has(LessonFlag::sequence_start) && model.lessons.previous(id))
        id = model.lessons.previous(id);
    for (; id; id = sequence_next(model, id))
        for (const PositionEntry& position : placed_positions(model[id]))
            hour_withdraw(model, model[id], position.period);
}

/// With the fixed periods that adjoin it, when it is part of a long block.
void block_withdraw(Model& model, LessonRecord& lesson, PeriodIndex period) {
    // With a block size of 3 and fixed periods 4, 5 and 6, a collision in 5 withdraws all three. A
    // period that is not fixed, or whose block size is 2, goes alone.
    const auto in_block = [&](PeriodIndex other) {
        const PositionEntry* position = other == no_period ? nullptr : lesson.position_at(other);
        return position && position->fixed && model.descriptor(lesson).block_size > 2;
    };
    PeriodIndex first = period;
    PeriodIndex last = period;
    while (in_block(period) && in_block(first - 1))
        --first;
    while (in_block(period) && in_block(last + 1))
        ++last;
    for (PeriodIndex at = first; at <= last; ++at)
        hour_withdraw(model, lesson, at);
}

/// Building the grids for other weeks enters a lesson in its teacher's cell whatever speaks against
/// it, so that the cell alone proves nothing.
bool may_teach(const Model& model, const TeacherRecord& teacher, const LessonRecord& lesson,
               PeriodIndex period) {
    const auto& weeks = model.descriptor(lesson).weeks.bits;
    return !(teacher.request_at(period) & request::forbidden) &&
           all_cell_lessons(model, teacher, period, [&](const LessonRecord& other) {
               return other.id == lesson.id ||
                      day_sets_compare(weeks, model.descriptor(other).weeks.bits) ==
                          DaySetOverlap::none;
           });
}

}  // namespace

bool cell_holds(const Attendee& element, PeriodIndex period, LessonId lesson) {
    const TimetableCell& cell = element.cell(period);
    // The list belongs to the whole element, not to one period, so it counts only where the cell
    // is flagged as shared.
    const std::vector<LessonId>& shared = element.shared_lessons;
    return cell.lesson == lesson ||
           (cell.has(CellFlag::several) &&
            std::find(shared.begin(), shared.end(), lesson) != shared.end());
}

TeacherCollisions::TeacherCollisions(Model& model) : model_(model) {
    // Unplaced lessons need an entry too, because `stood_before` finds it by the index of the
    // lesson.
    for (const LessonRecord& lesson : model.lessons)
        before_.push_back(placed_positions(lesson));
}

void TeacherCollisions::resolve() {
    week_span_pass(model_, [this](LessonRecord& lesson) {
        // Resolving one period may withdraw others of the same lesson, so each is looked up again
        // first.
        for (const PositionEntry& position : placed_positions(lesson))
            if (lesson.position_at(position.period))
                hour_resolve(lesson, position.period);
    });
}

bool TeacherCollisions::stood_before(LessonId lesson, PeriodIndex period) const {
    const std::vector<PositionEntry>& positions = before_[lesson.index()];
    return std::any_of(positions.begin(), positions.end(),
                       [period](const PositionEntry& entry) { return entry.period == period; });
}

void TeacherCollisions::hour_resolve(LessonRecord& lesson, PeriodIndex period) {
    bool lacking = false;
    bool possible = true;
    for (const TeacherId id : lesson.teachers) {
        const TeacherRecord& teacher = model_[id];
        const bool entered = cell_holds(teacher, period, lesson.id);
        lacking = lacking || !entered;
        // Where the cell shows the lesson, having stood there before the run is enough. Where it
        // does not, the cell must be open as well. One teacher who fails makes the period
        // impossible for all.
        possible =
            possible &&
            (entered ? stood_before(lesson.id, period) || may_teach(model_, teacher, lesson, period)
                     : teacher.cell(period).open() && may_teach(model_, teacher, lesson, period));
    }
    // If one teacher's cell shows the lesson and the other's is open and allowed, the period is
    // placed anew once; if the other's is taken, both lose it.
    if (possible && lacking)
        lesson_place_anew(model_, lesson, period, RunKind::again);
    else if (!possible && in_sequence(lesson))
        sequence_withdraw(model_, lesson.id);
    else if (!possible)
        block_withdraw(model_, lesson, period);
}

}  // namespace kadro::engine
