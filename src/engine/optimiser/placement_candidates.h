// The lessons that a placement round may place, the most urgent first.
#pragma once

#include <vector>

#include "engine/model/ids.h"

namespace kadro::engine {

struct LessonRecord;
struct Model;

/// So many blocks of so many consecutive periods.
struct BlockChoice {
    int length = 1;
    int count = 0;

    friend bool operator==(BlockChoice, BlockChoice) = default;
};

/// What a round is to place of the lesson: its long block, else its double periods, else single
/// periods, and of these at most half. Option C changes the lesson's double periods on the way.
BlockChoice blocks_choose(const Model& model, LessonRecord& lesson);

struct PlacementCandidate {
    int priority = 0;
    LessonId lesson{};
    BlockChoice blocks{};
};

class PlacementCandidates {
public:
    /// Goes before those of equal priority. The least urgent falls off a full list.
    void insert(const PlacementCandidate& candidate);
    /// A further lesson of the compulsory succession that was inserted last makes it more urgent.
    void sequence_member_add(int priority);
    /// Lets lessons of about the same priority follow each other when they have the same weeks,
    /// which spares rebuilding the grids.
    void group_by_weeks(const Model& model);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<PlacementCandidate> entries_;
    LessonId inserted_last_{};
};

}  // namespace kadro::engine
