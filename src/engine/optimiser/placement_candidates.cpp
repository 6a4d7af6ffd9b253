/*
 * Decides how much of a lesson one round takes and keeps the round's candidates sorted by falling
 * priority. Lessons are inserted one by one; further members of a succession raise the entry
 * inserted last instead of getting their own. Grouping by weeks comes after all insertions,
 * because it loosens the strict order that insert() relies on.
 */
#include "engine/optimiser/placement_candidates.h"

#include <algorithm>

#include "engine/cost/trace.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

constexpr std::size_t max_candidates = 193;
constexpr int member_priority = 200;
constexpr int summable_priority = 15000;
constexpr int top_sequence_priority = 25000;
constexpr std::size_t regrouping_reach = 5;
/// A candidate moves up beside one of the same weeks past one whose priority it comes within a
/// 32nd of.
constexpr int regrouping_tolerance = 32;

BlockChoice all_blocks(const LessonRecord& lesson, int block_size) {
    const int open = lesson.periods_to_place;
    // The long block is due while fewer periods are placed than it has. Of 6 periods with a block
    // of 3, it is chosen at 6 open, but no longer at 3.
    if (block_size >= 3 && block_size <= open && block_size > lesson.periods - open)
        return {block_size, 1};
    // A lesson that asks for more doubles than it has periods wraps, and gets single periods.
    const int singles =
        static_cast<std::uint8_t>(lesson.periods - block_size - 2 * lesson.min_doubles);
    // With 5 periods and one double wanted, 3 are singles: at 5 open this gives one double, and at
    // 3 open the singles follow.
    if (open >= 2 && lesson.min_doubles > 0 && open > singles)
        return {2, std::min((open - singles + 1) / 2, open / 2)};
    return {1, open};
}

}  // namespace

BlockChoice blocks_choose(const Model& model, LessonRecord& lesson) {
    if (lesson.has(LessonFlag::many_doubles) && lesson.periods_to_place >= 2)
        lesson.min_doubles = lesson.max_doubles = (lesson.periods_to_place - 1) / 2;
    BlockChoice blocks = all_blocks(lesson, model.descriptor(lesson).block_size);
    if (!trace_has(model, trace_settings::blocks_in_one_round))
        blocks.count = (blocks.count + 1) / 2;
    return blocks;
}

void PlacementCandidates::insert(const PlacementCandidate& candidate) {
    const auto place = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return candidate.priority >= entry.priority;
    });
    entries_.insert(place, candidate);
    if (entries_.size() > max_candidates)
        entries_.pop_back();
    // Noted even if the lesson has just fallen off the full list; sequence_member_add then finds
    // no entry and leaves the list alone.
    inserted_last_ = candidate.lesson;
}

void PlacementCandidates::sequence_member_add(int priority) {
    auto start = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return entry.lesson == inserted_last_; });
    if (start == entries_.end())
        return;
    // Priorities of 3000 and 2500 make 5700. Once either exceeds 15000 the sum gives way to a
    // fixed top value.
    start->priority = std::max(start->priority, priority) > summable_priority
                          ? top_sequence_priority
                          : start->priority + priority + member_priority;
    for (; start != entries_.begin() && start->priority > start[-1].priority; --start)
        std::iter_swap(start, start - 1);
}

void PlacementCandidates::group_by_weeks(const Model& model) {
    const auto weeks = [&](std::size_t i) -> const WeekContext& {
        return model.descriptor(model[entries_[i].lesson]).weeks;
    };
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        // An entry of priority 3200 lets others of 3100 or more take its place; the entry itself
        // moves to where the other stood.
        const int lowest = entries_[i].priority - entries_[i].priority / regrouping_tolerance;
        const std::size_t end = std::min(i + 1 + regrouping_reach, entries_.size());
        for (std::size_t j = i + 1; j < end && weeks(i) != weeks(i - 1); ++j)
            if (entries_[j].priority >= lowest && weeks(j) == weeks(i - 1))
                std::swap(entries_[i], entries_[j]);
    }
}

}  // namespace kadro::engine
