// Whether a lesson that is in the way can be got out of it, and at what cost.
#include "engine/cost/terms.h"

namespace kadro::engine {
namespace {

// Goes with the verdict that the occupant stays. It lies below saturation, whereas outside the
// placing phase the same verdict is forbidden.
constexpr int staying_price_while_placing = 2000;
constexpr int split_double_cost = 256;

// The lesson must have a class, as front() of an empty list is undefined. lesson_move_cost turns
// away occupants without one before it comes here.
const TimetableCell& first_class_cell(const Model& model, const LessonRecord& lesson,
                                      PeriodIndex period) {
    return model[lesson.classes.front()].cell(period);
}

/// While a double period moves to `period` and the one beside it. Returns false when the occupant
/// cannot give way.
bool displace_for_double(const Model& model, const LessonRecord& occupant, PeriodIndex period,
                         bool twin_follows, CostArray& costs) {
    const PeriodIndex twin = period + (twin_follows ? 1 : -1);
    const std::uint8_t offset_double =
        twin_follows ? class_mark::double_second : class_mark::double_first;
    // The bounds must be tested before twin is used as an index. If periods 3 and 4 are wanted and
    // the occupant has a double period at 2 and 3, its cell at 3 is marked as a second half, and
    // moving it would tear that double apart.
    if (twin < 0 || twin >= costs.size() ||
        first_class_cell(model, occupant, period).has_mark(offset_double) ||
        (costs[twin].displaced && costs[twin].displaced != occupant.id))
        return false;

    const TimetableCell& twin_cell = first_class_cell(model, occupant, twin);
    // The occupant has no double period across the two places, so its one period can give way
    // alone.
    if (!twin_cell.has_mark(class_mark::in_double)) {
        costs[period].flags.set(CostFlag::displaces);
        return true;
    }
    if (twin_cell.lesson != occupant.id || !costs[period].in_double())
        return false;
    // The pair is valued once, at `period`, so the twin is closed to keep it from being chosen
    // separately. For periods 3 and 4, entry 3 ends with both flags and entry 4 with
    // displaces_double alone.
    costs[twin].displaced = occupant.id;
    costs[twin].forbid();
    costs[std::min(period, twin)].flags.set({CostFlag::displaces, CostFlag::displaces_double});
    costs[std::max(period, twin)].flags.set(CostFlag::displaces_double);
    costs[std::max(period, twin)].flags.clear(CostFlag::displaces);
    return true;
}

}  // namespace

bool period_admissible_test(const Model& model, const LessonRecord& lesson, PeriodIndex period,
                            std::span<const ClassId> classes) {
    // Without this test a lesson that has no classes would pass, because all_of is true for an
    // empty range.
    if (lesson.classes.empty() || lesson.has(LessonFlag::valid_in_some_weeks))
        return false;
    return std::all_of(lesson.classes.begin(), lesson.classes.end(), [&](ClassId id) {
        return std::find(classes.begin(), classes.end(), id) != classes.end() &&
               !(model.weeks.varies() && model[id].cell(period).has(CellFlag::several));
    });
}

MoveCost lesson_move_cost(const Model& model, const Evaluation& evaluation,
                          const LessonRecord& occupant, PeriodIndex period, CostArray& costs) {
    const MoveCost stays{MoveVerdict::stays,
                         placing(model) ? staying_price_while_placing : cost::forbidden};
    const std::size_t classes = model[evaluation.lesson].classes.size();
    if (classes == 0)
        return stays;
    if (period_admissible_test(model, occupant, period, evaluation.exchange_classes))
        return {};
    if (evaluation.run_kind != RunKind::exchange || occupant.classes.empty() ||
        occupant.classes.size() > classes || occupant.has(LessonFlag::immovable))
        return stays;
    // The same occupant can be met again through another class or a room, and is then not charged
    // a second time. A different one is refused, as an entry has space for one displaced lesson.
    if (costs[period].displaced)
        return costs[period].displaced == occupant.id ? MoveCost{} : stays;

    int cost = occupant.stored_priority();
    const bool with_twin = evaluation.double_mode == DoubleMode::with_twin;
    // With a twin the reference must be a real period, because it serves as an index here.
    if (with_twin && costs[evaluation.reference].in_double()) {
        const bool twin_follows = costs[evaluation.reference].flags.has(CostFlag::double_first);
        if (!displace_for_double(model, occupant, period, twin_follows, costs))
            return stays;
    } else {
        // A single period may split the occupant's double at a price: a stored priority of 40
        // becomes 296. A lesson moving with its twin may not.
        if (first_class_cell(model, occupant, period).has_mark(class_mark::in_double)) {
            if (with_twin)
                return stays;
            cost += split_double_cost;
        }
        costs[period].flags.set(CostFlag::displaces);
    }
    costs[period].displaced = occupant.id;
    return {MoveVerdict::displaced, cost};
}

}  // namespace kadro::engine
