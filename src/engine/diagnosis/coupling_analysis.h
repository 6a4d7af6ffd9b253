// Finds groups of lessons of which no two can lie at one period, because each pair shares a class
// or a teacher. Such a group needs as many different periods as its lessons have together.
#pragma once

#include <span>
#include <vector>

#include "engine/model/ids.h"

namespace kadro::engine {

struct Model;

struct ConflictGroup {
    std::vector<LessonId> members;  ///< first the coupling around which it was found
    int total = 0;                  ///< of their periods
};

inline constexpr std::size_t most_conflict_groups = 15;
/// A coupling that conflicts with more lessons than this, itself included, is not searched.
inline constexpr int longest_conflict_chain = 75;
/// The length shown for a chain that grew too long.
inline constexpr int given_up_chain_length = 99;

/// Follows an analysis. The defaults let it run unwatched to its end.
class CouplingWatch {
public:
    virtual ~CouplingWatch() = default;

    /// Called at every small step; false ends the analysis with the groups found so far.
    virtual bool goes_on() { return true; }
    /// So many lessons are known by now to conflict with the coupling `start`.
    virtual void chain_show(LessonId /*start*/, int /*length*/) {}
    virtual void groups_show(std::span<const ConflictGroup> /*groups*/) {}
};

/// The groups of the selected weeks with the most periods, in descending order. The lessons of one
/// class or one teacher are left out: they tell nothing new. The search prunes harder the longer it
/// takes, so it may miss a group.
std::vector<ConflictGroup> conflict_groups_find(const Model& model, CouplingWatch& watch);

/// The first teacher without whom `member` would drop out of the group, or none.
TeacherId binding_teacher(const Model& model, const ConflictGroup& group, LessonId member);

}  // namespace kadro::engine
