#include "engine/diagnosis/coupling_analysis.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "engine/model/model.h"

namespace kadro::engine {
namespace {

template <class Id>
bool contains(const std::vector<Id>& ids, Id id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool share_class(const LessonRecord& first, const LessonRecord& second) {
    return std::ranges::find_first_of(first.classes, second.classes) != first.classes.end();
}

bool conflict(const LessonRecord& first, const LessonRecord& second) {
    return share_class(first, second) ||
           std::ranges::find_first_of(first.teachers, second.teachers) != first.teachers.end();
}

/// The order in which lessons join a chain: those that bind most come first.
enum class Tier { several_teachers, several_classes, plain };

Tier tier_of(const LessonRecord& lesson) {
    return lesson.teachers.size() > 1  ? Tier::several_teachers
           : lesson.classes.size() > 1 ? Tier::several_classes
                                       : Tier::plain;
}

/// A coupling, and behind it all lessons that conflict with it.
using Chain = std::vector<const LessonRecord*>;
/// Some members of a chain, by their places in it.
using Members = std::bitset<longest_conflict_chain>;

/// How far a backtrack may go: it removes members while more than `depth` are selected.
struct BacktrackLimits {
    int removals;
    int depth;
};

/// What lasts from one chain to the next.
struct Analysis {
    CouplingWatch& watch;
    std::vector<ConflictGroup> groups{};
    int best_total = 0;
    bool stopped = false;

    void tick() { stopped = stopped || !watch.goes_on(); }
};

/// A depth-first search for the members of one chain that all conflict with each other.
class ChainSearch {
public:
    ChainSearch(Analysis& analysis, const Chain& chain)
        : analysis_(analysis), groups_(analysis.groups), chain_(chain),
          recorded_threshold_(groups_.size() < most_conflict_groups ? 0 : groups_.back().total),
          threshold_(recorded_threshold_) {
        for (const LessonRecord* member : chain)
            conflicts_.push_back(
                members_where([&](const LessonRecord& other) { return conflict(*member, other); }));
        for (const TeacherId id : chain.front()->teachers)
            of_one_attendee_.push_back(members_where(
                [&](const LessonRecord& other) { return contains(other.teachers, id); }));
        for (const ClassId id : chain.front()->classes)
            of_one_attendee_.push_back(members_where(
                [&](const LessonRecord& other) { return contains(other.classes, id); }));
    }

    void run() {
        select(0);
        for (std::optional<std::size_t> next = 1; next && !analysis_.stopped; next = backtrack()) {
            selection_extend(*next);
            selection_offer();
        }
    }

private:
    static constexpr int backtracks_per_step = 30;
    /// The members by which a selection is recognised as a variant of a group already listed.
    static constexpr int head_size = 3;

    template <class Test>
    Members members_where(Test test) const {
        Members members;
        for (std::size_t place = 0; place < chain_.size(); ++place)
            members[place] = test(*chain_[place]);
        return members;
    }

    void select(std::size_t place) {
        selected_.set(place);
        ++count_;
        total_ += chain_[place]->periods;
    }

    void unselect(std::size_t place) {
        selected_.reset(place);
        --count_;
        total_ -= chain_[place]->periods;
    }

    bool selected_all_among(const Members& members) const { return (selected_ & ~members).none(); }

    bool selection_trivial() const {
        return std::ranges::any_of(of_one_attendee_, [this](const Members& members) {
            return selected_all_among(members);
        });
    }

    std::vector<LessonId> selected_lessons(std::size_t end) const {
        std::vector<LessonId> lessons;
        for (std::size_t place = 0; place < end; ++place)
            if (selected_[place])
                lessons.push_back(chain_[place]->id);
        return lessons;
    }

    void selection_extend(std::size_t first) {
        for (std::size_t place = first; place < chain_.size(); ++place)
            if (selected_all_among(conflicts_[place])) {
                select(place);
                own_group_find();
            }
    }

    /// A selection with the head of a listed group is to replace that group, if it does better.
    void own_group_find() {
        if (count_ != head_size)
            return;
        const std::vector<LessonId> head = selected_lessons(head_size);
        own_group_.reset();
        threshold_ = recorded_threshold_;
        for (std::size_t rank = 0; rank < groups_.size() && !own_group_; ++rank)
            if (std::ranges::mismatch(head, groups_[rank].members).in1 == head.end()) {
                own_group_ = rank;
                threshold_ = std::max(threshold_, groups_[rank].total);
            }
    }

    bool tells_nothing_new(const ConflictGroup& found, const ConflictGroup& listed) const {
        return (!own_group_ || found.members.size() == listed.members.size()) &&
               std::ranges::all_of(found.members,
                                   [&](LessonId id) { return contains(listed.members, id); });
    }

    void selection_offer() {
        if (total_ <= threshold_ || selection_trivial())
            return;
        ConflictGroup found{selected_lessons(chain_.size()), total_};
        std::size_t rank = 0;
        for (; rank < groups_.size() && groups_[rank].total >= total_; ++rank)
            if (tells_nothing_new(found, groups_[rank]))
                return;
        if (rank < most_conflict_groups)
            group_record(std::move(found), rank);
    }

    void group_record(ConflictGroup group, std::size_t rank) {
        const auto at = [this](std::size_t index) {
            return groups_.begin() + static_cast<std::ptrdiff_t>(index);
        };
        if (own_group_)  // its total is lower, so it stands at `rank` or below
            groups_.erase(at(*own_group_));
        groups_.insert(at(rank), std::move(group));
        if (groups_.size() > most_conflict_groups)
            groups_.pop_back();
        own_group_ = rank;
        recorded_threshold_ = threshold_ = total_;
        analysis_.best_total = std::max(analysis_.best_total, total_);
        analysis_.watch.groups_show(groups_);
    }

    /// The further a selection is from the best total, and the longer the search has taken, the
    /// more of it is given up at once.
    BacktrackLimits backtrack_limits() const {
        constexpr int trivial_shortfall = 4;
        constexpr std::array impatient_steps{30, 100, 500};
        int shortfall = selection_trivial() ? trivial_shortfall : analysis_.best_total - total_;
        if (shortfall < 1)
            return {.removals = 1, .depth = 4};
        const int steps = backtracks_ / backtracks_per_step;
        for (const int step : impatient_steps)
            shortfall += steps >= step ? 3 : 0;
        return {.removals = (3 + shortfall + count_ / 4) / 2,
                .depth = steps >= impatient_steps.back() ? 2 : 3};
    }

    /// The place at which the selection is to be extended anew; nothing when the search is over.
    std::optional<std::size_t> backtrack() {
        if (++backtracks_ % backtracks_per_step == 0)
            analysis_.tick();
        const BacktrackLimits limits = backtrack_limits();

        // Giving up a member is of use only when an unselected one behind it can take its turn.
        std::size_t place = chain_.size() - 1;
        int removals = 0;
        for (bool alternative_passed = false; place > 0; --place) {
            const bool pruning = removals <= limits.removals && count_ > limits.depth;
            if (!pruning && (alternative_passed || !selected_[place]))
                break;
            if (selected_[place]) {
                unselect(place);
                ++removals;
            } else {
                alternative_passed = true;
            }
        }
        while (!selected_[place])
            --place;
        if (place == 0)
            return std::nullopt;
        unselect(place);
        own_group_find();
        return place + 1;
    }

    Analysis& analysis_;
    std::vector<ConflictGroup>& groups_;
    const Chain& chain_;
    std::vector<Members> conflicts_;        ///< of each member
    std::vector<Members> of_one_attendee_;  ///< for each teacher and class of the coupling

    Members selected_;
    int count_ = 0;
    int total_ = 0;
    int backtracks_ = 0;

    std::optional<std::size_t> own_group_;  ///< the rank of the group that a better one replaces
    int recorded_threshold_;
    int threshold_;  ///< the total that a selection has to exceed
};

/// Empty when the chain grows too long to be searched.
Chain chain_build(const Model& model, const LessonRecord& start, Analysis& analysis) {
    Chain chain{&start};
    for (const Tier tier : {Tier::several_teachers, Tier::several_classes, Tier::plain}) {
        for (const LessonRecord& lesson : model.lessons)
            if (tier_of(lesson) == tier && lesson.id != start.id &&
                !lesson.has(LessonFlag::not_valid) && conflict(start, lesson)) {
                chain.push_back(&lesson);
                analysis.tick();
                if (chain.size() > longest_conflict_chain) {
                    analysis.watch.chain_show(start.id, given_up_chain_length);
                    return {};
                }
            }
        analysis.watch.chain_show(start.id, static_cast<int>(chain.size()));
    }
    return chain;
}

}  // namespace

std::vector<ConflictGroup> conflict_groups_find(const Model& model, CouplingWatch& watch) {
    Analysis analysis{watch};
    for (const LessonRecord& lesson : model.lessons) {
        if (analysis.stopped || tier_of(lesson) == Tier::plain || lesson.has(LessonFlag::not_valid))
            continue;
        if (const Chain chain = chain_build(model, lesson, analysis); chain.size() > 1)
            ChainSearch(analysis, chain).run();
    }
    return std::move(analysis.groups);
}

TeacherId binding_teacher(const Model& model, const ConflictGroup& group, LessonId member) {
    const LessonRecord& lesson = model[member];
    for (const TeacherId teacher : lesson.teachers)
        for (const LessonId id : group.members) {
            const LessonRecord& other = model[id];
            const auto also_shared = [&](TeacherId second) {
                return second != teacher && contains(other.teachers, second);
            };
            if (id != member && !share_class(lesson, other) &&
                std::ranges::none_of(lesson.teachers, also_shared))
                return teacher;
        }
    return {};
}

}  // namespace kadro::engine
