/*
 * Carries the lessons of some classes round the cycles of a candidate. At each period the lessons
 * there are taken out before the carried ones are put in, and the last ones carried land at the
 * first period. Placing can push a lesson of others aside; an exchange run then gives the
 * newcomers precedence, while other runs report a fault. The outcome is gathered over all cycles,
 * and the lunch load is updated once, after the last move.
 */
#include "engine/exchange/exchange_apply.h"

#include <algorithm>
#include <vector>

#include "engine/grid/lunch.h"
#include "engine/grid/placing.h"
#include "engine/grid/program_fault.h"

namespace kadro::engine {
namespace {

using Lessons = std::vector<LessonId>;

class ChainApply {
public:
    ChainApply(Model& model, std::span<const ClassId> classes, RunKind run_kind, bool doubles)
        : model_(model), classes_(classes), run_kind_(run_kind), doubles_(doubles) {}

    const ExchangeOutcome& outcome() const { return outcome_; }

    // For the cycle 2, 10, 20 the lessons of 2 go to 10, those of 10 to 20 and those of 20 to 2.
    void rotate(std::span<const PeriodIndex> cycle) {
        Lessons carried = take_out(cycle.front());
        for (const PeriodIndex period : cycle.subspan(1)) {
            if (period == no_period)
                break;
            // Has to come before the placing; afterwards the cells would show the newcomers, and
            // they would be carried on as well.
            Lessons next = take_out(period);
            put(carried, period);
            carried = std::move(next);
        }
        put(carried, cycle.front());
    }

private:
    void fault(std::string_view tag) { program_fault(model_, FaultSource::exchange, tag); }

    Lessons take_out(PeriodIndex period) {
        // The list is complete before the first lesson leaves, since unplacing changes the cells
        // it is read from.
        Lessons lessons = exchange_lessons_at(model_, classes_, period);
        for (const LessonId lesson : lessons) {
            lesson_unplace(model_, model_[lesson], period);
            if (!model_[lesson].has(LessonFlag::valid_in_all_weeks))
                outcome_.all_in_selected_weeks = false;
        }
        return lessons;
    }

    void put(const Lessons& lessons, PeriodIndex period) {
        bool collision = false;
        LessonId in_the_way;
        for (auto lesson = lessons.begin(); lesson != lessons.end(); ++lesson) {
            const PlaceResult result =
                lesson_place(model_, model_[*lesson], period, {.run_kind = run_kind_});
            collision = collision || result.collision;
            // A displaced lesson that was itself placed earlier in this loop is a newcomer too and
            // does not count as being in the way.
            if (!result.displaced || std::find(lessons.begin(), lesson, result.displaced) != lesson)
                continue;
            displacement_note(result.displaced, period);
            // Only the first lesson in the way is dealt with after the loop; later ones are just
            // noted.
            if (!in_the_way)
                in_the_way = result.displaced;
        }

        if (collision && run_kind_ != RunKind::reverse)
            fault("taus1 ");
        if (in_the_way && run_kind_ != RunKind::exchange)
            fault("taus2 ");
        else if (in_the_way)
            precedence_give(lessons, in_the_way, period);
    }

    // Keeps the first lesson and its earliest period: noted at 12 and then at 11, it stays with
    // 11. A second lesson is a fault for single periods but is passed over for double ones.
    void displacement_note(LessonId lesson, PeriodIndex period) {
        Displacement& noted = outcome_.displaced;
        if (!noted.lesson)
            noted = {lesson, period};
        else if (noted.lesson == lesson)
            noted.period = std::min(noted.period, period);
        else if (!doubles_)
            fault("taus3 ");
    }

    /// Places the newcomers before the lesson in their way, so that it is the one left wanting.
    void precedence_give(const Lessons& newcomers, LessonId in_the_way, PeriodIndex period) {
        if (!lesson_unplace(model_, model_[in_the_way], period))
            return;
        const Placement again{.run_kind = RunKind::again};
        // All newcomers have to be out before the first returns, because the order of placing
        // decides who gets what both sides want.
        for (const LessonId lesson : newcomers)
            lesson_unplace(model_, model_[lesson], period);
        for (const LessonId lesson : newcomers)
            lesson_place(model_, model_[lesson], period, again);
        lesson_place(model_, model_[in_the_way], period, again);
    }

    Model& model_;
    std::span<const ClassId> classes_;
    RunKind run_kind_;
    bool doubles_;
    ExchangeOutcome outcome_;
};

}  // namespace

std::vector<LessonId> exchange_lessons_at(const Model& model, std::span<const ClassId> classes,
                                          PeriodIndex period) {
    Lessons lessons;
    // A lesson shared by several classes is entered once, or it would be unplaced and placed again
    // for each of them.
    for (const ClassId id : classes)
        if (const LessonId lesson = model[id].cell(period).lesson;
            lesson && std::ranges::find(lessons, lesson) == lessons.end())
            lessons.push_back(lesson);
    return lessons;
}

ExchangeOutcome exchange_chain_apply(Model& model, std::span<const ClassId> classes,
                                     const ExchangeCandidate& candidate, RunKind run_kind) {
    if (!candidate)
        return {};
    ChainApply apply(model, classes, run_kind, candidate.form != ExchangeForm::single);
    const std::span periods(candidate.periods);
    // Each half holds a cycle of its own; a pair fills two of the three entries, and no_period
    // ends it.
    if (candidate.form == ExchangeForm::two_cycles) {
        apply.rotate(periods.first<3>());
        apply.rotate(periods.last<3>());
    } else {
        apply.rotate(periods);
    }
    lunch_load_update(model);
    return apply.outcome();
}

}  // namespace kadro::engine
