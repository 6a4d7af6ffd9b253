// How urgent it is to place a lesson: the hardest go first.
#pragma once

#include <vector>

#include "engine/cost/cost_array.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {

class PriorityRanking {
public:
    explicit PriorityRanking(const Run& run)
        : model_(run.model), lists_(run.memory.difficulty_lists),
          group_claims_(run.model.class_groups.size()) {}

    /// `costs` are those of the lesson's next block. The first result for a lesson also becomes
    /// its stored priority.
    int lesson_priority_compute(LessonRecord& lesson, const CostArray& costs, int block_length);

private:
    /// The lesson that was last ranked for a letter group.
    struct GroupClaim {
        LessonId lesson{};
        int classes = 0;
        int value = 0;
    };

    int codes_priority(const LessonRecord& lesson) const;
    int earlier_trouble_priority(const LessonRecord& lesson) const;
    int spread_priority(const LessonRecord& lesson) const;
    int elements_priority(const LessonRecord& lesson) const;
    int class_groups_priority(LessonRecord& lesson, const CostArray& costs);
    int letter_group_priority(LessonRecord& lesson, const ClassGroupItem& group,
                              const CostArray& costs);

    Model& model_;
    const DifficultyLists& lists_;
    std::vector<GroupClaim> group_claims_;
};

}  // namespace kadro::engine
