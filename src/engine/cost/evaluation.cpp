/*
 * Sums up what a lesson costs at each period by letting one group of terms after another add to
 * the same CostArray. The periods it already holds are closed first, then follow its own requests,
 * its classes, teachers, subjects and rooms. The order matters, because the class terms leave
 * double marks in the entries that the subject and room terms read. hour_cost_at narrows this to a
 * single period, while placement_costs_compute values the whole week.
 */
#include "engine/cost/evaluation.h"

#include "engine/cost/terms.h"
#include "engine/cost/trace.h"

namespace kadro::engine {
namespace {

// Well below cost::saturated, so that a closed period remains a possible, if dear, choice when the
// evaluation is not strict.
constexpr int forbidden_request_price = 2000;

// While placing, a further period is sought, so each one held is closed. In a move the reference
// stays open, since hour_cost_at asks for the cost at that very period.
void held_periods_close(const Model& model, const Evaluation& evaluation, CostArray& costs) {
    for (const PositionEntry& position : model[evaluation.lesson].placed())
        if (placing(model) || position.period != evaluation.reference)
            costs[position.period].forbid();
}

/// The options 1, 9 and 5 draw a lesson to the start, the end or the middle of the week.
int weekday_drift(const Model& model, const LessonRecord& lesson, int day_index) {
    // With five days and gwzu at 10 the step is 20: a mid-week lesson pays 40 on the first day, 20
    // on the second and 0 on the third.
    const int step = 2 * model.weights.gwzu;
    const int days_after = static_cast<int>(model.periods.days.size()) - 1 - day_index;
    if (lesson.has(LessonFlag::mid_week))
        return step * std::max(2 - std::min(day_index, days_after), 0);
    if (lesson.has(LessonFlag::early_in_week))
        return step * day_index;
    if (lesson.has(LessonFlag::late_in_week))
        return step * days_after;
    return 0;
}

void lesson_time_request_costs(const Model& model, const Evaluation& evaluation, CostArray& costs) {
    const LessonRecord& lesson = model[evaluation.lesson];
    const bool strict =
        model.run.phase > Phase::placing || evaluation.purpose == Purpose::improvement;
    for (const GridDay& day : model.periods.days) {
        const int drift = weekday_drift(model, lesson, model.periods[day.first].day_index);
        for (PeriodIndex period = day.first; period <= day.last; ++period) {
            CostEntry& entry = costs[period];
            const Request wish = lesson.requests[static_cast<std::size_t>(period)];
            const bool closed = (wish & request::closed) != 0;
            // A saturated entry is reset instead of added to, so that no wish can pull it back
            // under the limit.
            if (entry.saturated() || (closed && strict))
                entry.forbid();
            else if (closed)
                entry.set(entry.cost + drift + forbidden_request_price);
            else
                entry.set(entry.cost + drift + request_steps(wish) * model.weights.gwzu);
        }
    }
}

}  // namespace

void lesson_cost_evaluate(Model& model, const Evaluation& evaluation, CostArray& costs) {
    const LessonRecord& lesson = model[evaluation.lesson];
    held_periods_close(model, evaluation, costs);
    if (!lesson.has(LessonFlag::soft_requests) || model.run.first_placement)
        lesson_time_request_costs(model, evaluation, costs);
    trace_write(model, evaluation, costs, trace_msg::evaluation_begins);

    for (const ClassId id : lesson.classes)
        class_period_costs(model, evaluation, model[id], costs);
    for (const TeacherId id : lesson.teachers)
        teacher_period_costs(model, evaluation, model[id], costs);
    for (const ClassSubjectItemId id : lesson.items)
        class_subject_costs(model, evaluation, model[id], costs);
    if (!lesson.rooms.empty())
        lesson_room_costs_evaluate(model, evaluation, costs);
}

int hour_cost_at(Model& model, const Evaluation& evaluation, CostArray& scratch) {
    scratch.open_only(evaluation.reference);
    lesson_cost_evaluate(model, evaluation, scratch);
    return scratch[evaluation.reference].cost;
}

void placement_costs_compute(Model& model, const Evaluation& evaluation, CostArray& costs,
                             PreviousTimetable previous) {
    costs.clear();
    lesson_cost_evaluate(model, evaluation, costs);
    if (previous == PreviousTimetable::preferred)
        previous_timetable_bonus(model, evaluation, costs);
    // Comes last, so that the entries it works on already hold the other terms and the bonus.
    block_lesson_costs(model, evaluation, costs);
}

}  // namespace kadro::engine
