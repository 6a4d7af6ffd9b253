#include "engine/optimiser/priority.h"

#include <algorithm>

#include "engine/cost/trace.h"

namespace kadro::engine {
namespace {

constexpr int largest_priority = 32767;
constexpr int overflowing_priority = 30000;
constexpr int range_mark_priority = 800;
constexpr int joinable_cost = 1500;
/// The lesson record keeps an eighth of the first priority reckoned for it.
constexpr int stored_priority_divisor = 8;

// What the codes of the lesson add: rules of succession, buildings, a subject at the margins.
constexpr int succession_priority = 20;
constexpr int building_priority = 40;
constexpr int margin_priority = 20;

/// A lesson left unplaced in an earlier run rises, the more the nearer the top of that list; one
/// of the recent troubles rises by `recent_priority` less its place in that list.
constexpr int unplaced_priority = 400;
constexpr int unplaced_rank_step = 10;
constexpr int recent_priority = 50;

/// A band with fewer periods than the lesson needs weighs five times.
constexpr int short_band_factor = 5;

/// A class of a digit group whose level still lacks classes: a base and a share for each of them.
constexpr int digit_group_priority = 300;
constexpr int missing_class_priority = 30;

/// A class of a letter group; more when other classes of the group already hold periods that it
/// could join.
constexpr int letter_group_base = 400;
constexpr int joinable_group_bonus = 600;
constexpr int joinable_period_priority = 40;

/// The periods that cost at most `limit` are scarce in proportion to `weight`.
struct CostBand {
    int limit;
    int weight;
};
constexpr std::array<CostBand, 6> cost_bands{
    {{29, 5}, {60, 10}, {100, 20}, {200, 40}, {800, 200}, {cost::saturated, 500}}};

/// For a subject that needs all days of the week, all but one, all but two.
constexpr std::array spread_priorities{25, 8, 2};

int scarcity_priority(const LessonRecord& lesson, const CostArray& costs, int block_length) {
    int priority = 0;
    for (const CostBand band : cost_bands) {
        const auto periods = std::count_if(costs.begin(), costs.end(), [band](const auto& entry) {
            return entry.cost <= band.limit;
        });
        const int spare = static_cast<int>(periods) - lesson.periods_to_place - 1 + block_length;
        priority += spare < 0 ? short_band_factor * band.weight : band.weight / std::max(spare, 1);
    }
    return priority;
}

/// From 0; -1 for a lesson that the list lacks.
int place_in(const DifficultyLists::List& list, const LessonRecord& lesson) {
    const auto found = std::find(list.begin(), list.end(), lesson.number);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

int PriorityRanking::lesson_priority_compute(LessonRecord& lesson, const CostArray& costs,
                                             int block_length) {
    const int groups = class_groups_priority(lesson, costs);
    int priority = codes_priority(lesson) + earlier_trouble_priority(lesson) +
                   spread_priority(lesson) + scarcity_priority(lesson, costs, block_length) +
                   elements_priority(lesson) +
                   (lesson.has(LessonFlag::option_s) ? groups / 2 : groups);
    priority *= block_length;
    if (priority < 0 || priority > largest_priority)
        priority = overflowing_priority;

    if (lesson.stored_priority() == 0)
        lesson.priority_store(priority / stored_priority_divisor);
    return priority + range_mark_priority * (lesson.has(LessonFlag::class_in_range) +
                                             lesson.has(LessonFlag::subject_in_range));
}

int PriorityRanking::codes_priority(const LessonRecord& lesson) const {
    const LessonDescriptor& descriptor = model_.descriptor(lesson);
    const bool at_margin =
        lesson.has_any({LessonFlag::optional_subject, LessonFlag::marginal_subject});
    return (descriptor.class_succession ? succession_priority : 0) +
           (descriptor.teacher_succession ? succession_priority : 0) +
           (descriptor.building ? building_priority : 0) + (at_margin ? margin_priority : 0);
}

int PriorityRanking::earlier_trouble_priority(const LessonRecord& lesson) const {
    const bool flat = trace_has(model_, trace_settings::flat_earlier_trouble);
    int priority = 0;
    if (const int place = place_in(lists_.unplaced, lesson); place >= 0)
        priority += flat ? unplaced_priority : unplaced_priority - unplaced_rank_step * place;
    if (const int place = place_in(lists_.recent, lesson); place >= 0 && !flat)
        priority += recent_priority - place;
    return priority;
}

int PriorityRanking::spread_priority(const LessonRecord& lesson) const {
    if (lesson.has_any({LessonFlag::many_doubles, LessonFlag::twice_a_day}) ||
        trace_has(model_, trace_settings::priority_without_spread))
        return 0;
    int periods = 0;
    for (const ClassSubjectItemId id : lesson.items) {
        if (model_[model_[id].subject].has(ElementFlag::twice_a_day))
            return 0;
        periods = std::max(periods, model_[id].periods);
    }
    const auto free_days =
        static_cast<std::size_t>(std::max(model_.periods.days_per_week - periods, 0));
    return free_days < spread_priorities.size() ? spread_priorities[free_days] : 0;
}

int PriorityRanking::elements_priority(const LessonRecord& lesson) const {
    int sum = 0;
    for_each_element(lesson, [&](ElementRef ref) {
        if (const GridElement* element = model_.grid_element(ref))
            sum += element->difficulty;
    });
    return sum;
}

int PriorityRanking::class_groups_priority(LessonRecord& lesson, const CostArray& costs) {
    int priority = 0;
    for (const ClassId id : lesson.classes) {
        const ClassRecord& school_class = model_[id];
        if (!school_class.class_group)
            continue;
        const ClassGroupItem& group = model_.class_groups[school_class.class_group];
        if (!is_digit_group(school_class.group_code)) {
            priority += letter_group_priority(lesson, group, costs);
            continue;
        }
        const auto digit = static_cast<std::size_t>(school_class.group_code);
        if (const int missing = group.levels[digit] - group.counters[digit]; missing > 0)
            priority = std::max(priority, digit_group_priority + missing_class_priority * missing);
    }
    return priority;
}

/// For one class of the lesson. What the first class of a group adds, the last takes back: a
/// lesson of the whole group needs no partner.
int PriorityRanking::letter_group_priority(LessonRecord& lesson, const ClassGroupItem& group,
                                           const CostArray& costs) {
    GroupClaim& claim = group_claims_[group.id.index()];
    int change = 0;
    if (claim.lesson != lesson.id) {
        int joinable = 0;
        for (PeriodIndex period = 0; period < costs.size(); ++period)
            joinable += group.at(period).used() && costs[period].cost <= joinable_cost;
        const int value =
            letter_group_base +
            (joinable > 0 ? joinable_group_bonus + joinable_period_priority * joinable : 0);
        claim = {.lesson = lesson.id, .value = lesson.classes.size() <= 1 ? value / 2 : value};
        lesson.set(LessonFlag::in_class_group);
        change = claim.value;
    }
    return ++claim.classes == group.classes ? change - claim.value : change;
}

}  // namespace kadro::engine
