// The terms that only a first placement pays: blocks, teams, and the needs of other lessons.
#include <limits>

#include "engine/cost/terms.h"
#include "engine/cost/trace.h"

namespace kadro::engine {
namespace {

constexpr int unreached = std::numeric_limits<int>::max();
/// The thresholds come down a balance at a time until enough periods reach them, mornings among
/// them; while few do, the very busiest come down with them.
constexpr int enough_periods = 10;
constexpr int enough_mornings = 5;
constexpr int few_periods = 5;
constexpr int few_mornings = 2;

/// The teacher balances from which on a period is among the very busiest, and the busiest.
struct LoadThresholds {
    int highest = unreached;
    int high = unreached;
};

// Takes the distinct balances from the top down. With 9 in four periods (two mornings), 7 in four
// more (two mornings) and 5 in six more (three mornings), 9 sets both thresholds and 7 lowers only
// high, since eight periods are no longer few; 5 then gathers 14 periods, so the result is highest
// 9 and high 7. The level that gathers enough is not taken itself: if the top balance already
// does, both stay unreached and no period pays.
LoadThresholds load_thresholds(const TimeGrid& grid) {
    LoadThresholds thresholds;
    for (;;) {
        int load = std::numeric_limits<int>::min();
        for (const PeriodEntry& period : grid)
            if (period.teacher_balance < thresholds.high)
                load = std::max(load, period.teacher_balance);
        int periods = 0;
        int mornings = 0;
        for (const PeriodEntry& period : grid)
            if (period.teacher_balance >= load) {
                ++periods;
                mornings += period.morning;
            }
        if (periods >= enough_periods && mornings >= enough_mornings)
            return thresholds;
        if (periods <= few_periods && mornings <= few_mornings)
            thresholds.highest = load;
        thresholds.high = load;
        // Ends the loop on a grid that can never gather enough, once its lowest balance is taken.
        if (periods == grid.size())
            return thresholds;
    }
}

/// A lesson with more teachers than classes avoids the periods that are short of teachers.
void team_costs_add(const Model& model, const LessonRecord& lesson, CostArray& costs) {
    if (lesson.teachers.size() <= lesson.classes.size())
        return;
    // Three teachers for one class make a step of 4: a period at high costs 4 more, one at highest
    // 8, as it passes both thresholds.
    const int step = 2 * static_cast<int>(lesson.teachers.size() - lesson.classes.size());
    const LoadThresholds thresholds = load_thresholds(model.periods);
    for (const PeriodEntry& period : model.periods) {
        const int steps = (period.teacher_balance >= thresholds.high) +
                          (period.teacher_balance >= thresholds.highest);
        costs[period.index].set(costs[period.index].cost + steps * step);
    }
}

// Starting on an even number costs gwd135, so pairs 1-2, 3-4 and 5-6 are preferred. spans_breaks
// excuses a break between the two periods, but not the end of a half-day.
int double_period_cost(const Model& model, const LessonRecord& lesson, const PeriodEntry& first) {
    const bool torn =
        first.last_of_half_day || (!first.joins_next && !lesson.has(LessonFlag::spans_breaks));
    return (torn ? model.weights.gwblock : 0) +
           (first.number_in_day % 2 == 0 ? model.weights.gwd135 : 0);
}

int block_shape_cost(const Model& model, const LessonRecord& lesson, PeriodIndex first,
                     int length) {
    if (length == 1 || lesson.has_any({LessonFlag::sequence_start, LessonFlag::sequence_member}))
        return 0;
    return length == 2 ? double_period_cost(model, lesson, model.periods[first])
                       : long_block_cost(model, first, length);
}

/// How much the lessons still to be placed need the period; one that few can use is a bargain.
int occupancy_cost(const GridElement& element, PeriodIndex period) {
    // The bonus shrinks as demand grows, at demand 2 to about half that at demand 1; zero demand
    // gets none, which also keeps the division valid.
    const Occupancy& occupancy = element.occupancy[static_cast<std::size_t>(period)];
    return occupancy.pressure() -
           (occupancy.demand > 0 ? Occupancy::bargain / occupancy.demand : 0);
}

int occupancy_cost(const Model& model, const LessonRecord& lesson, PeriodIndex period) {
    int cost = 0;
    for (const ClassId id : lesson.classes)
        cost += occupancy_cost(model[id], period);
    for (const TeacherId id : lesson.teachers)
        cost += occupancy_cost(model[id], period);
    for (const RoomSlot& slot : lesson.rooms)
        if (slot.room)
            cost += std::min(occupancy_cost(model[slot.room], period),
                             model[slot.room].occupancy_weight / 2);
    return cost;
}

/// The entries after `first` still hold the costs of single periods.
int block_cost(const Model& model, const LessonRecord& lesson, PeriodIndex first, int length,
               const CostArray& costs) {
    const auto day = static_cast<std::size_t>(model.periods[first].day_index);
    // The day's rank and the occupancy of the first period count once per block; the single-period
    // costs are summed over its length.
    int cost = costs[first].cost + model.run.day_usage.rank[day];
    if (first + length > costs.size() || cost > cost::saturated)
        return cost::forbidden;
    // Has to follow the range check above, since the shape of a long block looks up its last
    // period in the grid.
    cost += block_shape_cost(model, lesson, first, length);
    for (PeriodIndex period = first + 1; period < first + length; ++period) {
        cost += costs[period].cost;
        if (costs[period].saturated() || cost > cost::saturated)
            return cost::forbidden;
    }
    return cost + occupancy_cost(model, lesson, first);
}

}  // namespace

// A block longer than either half-day may run over midday without counting as torn, and only the
// ends of the day are its margins. With half-days of 6 and 4 periods, a block of 5 pays gwblock
// for crossing midday, one of 8 only for crossing into another day.
int long_block_cost(const Model& model, PeriodIndex first, int length) {
    const TimeGrid& grid = model.periods;
    const PeriodEntry& start = grid[first];
    const PeriodEntry& end = grid[first + length - 1];
    const bool fits_half_day = length <= std::max(grid.morning_periods, grid.afternoon_periods);
    const bool at_margin = start.first_of_day || end.last_of_day ||
                           (fits_half_day && (start.first_of_half_day || end.last_of_half_day));
    const bool torn = fits_half_day
                          ? start.half_day != end.half_day
                          : start.day_index != end.day_index && length <= grid.periods_per_day;
    return (at_margin ? 0 : model.weights.gwblorn) + (torn ? model.weights.gwblock : 0);
}

void block_lesson_costs(Model& model, const Evaluation& evaluation, CostArray& costs) {
    const LessonRecord& lesson = model[evaluation.lesson];
    team_costs_add(model, lesson, costs);
    // Must ascend: results overwrite costs in place, and a start reads its own entry and later
    // ones. Length 3 at period 4 sums entries 4, 5 and 6, none of them replaced yet.
    for (PeriodIndex first = 0; first < costs.size(); ++first)
        costs[first].set_saturating(
            block_cost(model, lesson, first, evaluation.block_length, costs));
    trace_write(model, evaluation, costs, "BWSZ");
}

void previous_timetable_bonus(Model& model, const Evaluation& evaluation, CostArray& costs) {
    // Saturated entries are skipped so that the bonus cannot bring a ruled-out period back; a
    // period stored twice gets it twice.
    for (const StoredPosition& stored : model[evaluation.lesson].stored_positions)
        if (CostEntry& entry = costs[stored.period]; !entry.saturated())
            entry.set(entry.cost - model.weights.gwaehnl);
    trace_write(model, evaluation, costs, "BWVR");
}

}  // namespace kadro::engine
