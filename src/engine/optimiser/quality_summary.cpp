/*
 * Values a timetable by collecting the costs of its placed periods and of the open periods of the
 * classes, and turning them into points of which fewer are better. One pass values the lessons
 * week set by week set; the classes follow, and both feed one counter and one summary. The week
 * selection is put back at the end, and the lunch load is then counted again for it. Separate
 * functions count the periods that lack a room and fold the unplaced periods, gaps and unmet
 * requests into the points by which runs are compared.
 */
#include "engine/optimiser/quality_summary.h"

#include <algorithm>
#include <optional>

#include "engine/cost/evaluation.h"
#include "engine/grid/lunch.h"
#include "engine/grid/room_cells.h"
#include "engine/grid/week_sync.h"
#include "engine/optimiser/messages.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {
namespace {

constexpr int largest_counted_cost = 1000;
constexpr int points_limit = 30000;
/// What a run's valuation adds for each unplaced period, gap and unmet request.
constexpr int unplaced_points = 20;
constexpr int gap_points = 2;
constexpr int unmet_request_points = 2;
constexpr int worst_valuation = 32766;
constexpr std::size_t max_errors = 11;
constexpr int lessons_per_message = 21;

/// Turns costs into points, at a rate that falls as they grow.
class PointCounter {
public:
    int points() const { return points_; }

    // The remainder carries over between calls, and a point is due only when it exceeds the step.
    // From an empty remainder, a cost of 60 gives 2 points and leaves 10; a further 15 makes
    // exactly 25 and gives none.
    void cost_add(int cost) {
        if (cost <= 0)
            return;
        remainder_ += std::min(cost, largest_counted_cost);
        while (remainder_ > step_) {
            remainder_ -= step_;
            if (std::find(halvings.begin(), halvings.end(), ++points_) != halvings.end()) {
                step_ *= 2;
                // What remains waits for the next positive cost and is then counted at the doubled
                // step: 50 from 10000 points on, 100 from 15000.
                return;
            }
        }
    }

    // Each period weighs as much as the largest cost counted, but goes into the remainder only; a
    // later `cost_add` turns it into points. The bound keeps a large count from swelling the
    // remainder without end.
    void unplaced_add(int periods) {
        for (; periods > 0 && remainder_ < points_limit; --periods)
            remainder_ += largest_counted_cost;
    }

private:
    /// The cost of one point at first; it doubles when the points reach one of the halvings.
    static constexpr int first_step = 25;
    static constexpr std::array halvings{10000, 15000, 20000, 23000, 26000};

    int points_ = 0;
    int remainder_ = 0;
    int step_ = first_step;
};

// Serves one valuation: `finish` moves the summary out, so it has to be the last call.
class SummaryBuilder {
public:
    SummaryBuilder(Model& model, OpenLessons open_lessons)
        : model_(model), open_lessons_(open_lessons), costs_(model.periods.size()) {}

    void lesson_value(const LessonRecord& lesson) {
        lunch_load_follow();
        if (lessons_seen_++ % lessons_per_message == 0)
            model_.progress_show(optimiser_msg::valuing_lesson, {.lesson = lesson.id});
        // With `tried_only`, open periods count only if one of these two flags shows that the
        // lesson has had its turn.
        const bool tried = lesson.has_any({LessonFlag::left_unplaced, LessonFlag::difficult});
        if (lesson.periods_to_place > 0 && (tried || open_lessons_ == OpenLessons::all)) {
            counter_.unplaced_add(lesson.periods_to_place);
            unplaced_note(lesson, lesson.periods_to_place);
        }
        // An ignored lesson still counts for its open periods above; only its placed ones, like
        // fixed positions, add no cost.
        if (!lesson.has(LessonFlag::ignored))
            for (const PositionEntry& position : lesson.placed())
                if (!position.fixed)
                    hour_value(lesson, position.period);
    }

    void class_value(const ClassRecord& school_class) {
        lunch_load_follow();
        model_.progress_show(optimiser_msg::valuing_class, {.school_class = school_class.id});
        for (PeriodIndex period = 0; period < costs_.size(); ++period) {
            const TimetableCell& cell = school_class.cell(period);
            if (!cell.open())
                continue;
            costs_.open_only(period);
            class_cell_costs(model_, evaluation({}, period), school_class, costs_);
            counter_.cost_add(costs_[period].cost);
            summary_.valuation.gaps += cell.has_mark(class_mark::edge);
            // Reached for open periods only, so a strongly wanted period counts as unmet when the
            // class has no lesson there.
            summary_.valuation.unmet_requests +=
                (school_class.request_at(period) & request::strongly_wanted) != 0;
        }
    }

    QualitySummary finish() {
        summary_.valuation.points = std::min(counter_.points(), worst_valuation);
        return std::move(summary_);
    }

private:
    static Evaluation evaluation(LessonId lesson, PeriodIndex period) {
        return {.lesson = lesson,
                .reference = period,
                .double_mode = DoubleMode::coupled,
                .purpose = Purpose::summary};
    }

    /// The passes bring the lunch load up to date only after placing and exchanging; counted here
    /// for the weeks that the grids show, it makes the figures depend on the timetable alone.
    void lunch_load_follow() {
        if (lunch_counted_ && *lunch_counted_ == model_.weeks.built)
            return;
        lunch_load_update(model_);
        lunch_counted_ = model_.weeks.built;
    }

    void hour_value(const LessonRecord& lesson, PeriodIndex period) {
        const int cost = hour_cost_at(model_, evaluation(lesson.id, period), costs_);
        counter_.cost_add(cost);
        if (cost < cost::saturated)
            return;
        // A saturated cost counts as an unplaced period in either case. While optimising, the
        // lesson joins the troubled ones, from which a series feeds its difficulty lists;
        // otherwise the position is listed as an error, and the count goes on when that list is
        // full.
        if (model_.settings.optimising()) {
            unplaced_note(lesson, 1);
        } else {
            ++summary_.valuation.unplaced;
            if (summary_.errors.size() < max_errors)
                summary_.errors.push_back({lesson.id, period});
        }
    }

    void unplaced_note(const LessonRecord& lesson, int periods) {
        summary_.valuation.unplaced += periods;
        // The notes for one lesson come in a row within `lesson_value`, so comparing with the last
        // entry keeps it from being listed once per period.
        if (summary_.troubled.empty() || summary_.troubled.back() != lesson.id)
            summary_.troubled.push_back(lesson.id);
    }

    Model& model_;
    OpenLessons open_lessons_;
    CostArray costs_;
    PointCounter counter_;
    QualitySummary summary_;
    int lessons_seen_ = 0;
    std::optional<WeekContext> lunch_counted_;  ///< the weeks whose lunch load the periods hold
};

}  // namespace

QualitySummary quality_summary_compute(Model& model, OpenLessons open_lessons) {
    // Both guards hold until the return, so the phase and the day weights in force before come
    // back by themselves.
    const ScopedValue phase(model.run.phase, Phase::exchanging);
    const DayWeightsInForce day_weights(model.weights);
    QualitySummary summary = weeks_kept(model, [&] {
        SummaryBuilder builder(model, open_lessons);
        week_span_pass(model, [&](const LessonRecord& lesson) { builder.lesson_value(lesson); });
        for (const ClassRecord& school_class : model.classes)
            builder.class_value(school_class);
        return builder.finish();
    });
    // The periods held the lunch load of the last week set valued; what is evaluated next, by hand
    // or by a run, is in the weeks selected again.
    lunch_load_update(model);
    return summary;
}

int periods_without_room(Model& model) {
    return weeks_kept(model, [&] {
        int periods = 0;
        week_span_pass(model, [&](const LessonRecord& lesson) {
            for (const PositionEntry& position : lesson.placed())
                for (int slot = 1; slot <= lesson.slot_count(); ++slot)
                    if (!lesson_room_find(model, lesson.id, position.period, slot)) {
                        ++periods;
                        // A period counts once, however many of its slots lack a room.
                        break;
                    }
        });
        return periods;
    });
}

// 500 points with 3 unplaced periods, 4 gaps and 1 unmet request become 500 + 60 + 8 + 2 = 570.
// From 30000 points on nothing is added; just below, the additions can pass the worst valuation,
// hence the cap.
Valuation run_valuation(const Valuation& summary) {
    Valuation run = summary;
    if (summary.points < points_limit)
        run.points += unplaced_points * summary.unplaced + gap_points * summary.gaps +
                      unmet_request_points * summary.unmet_requests;
    run.points = std::min(run.points, worst_valuation);
    return run;
}

}  // namespace kadro::engine
