/*
 * Serves the wishes of teachers and classes for free days and half days. A wish whose slot is
 * empty is met by blocking the cells, and one whose slot holds lessons may move to a slot that is
 * cheaper to clear. Half of the elements have their turn in one call and the other half in the
 * next. The caller's `offset` runs on through all elements, so that their wishes spread over the
 * days. The cautious mode blocks nothing and moves a wish only to a slot that costs nothing to
 * clear.
 */
#include "engine/optimiser/free_days.h"

#include <algorithm>
#include <optional>

#include "engine/cost/cost_array.h"
#include "engine/grid/open_requests.h"

namespace kadro::engine {
namespace {

/// A day, or one half of it.
struct Slot {
    std::size_t day = 0;
    FreePart part = FreePart::whole_day;

    bool contains(const PeriodEntry& period) const {
        // For a half, the period's own flag must agree with the part: an afternoon slot takes the
        // periods whose `morning` is false.
        return part == FreePart::whole_day || period.morning == (part == FreePart::morning);
    }
};

class FreeDayWishes {
public:
    FreeDayWishes(const Model& model, Attendee& element, int& offset, bool cautious)
        : model_(model), element_(element), offset_(offset), cautious_(cautious) {}

    void distribute() {
        std::optional<Slot> unmet;
        const auto settle = [&](Slot slot, int lessons) {
            if (!(request_of(slot) & request::any_unwanted))
                return false;
            // A later unmet wish replaces an earlier one, so at most one wish moves in each call.
            if (lessons > 0 || holds_lesson(slot))
                unmet = slot;
            else if (!cautious_)
                keep_free(slot);
            return true;
        };
        for (std::size_t day = 0; day < model_.periods.days.size(); ++day) {
            const int morning = element_.days[day].morning_count();
            const int afternoon = element_.days[day].afternoon_count();
            // A wish for the whole day covers its halves, so these are looked at only if there is
            // none.
            if (!settle({day, FreePart::whole_day}, morning + afternoon)) {
                settle({day, FreePart::morning}, morning);
                settle({day, FreePart::afternoon}, afternoon);
            }
        }
        if (unmet)
            wish_move(*unmet);
    }

private:
    Request& request_of(Slot slot) const {
        DayBlock& day = element_.days[slot.day];
        return slot.part == FreePart::whole_day ? day.whole_day
                                                : day.half(slot.part == FreePart::morning);
    }

    std::span<const PeriodEntry> day_of(Slot slot) const {
        return model_.periods.day_of(model_.periods.days[slot.day].first);
    }

    /// The counts of a day that is one part put its afternoon lessons down to the morning.
    bool holds_lesson(Slot slot) const {
        const auto periods = day_of(slot);
        return std::any_of(periods.begin(), periods.end(), [&](const PeriodEntry& period) {
            return slot.contains(period) && !element_.cell(period.index).empty();
        });
    }

    void keep_free(Slot slot) const {
        request_of(slot) |= request::kept_free;
        for (const PeriodEntry& period : day_of(slot))
            if (slot.contains(period))
                element_.cell(period.index).flags.set(CellFlag::blocked);
    }

    bool has_other_request(Slot slot) const {
        const DayBlock& day = element_.days[slot.day];
        const Request all = slot.part == FreePart::whole_day
                                ? day.whole_day | day.morning | day.afternoon
                                : day.in_force(slot.part == FreePart::morning);
        return (all & ~(request::negative | request::kept_free)) != 0;
    }

    /// What it takes to move the lessons of the slot elsewhere.
    int freeing_cost(Slot slot) const {
        int periods = 0;
        int cost = 0;
        for (const PeriodEntry& period : day_of(slot)) {
            if (!slot.contains(period))
                continue;
            ++periods;
            // Lessons with priorities 3 and 0 cost 4 + 1 = 5; the 1 makes a lesson of priority 0
            // count too. A fixed lesson rules the slot out, whatever was added up before it.
            if (const TimetableCell& cell = element_.cell(period.index); !cell.empty())
                cost = cell.has(CellFlag::fixed) ? cost::forbidden
                                                 : cost + model_[cell.lesson].stored_priority() + 1;
        }
        // A part without periods would otherwise cost 0 and look like the best place.
        return periods == 0 || has_other_request(slot) ? cost::forbidden : cost;
    }

    int next_offset() {
        const int offset = offset_;
        // With five days a week the values run 1, 2, 3, 4 and then 1 again. The count moves on in
        // the cautious mode too, although 0 is returned there.
        offset_ = offset_ >= model_.periods.days_per_week - 1 ? 1 : offset_ + 1;
        return cautious_ ? 0 : offset;
    }

    void wish_move(Slot from) {
        std::optional<Slot> best;
        int lowest = 0;
        for (Slot slot{0, from.part}; slot.day < model_.periods.days.size(); ++slot.day) {
            const int cost = freeing_cost(slot);
            // With five equally cheap days and an offset of 1, the ranks 1, 2, 3, 4, 1 choose the
            // first day. The next search starts at 2 and chooses the fourth.
            const int rank = cost + next_offset();
            if (cost < (cautious_ ? 1 : cost::forbidden) && (!best || rank < lowest)) {
                best = slot;
                lowest = rank;
            }
        }
        if (!best)
            return;
        // The wish is only handed over here; blocking its new slot is left to a later call in
        // which the element has its turn.
        request_of(*best) |= request_of(from) & request::any_unwanted;
        request_of(from) &= static_cast<Request>(~request::any_unwanted);
    }

    const Model& model_;
    Attendee& element_;
    int& offset_;
    bool cautious_;
};

}  // namespace

void free_days_distribute(Model& model, int& offset, FreeDayMode mode) {
    // The parity of the count decides whether the first element has its turn, so two calls in a
    // row serve opposite halves.
    bool its_turn = ++model.run.free_day_distributions % 2 == 0;
    const auto visit = [&](Attendee& element, bool allowed) {
        // The exchange must stand first in the condition: the turn has to pass on even at elements
        // that are then left out, or the alternation would shift.
        if (std::exchange(its_turn, !its_turn) && allowed &&
            !element.has(ElementFlag::has_dated_lessons))
            FreeDayWishes(model, element, offset, mode == FreeDayMode::cautious).distribute();
    };
    for (TeacherRecord& teacher : model.teachers)
        visit(teacher, mode != FreeDayMode::classes_only);
    for (ClassRecord& school_class : model.classes)
        visit(school_class, true);
}

}  // namespace kadro::engine
