// One placement round: ranks the lessons that are still open, and places the most urgent.
#pragma once

#include "engine/cost/evaluation.h"
#include "engine/optimiser/placement_candidates.h"
#include "engine/optimiser/priority.h"

namespace kadro::engine {

class PlacementPass {
public:
    explicit PlacementPass(const Run& run);

    /// Places about `quota` periods, each counted once per class. Returns how many they were.
    int placement_pass_run(int quota);

    /// Lessons without classes were passed over; they are placed after the exchanges.
    bool second_placement_asked() const { return second_placement_asked_; }

private:
    struct Choice {
        PeriodIndex period = no_period;
        int cost = cost::forbidden;
    };

    PlacementCandidates candidates_rank();
    bool has_its_turn(const LessonRecord& lesson);
    void candidate_rank(LessonRecord& lesson, PlacementCandidates& candidates);

    void block_costs_compute(LessonId lesson, int length, PreviousTimetable previous,
                             CostArray& costs);
    void sequence_costs_compute(LessonId start, PreviousTimetable previous);
    Choice period_choose();

    void candidate_place(const PlacementCandidate& candidate);
    void blocks_place(LessonRecord& lesson, BlockChoice blocks);
    void sequence_place(LessonId start);
    void block_place(LessonRecord& lesson, Choice choice, int length, bool fixed);
    bool difficulty_accept(LessonRecord& lesson, int cost, bool fixed);
    void difficulty_report(const LessonRecord& lesson, int cost);
    void hour_place(LessonRecord& lesson, PeriodIndex period, int cost, bool fixed);

    const Run& run_;
    Model& model_;
    PriorityRanking ranking_;
    CostArray costs_;
    bool second_placement_asked_ = false;

    // Of the round under way.
    int quota_ = 0;
    int placed_ = 0;
    int counted_ = 0;  ///< against the quota: what was placed, and more for what was hard
    int ties_ = 0;
    int priority_ = 0;  ///< of the candidate being placed
    LessonId reported_last_{};
};

}  // namespace kadro::engine
