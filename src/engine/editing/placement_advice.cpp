#include "engine/editing/placement_advice.h"

#include "engine/cost/evaluation.h"
#include "engine/grid/class_subjects.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {
namespace {

/// A period is good when it costs less than this; a lesson of more classes and teachers is
/// allowed more.
constexpr int few_attendees_limit = 300;
constexpr int several_attendees_limit = 500;
constexpr int many_attendees_limit = 700;
constexpr std::size_t several_attendees = 5;
constexpr std::size_t many_attendees = 7;

int block_length_of(const Model& model, const LessonRecord& lesson) {
    const int beyond_block = lesson.periods - model.descriptor(lesson).block_size;
    if (beyond_block == 0 && lesson.periods > 0)
        return lesson.periods;
    const bool all_doubles = beyond_block > 0 && beyond_block <= 2 * lesson.max_doubles;
    return all_doubles ? 2 : 1;
}

int good_cost_limit(const LessonRecord& lesson) {
    const std::size_t attendees = lesson.classes.size() + lesson.teachers.size();
    return attendees >= many_attendees      ? many_attendees_limit
           : attendees >= several_attendees ? several_attendees_limit
                                            : few_attendees_limit;
}

}  // namespace

std::vector<bool> good_periods_find(Model& model, const LessonRecord& lesson) {
    CostArray costs(model.periods.size());
    {
        // The advice weighs a period as the placing sweep does, whatever the run left.
        const ScopedValue placing(model.run.phase, Phase::placing);
        placement_costs_compute(
            model,
            {.lesson = lesson.id,
             .reference = lesson.placed().empty() ? 0 : lesson.placed()[0].period,
             .block_length = block_length_of(model, lesson),
             .purpose = Purpose::interactive},
            costs);
    }

    // The costs weigh a double period that a subject does not allow less than the diagnosis
    // does, which names it a fault.
    std::vector<bool> good;
    for (PeriodIndex period = 0; period < costs.size(); ++period)
        good.push_back(costs[period].cost < good_cost_limit(lesson) &&
                       !unwanted_double_find(model, lesson, period));
    return good;
}

}  // namespace kadro::engine
