/*
 * Finishes a timetable with two separate passes over the lessons. One fills periods still open
 * with the cheapest place, as long as the cost stays within a limit. The other revisits lessons
 * marked as unplaced or difficult, looks for placed periods whose cost is saturated, and first
 * tries to drop teachers, then moves the period or leaves it unplaced. Both passes price periods
 * into a reusable `CostArray` and change the grids through `lesson_place`, so costs have to be
 * evaluated anew after each change.
 */
#include "engine/optimiser/closing_passes.h"

#include <algorithm>
#include <vector>

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "engine/cost/trace.h"
#include "engine/grid/day_marks.h"
#include "engine/grid/grids.h"
#include "engine/grid/placing.h"
#include "engine/grid/week_sync.h"
#include "engine/optimiser/messages.h"
#include "engine/optimiser/teacher_collisions.h"

namespace kadro::engine {
namespace {

// Inclusive: a period costing 1200 is still filled in, one costing 1201 is not.
constexpr int fill_in_limit = 1200;
constexpr int move_limit = 2000;  ///< exclusive

/// The lesson's lines get a teacher who is still to be named.
void teacher_drop(Model& model, LessonRecord& lesson, TeacherRecord& teacher) {
    // Each line's teacher is looked up and compared by id, so lines naming another teacher of the
    // lesson stay as they are.
    for (DataRecord& line : model.store.group(lesson.record))
        if (line.is(lesson_line::code) &&
            element_search(model, ElementKind::teacher,
                           trimmed_right(line.text(lesson_line::teacher)))
                    .element == ElementRef(teacher.id))
            line.set(lesson_line::teacher, "?");
    // The lesson and the teacher refer to each other, so both sides are cleared. Callers that loop
    // over `lesson.teachers` need a copy.
    std::erase(lesson.teachers, teacher.id);
    std::erase(teacher.lessons, lesson.id);
    std::erase(teacher.shared_lessons, lesson.id);
    // Takes off all periods of the lesson, placed or not, whereas the loop below touches just the
    // placed ones. A lesson of 4 periods with 3 placed lowers the total by 4 and three balances by
    // 1 each.
    teacher.total_periods -= lesson.periods;
    lesson.set(LessonFlag::has_unnamed_element);
    for (const PositionEntry& position : lesson.placed()) {
        --model.periods[position.period].teacher_balance;
        if (attendee_cell_leave(model, teacher, position.period, lesson.id))
            teacher_day_marks_update(model, teacher, position.period);
    }
}

// Holds what the steps of the improvement share while one lesson after another passes through
// `lesson_improve`.
class Improvement {
public:
    explicit Improvement(const Run& run)
        : run_(run), model_(run.model), costs_(run.model.periods.size()) {}

    void lesson_improve(LessonRecord& lesson) {
        // Placing one period can change what the others cost, so the lesson is checked again until
        // nothing moves or the marks are gone. The count guarantees an end: a grid of 40 periods
        // allows at most 41 rounds.
        for (int check = 0; check <= model_.periods.size() && needs_check(lesson); ++check) {
            // Cleared before the check, so the mark counts in the next round only if it has been
            // set again by then.
            lesson.clear(LessonFlag::difficult);
            model_.progress_show(optimiser_msg::checking_periods, {.lesson = lesson.id});
            if (!hours_check(lesson))
                return;
        }
    }

private:
    bool needs_check(const LessonRecord& lesson) const {
        return lesson.has_any({LessonFlag::left_unplaced, LessonFlag::difficult}) &&
               !lesson.has(LessonFlag::ignored) && !lesson.classes.empty() &&
               (run_.other_classes_may_change() || run_.in_scope(lesson));
    }

    // The check, the teacher test and the search for a new period all use these terms, so their
    // costs are comparable.
    static Evaluation evaluation(const LessonRecord& lesson, PeriodIndex period) {
        return {.lesson = lesson.id,
                .reference = period,
                .double_mode = DoubleMode::coupled,
                .purpose = Purpose::improvement};
    }

    bool forbidden_at(const LessonRecord& lesson, PeriodIndex period) {
        return hour_cost_at(model_, evaluation(lesson, period), costs_) >= cost::saturated;
    }

    /// Returns whether it moved one.
    bool hours_check(LessonRecord& lesson) {
        bool moved = false;
        for (const PositionEntry& position : placed_positions(lesson)) {
            if (!forbidden_at(lesson, position.period))
                continue;
            // A fixed period ends the round for the whole lesson; later positions are not looked
            // at, but earlier moves still count in the result.
            if (!teachers_check(lesson, position))
                break;
            // Priced a second time because dropping a teacher may have removed the obstacle. The
            // period moves only if it is still forbidden.
            if (forbidden_at(lesson, position.period)) {
                hour_move(lesson, position.period);
                moved = true;
            }
        }
        return moved;
    }

    /// Drops the teachers who cannot come, as far as the lesson allows. Returns false for a period
    /// that is fixed, and so has to stay.
    bool teachers_check(LessonRecord& lesson, const PositionEntry& position) {
        if (lesson.teachers.empty())
            return !position.fixed;
        // Iterates over a copy, since `teacher_drop` erases from `lesson.teachers`.
        for (const TeacherId id : std::vector(lesson.teachers)) {
            TeacherRecord& teacher = model_[id];
            const bool present = cell_holds(teacher, position.period, lesson.id);
            // The flag shares its bit with `blocked`, so it means a fixed lesson only where the
            // teacher's cell holds this one. Teachers earlier in the list may already have been
            // dropped when this returns.
            if (present && teacher.cell(position.period).has(CellFlag::fixed))
                return false;
            // Only lessons with this option lose teachers. The drop applies to the whole lesson,
            // not just to this period.
            if (lesson.has(LessonFlag::option_v) &&
                (!present || teacher_forbids(lesson, teacher, position.period)))
                teacher_drop(model_, lesson, teacher);
        }
        return true;
    }

    bool teacher_forbids(const LessonRecord& lesson, const TeacherRecord& teacher,
                         PeriodIndex period) {
        costs_.open_only(period);
        teacher_period_costs(model_, evaluation(lesson, period), teacher, costs_);
        return costs_[period].cost >= cost::saturated;
    }

    void hour_move(LessonRecord& lesson, PeriodIndex from) {
        const ScopedValue phase(model_.run.phase, Phase::placing);
        // Taken out before the search, so that the costs are found without the lesson in its old
        // period.
        lesson_unplace(model_, lesson, from);
        // Blocks of three or more periods are not searched for a new place and go straight to
        // `leave_unplaced`; single and double periods are searched.
        const PeriodIndex to =
            model_.descriptor(lesson).block_size > 2 ? no_period : new_period_find(lesson, from);
        if (to == no_period)
            leave_unplaced(lesson);
        else
            lesson_place(model_, lesson, to);
        if (trace_within(model_, trace_settings::level, '0'))
            trace_message_show(model_, optimiser_msg::trace_hour_moved_out,
                               {.lesson = lesson.id, .period = from});
    }

    PeriodIndex new_period_find(const LessonRecord& lesson, PeriodIndex from) {
        costs_.clear();
        lesson_cost_evaluate(model_, evaluation(lesson, from), costs_);
        const PeriodIndex cheapest = costs_.cheapest();
        // The cheapest period may still be too dear: 1999 is accepted, 2000 gives `no_period`.
        return costs_[cheapest].cost < move_limit ? cheapest : no_period;
    }

    const Run& run_;
    Model& model_;
    // Scratch space sized to the grid. Each step prepares it anew, so no result may be expected to
    // survive the next evaluation.
    CostArray costs_;
};

void lesson_fill_in(Model& model, LessonRecord& lesson, CostArray& costs) {
    lesson_weeks_select(model, lesson);
    // The number of rounds is fixed at the start, however placing changes the lesson's own count.
    for (int open = lesson.periods_to_place; open > 0; --open) {
        costs.clear();
        lesson_cost_evaluate(model, {.lesson = lesson.id, .double_mode = DoubleMode::coupled},
                             costs);
        const PeriodIndex period = costs.cheapest();
        // Gives up on the lesson, not just on this round. With three periods open and a second one
        // costing 1300, one is placed and the rest stay open.
        if (costs[period].cost > fill_in_limit)
            return;
        if (trace_within(model, trace_settings::level, '1'))
            trace_message_show(model, optimiser_msg::trace_hour_filled_in,
                               {.lesson = lesson.id, .period = period});
        lesson_place(model, lesson, period, {.counted = true});
    }
}

}  // namespace

void cheapest_placement_pass(const Run& run) {
    Model& model = run.model;
    // Does nothing when the run carries a request or a stop percentage is set.
    if (run.request || model.settings.stop_percentage != 0)
        return;
    const ScopedValue phase(model.run.phase, Phase::placing);
    CostArray costs(model.periods.size());
    for (LessonRecord& lesson : model.lessons)
        if (lesson.periods_to_place > 0 && !lesson.classes.empty())
            lesson_fill_in(model, lesson, costs);
}

void improvement_pass_run(const Run& run) {
    const DayWeightsInForce day_weights(run.model.weights);
    // Assigned without a scope, so the phase stays in force after the pass; `hour_move` changes it
    // to placing for each move.
    run.model.run.phase = Phase::exchanging;
    Improvement improvement(run);
    week_span_pass(run.model, [&](LessonRecord& lesson) { improvement.lesson_improve(lesson); });
}

}  // namespace kadro::engine
