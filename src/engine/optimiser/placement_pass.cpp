/*
 * Places lessons in rounds, the most urgent first. A round ranks the open lessons once, by what
 * their periods cost, and then goes down the list, working out the costs anew before it chooses a
 * period, since earlier placements have changed the grids. The costs lie in one shared array that
 * the cost methods fill and period_choose() reads, so nothing may refill it in between. Two counts
 * run side by side: the hours really placed, which go back to the caller, and the load against the
 * quota, which difficult lessons and class groups push up faster.
 */
#include "engine/optimiser/placement_pass.h"

#include "engine/cost/terms.h"
#include "engine/cost/trace.h"
#include "engine/grid/lunch.h"
#include "engine/grid/occupancy.h"
#include "engine/grid/placing.h"
#include "engine/grid/week_sync.h"
#include "engine/optimiser/difficulty.h"
#include "engine/optimiser/messages.h"

namespace kadro::engine {
namespace {

constexpr int sequence_start_priority = 2000;
/// A lesson's own priority, 1 high to 9 low, adds a step for each digit below this.
constexpr int priority_digit_step = 200;
constexpr int beyond_lowest_priority = 10;
constexpr int ties_per_later_period = 10;
constexpr int difficult_lesson_count = 20;
constexpr int sequence_cost_limit = 17000;
/// The placement has no period to move; its evaluations refer to the first of the week.
constexpr PeriodIndex nominal_reference = 0;

/// From this cost on a block is difficult.
constexpr int comfortable_limit(int length) {
    // Longer blocks are allowed more: 1700 for one or two periods, 2500 for three to five, 3500
    // beyond.
    return length > 5 ? 3500 : length > 2 ? 2500 : 1700;
}

/// Adds the costs of a lesson that begins `offset` periods after the one in `sum`.
void shifted_add(CostArray& sum, const CostArray& member, int offset) {
    for (PeriodIndex period = 0; period < sum.size(); ++period) {
        CostEntry& entry = sum[period];
        // With an offset of 2, period 3 takes on the member's cost at period 5. A start is
        // forbidden if the member would run past the last period, cannot lie there, or if the sum
        // so far is already too high.
        if (period + offset >= sum.size() || entry.cost > sequence_cost_limit ||
            member[period + offset].saturated())
            entry.forbid();
        else
            entry.set(std::min(entry.cost + member[period + offset].cost, cost::forbidden));
    }
}

}  // namespace

PlacementPass::PlacementPass(const Run& run)
    : run_(run), model_(run.model), ranking_(run), costs_(run.model.periods.size()) {}

int PlacementPass::placement_pass_run(int quota) {
    quota_ = quota;
    placed_ = counted_ = 0;
    // The run's variation sets the tie counter ahead, so that runs of a series part ways: from 3
    // the seventh tie takes the later period, from 0 the tenth.
    ties_ = run_.variation();
    reported_last_ = {};
    const bool traced = trace_within(model_, trace_settings::placement_level, '0');
    trace_message_show(model_,
                       traced ? optimiser_msg::trace_round_begins : optimiser_msg::round_begins,
                       {.numbers = {quota, run_.memory.placed_hours}});

    for (const PlacementCandidate& candidate : candidates_rank()) {
        // A difficult lesson can use up the quota without being placed. The round then goes on
        // until something is placed, because the caller takes 0 for the end of all rounds.
        if ((counted_ > quota && placed_ > 0) || model_.stopped)
            break;
        candidate_place(candidate);
    }
    return placed_;
}

PlacementCandidates PlacementPass::candidates_rank() {
    PlacementCandidates candidates;
    // Tables and difficulties are rebuilt for each set of weeks before its lessons are ranked, as
    // the priorities draw on them.
    const auto week_set_rank = [&](const LessonRecord&) {
        occupancy_tables_build(model_);
        lesson_difficulty_compute(model_);
        for (LessonRecord& lesson : model_.lessons)
            if (lesson.has(LessonFlag::valid_in_all_weeks) && has_its_turn(lesson))
                candidate_rank(lesson, candidates);
    };
    week_span_pass(model_, week_set_rank, WeekSpanCalls::each_representative);
    if (model_.weeks.varies())
        candidates.group_by_weeks(model_);
    return candidates;
}

bool PlacementPass::has_its_turn(const LessonRecord& lesson) {
    if (lesson.periods_to_place <= 0 ||
        lesson.has_any({LessonFlag::given_up, LessonFlag::fully_fixed}))
        return false;
    // Noted on the way, and only for lessons that still have periods to place: this is how the
    // caller learns that a second placement is worth running.
    second_placement_asked_ = second_placement_asked_ || lesson.classes.empty();
    return lesson.classes.empty() == model_.run.second_placement;
}

// A succession's start must be ranked before its further members with no other insertion between,
// since a member is credited to the entry inserted last.
void PlacementPass::candidate_rank(LessonRecord& lesson, PlacementCandidates& candidates) {
    model_.progress_show(optimiser_msg::seeking_priority, {.lesson = lesson.id});
    const BlockChoice blocks = blocks_choose(model_, lesson);
    const bool starts_sequence = lesson.has(LessonFlag::sequence_start);
    if (starts_sequence)
        sequence_costs_compute(lesson.id, PreviousTimetable::ignored);
    else
        block_costs_compute(lesson.id, blocks.length, PreviousTimetable::ignored, costs_);

    // Priority digit 1 adds 1800 and digit 9 adds 200; the start of a succession gets 2000 more.
    const int priority =
        ranking_.lesson_priority_compute(lesson, costs_, blocks.length) +
        (beyond_lowest_priority - model_.descriptor(lesson).priority) * priority_digit_step +
        (starts_sequence ? sequence_start_priority : 0);
    if (lesson.has(LessonFlag::sequence_member))
        candidates.sequence_member_add(priority);
    else
        candidates.insert({priority, lesson.id, blocks});
}

void PlacementPass::block_costs_compute(LessonId lesson, int length, PreviousTimetable previous,
                                        CostArray& costs) {
    placement_costs_compute(
        model_, {.lesson = lesson, .reference = nominal_reference, .block_length = length}, costs,
        previous);
}

/// The costs of a whole compulsory succession, by the period at which it begins.
void PlacementPass::sequence_costs_compute(LessonId start, PreviousTimetable previous) {
    // Grows by each member's periods and so is also the offset of the next: after a start of 2
    // periods and a member of 1, the third lesson is added with an offset of 3.
    int length = model_[start].periods_to_place;
    block_costs_compute(start, length, previous, costs_);
    CostArray member_costs(costs_.size());
    for (LessonId id = sequence_next(model_, start); id; id = sequence_next(model_, id))
        if (const int periods = model_[id].periods_to_place; periods > 0) {
            block_costs_compute(id, periods, previous, member_costs);
            shifted_add(costs_, member_costs, length);
            length += periods;
        }

    const Evaluation traced{.lesson = start, .reference = nominal_reference};
    trace_write(model_, traced, costs_, "FIXF");
    // The members were priced one by one, so the cost of the succession as a single long block is
    // added at the end, where a start is still possible.
    for (PeriodIndex first = 0; first < costs_.size(); ++first)
        if (CostEntry& entry = costs_[first]; !entry.saturated())
            entry.set(entry.cost + long_block_cost(model_, first, length));
    trace_write(model_, traced, costs_, "FIXF");
}

/// The cheapest period; of two that cost the same the earlier, but every tenth time the later.
PlacementPass::Choice PlacementPass::period_choose() {
    Choice best;
    for (PeriodIndex period = 0; period < costs_.size(); ++period) {
        const int cost = costs_[period].cost;
        if (cost < best.cost) {
            best = {period, cost};
        } else if (cost == best.cost && ++ties_ == ties_per_later_period) {
            ties_ = 0;
            best.period = period;
        }
    }
    return best;
}

void PlacementPass::candidate_place(const PlacementCandidate& candidate) {
    LessonRecord& lesson = model_[candidate.lesson];
    // Has to come before the costs, which are worked out for the weeks selected.
    lesson_weeks_select(model_, lesson);
    priority_ = candidate.priority;
    if (lesson.has(LessonFlag::sequence_start))
        sequence_place(lesson.id);
    else
        blocks_place(lesson, candidate.blocks);

    model_.progress_show(optimiser_msg::lesson_placed,
                         {.lesson = lesson.id, .school_class = lesson.first_class()});
    // Brought up to date after each candidate, so that the next one is priced with the new lunch
    // load.
    lunch_load_update(model_);
}

void PlacementPass::blocks_place(LessonRecord& lesson, BlockChoice blocks) {
    for (int block = 0; block < blocks.count; ++block) {
        // Repeated for each block, because the one before has taken its period.
        block_costs_compute(lesson.id, blocks.length, PreviousTimetable::preferred, costs_);
        block_place(lesson, period_choose(), blocks.length, blocks.length >= 3);
        // The other classes of a group are to join this period before the lesson takes another.
        if (lesson.has(LessonFlag::in_class_group) && blocks.length == 1 && counted_ >= quota_)
            return;
    }
}

void PlacementPass::sequence_place(LessonId start) {
    sequence_costs_compute(start, PreviousTimetable::preferred);
    Choice choice = period_choose();
    for (LessonId id = start; id; id = sequence_next(model_, id)) {
        // Read before placing, which uses up the open periods; the next member begins right after
        // this many.
        const int length = model_[id].periods_to_place;
        block_place(model_[id], choice, length, true);
        choice.period += length;
    }
}

void PlacementPass::block_place(LessonRecord& lesson, Choice choice, int length, bool fixed) {
    // Below the limit the block is placed without further question. From the limit on,
    // difficulty_accept() decides, and marks the lesson as it does so: a double at 1800 goes
    // there, one at 1600 does not.
    if (choice.cost < comfortable_limit(length) || difficulty_accept(lesson, choice.cost, fixed))
        for (int hour = 0; hour < length; ++hour)
            hour_place(lesson, choice.period + hour, choice.cost, fixed);
    // A lesson given up is left out of the ranking of later rounds. Longer blocks do not lead to
    // this, as their periods may still be placed singly.
    if (length == 1 && (lesson.periods_to_place == 0 || choice.cost >= cost::saturated))
        lesson.set(LessonFlag::given_up);
}

/// Marks the lesson for the later passes. Returns whether it is to be placed all the same.
bool PlacementPass::difficulty_accept(LessonRecord& lesson, int cost, bool fixed) {
    // Charged once per lesson, since the flag is set right after. It uses up the quota sooner, so
    // that the lessons left are ranked again before long.
    if (!lesson.has(LessonFlag::difficult))
        counted_ += difficult_lesson_count;
    lesson.set({LessonFlag::difficult, LessonFlag::immovable});
    // A block that is not fixed is placed without a report even at the saturation cost itself; a
    // fixed one is reported and must cost less than that.
    if (cost <= cost::saturated && !fixed)
        return true;

    // Several blocks of one lesson in a row give one report per round.
    if (std::exchange(reported_last_, lesson.id) != lesson.id)
        difficulty_report(lesson, cost);
    if (cost < cost::saturated)
        return true;
    lesson.set(LessonFlag::left_unplaced);
    return false;
}

void PlacementPass::difficulty_report(const LessonRecord& lesson, int cost) {
    if (cost <= cost::saturated) {
        model_.warn(optimiser_msg::lesson_difficult, {.lesson = lesson.id});
    } else if (!lesson.has(LessonFlag::left_unplaced)) {
        model_.warn(optimiser_msg::lesson_impossible, {.lesson = lesson.id});
        if (!std::exchange(run_.memory.impossible_lesson_shown, true))
            run_.host.impossible_lesson_show(model_, lesson.id);
    }
}

void PlacementPass::hour_place(LessonRecord& lesson, PeriodIndex period, int cost, bool fixed) {
    // Hours count once per class, and a lesson without classes counts as one. Two classes in a
    // class group place 2 hours but load the quota with 4.
    const int hours = std::max(static_cast<int>(lesson.classes.size()), 1);
    counted_ += lesson.has(LessonFlag::in_class_group) ? 2 * hours : hours;
    placed_ += hours;
    run_.memory.placed_hours += hours;
    if (trace_within(model_, trace_settings::placement_level, '1'))
        trace_message_show(model_, optimiser_msg::trace_hour_placed,
                           {.lesson = lesson.id,
                            .school_class = lesson.first_class(),
                            .period = period,
                            .numbers = {priority_, cost},
                            .letter_a = static_cast<char>('0' + ties_)});
    lesson_place(model_, lesson, period, {.fixed = fixed, .counted = true});
}

}  // namespace kadro::engine
