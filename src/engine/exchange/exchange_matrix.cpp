/*
 * Works out what it costs to move the things that the classes of one lesson have at each period to
 * each other period. A row stands for the period left, a column for the period entered, and the
 * diagonal for staying. All rows start from one base row, which forbids periods whose contents
 * cannot leave, and the costs of what stands at the row's own period are then added. On the way,
 * lessons that are badly placed are marked as difficult, and the periods that could supply a given
 * target are collected.
 */
#include "engine/exchange/exchange_matrix.h"

#include <algorithm>

#include "engine/cost/evaluation.h"
#include "engine/cost/trace.h"
#include "engine/exchange/exchange_search.h"
#include "engine/grid/messages.h"
#include "engine/grid/room_cells.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

/// One call of `exchange_matrix_build`.
class MatrixBuilder {
public:
    // The evaluation is a member of its own, so the settings made here and for each row do not
    // reach the caller's context.
    MatrixBuilder(Model& model, const Evaluation& context, LessonRecord& lesson)
        : model_(model), lesson_(lesson), evaluation_(context) {
        evaluation_.exchange_classes = lesson.classes;
        evaluation_.in_matrix_row = true;
    }

    /// Whether anything may move to each period: what stands there has to be able to leave.
    CostArray base_row() {
        CostArray base(model_.periods.size());
        for (PeriodIndex period = 0; period < base.size(); ++period)
            base[period] = base_entry(period);
        return base;
    }

    /// Adds the costs of all that stands at `period`. Returns whether there is a lesson among it.
    bool row_evaluate(PeriodIndex period, CostArray& row) {
        room_marks_reset(model_);
        evaluation_.reference = period;
        bool lesson_met = false;
        for (auto id = lesson_.classes.begin(); id != lesson_.classes.end(); ++id) {
            const LessonId lesson = lesson_at(*id, period);
            evaluation_.lesson = lesson;
            // A class without a lesson at the period adds its own costs. A lesson is evaluated
            // only at the first class that has it: if two classes share it, the second is skipped
            // and the costs are not doubled.
            if (!lesson)
                class_cell_costs(model_, evaluation_, model_[*id], row);
            else if (std::none_of(lesson_.classes.begin(), id, [&](ClassId other) {
                         return lesson_at(other, period) == lesson;
                     }))
                lesson_cost_evaluate(model_, evaluation_, row);
            lesson_met = lesson_met || lesson;
        }
        return lesson_met;
    }

    // Without classes only the lesson itself is marked. Otherwise the first class stands for all
    // of them, and the lesson it has at the period is marked along with it.
    void difficult_mark(PeriodIndex period) {
        lesson_.set(LessonFlag::difficult);
        if (lesson_.classes.empty())
            return;
        model_[lesson_.classes.front()].set(ElementFlag::exchange_difficult);
        if (const LessonId there = lesson_at(lesson_.classes.front(), period))
            model_[there].set(LessonFlag::difficult);
    }

private:
    LessonId lesson_at(ClassId school_class, PeriodIndex period) const {
        return model_[school_class].cell(period).lesson;
    }

    CostEntry base_entry(PeriodIndex period) {
        CostEntry entry;
        LessonId previous;
        // Teachers can clash only within one period, so the list starts empty for each.
        teachers_met_.clear();
        for (const ClassId id : lesson_.classes) {
            const TimetableCell& cell = model_[id].cell(period);
            if (!cell.empty())
                entry.flags.set(CostFlag::occupied);
            // One pinned cell or one lesson that cannot leave is enough to forbid the period for
            // all, so the other classes need no look.
            if (cell.pinned() || (!cell.empty() && !can_leave(model_[cell.lesson], id, period))) {
                entry.flags.set(CostFlag::immovable);
                entry.forbid();
                break;
            }
            if (cell.empty())
                continue;
            // Different lessons side by side set the flag but do not forbid the period; its row is
            // still evaluated, though it is not marked as difficult.
            if (previous && previous != cell.lesson)
                entry.flags.set(CostFlag::immovable);
            previous = cell.lesson;
        }
        return entry;
    }

    /// `found_in` is the class in whose cell the lesson stands.
    bool can_leave(const LessonRecord& lesson, ClassId found_in, PeriodIndex period) {
        // A lesson with more classes than the exchange covers would have to take along a class
        // that is not part of it.
        if (lesson.classes.size() > lesson_.classes.size() ||
            lesson.has(LessonFlag::valid_in_some_weeks) ||
            !period_admissible_test(model_, lesson, period, lesson_.classes))
            return false;
        // With one class there is no second lesson to clash with. A lesson of several classes
        // enters its teachers at its first class only; at the next one it would clash with itself.
        if (lesson_.classes.size() < 2 || found_in != lesson.classes.front())
            return true;
        // Two lessons with one teacher would collide wherever they went.
        const bool clash =
            std::find_first_of(teachers_met_.begin(), teachers_met_.end(), lesson.teachers.begin(),
                               lesson.teachers.end()) != teachers_met_.end();
        teachers_met_.insert(teachers_met_.end(), lesson.teachers.begin(), lesson.teachers.end());
        return !clash;
    }

    Model& model_;
    LessonRecord& lesson_;
    Evaluation evaluation_;
    std::vector<TeacherId> teachers_met_;
};

// Leaves the diagonal alone, so the row still tells what staying costs.
void moves_forbid(CostArray& row, PeriodIndex own_period) {
    for (PeriodIndex period = 0; period < row.size(); ++period)
        if (period != own_period)
            row[period].forbid();
}

void matrix_trace(Model& model, LessonId lesson, ExchangeMatrix& matrix) {
    trace_message_show(model, grid_msg::trace_exchange_matrix, {.lesson = lesson});
    if (lesson != trace_lesson(model))
        return;
    for (const PeriodEntry& period : model.periods) {
        model.host.print_line_send(model, ' ' + period.name());
        trace_table_print(model, matrix.row(period.index), period.index);
    }
}

}  // namespace

void exchange_matrix_build(Model& model, const Evaluation& context, LessonRecord& lesson,
                           ExchangeMatrix& matrix, const MatrixOptions& options) {
    MatrixBuilder builder(model, context, lesson);
    // The base row is computed once, as whether a period can be entered does not depend on where
    // the move starts.
    matrix.reset(lesson.classes, builder.base_row());
    const bool free_search = options.target != no_period;

    for (PeriodIndex period = 0; period < matrix.size(); ++period) {
        CostArray& row = matrix.row(period);
        if (options.diagonal_only)
            moves_forbid(row, period);
        // A forbidden diagonal means that nothing can leave the period, so its row is skipped. A
        // search with a target evaluates it all the same.
        if (row[period].cost == cost::forbidden && !free_search)
            continue;

        const bool lesson_met = builder.row_evaluate(period, row);
        // Asks the cost of staying, on the diagonal, and only where the contents could be moved at
        // all.
        if (options.marks_difficult && row[period].cost >= cost::saturated &&
            !row[period].flags.has(CostFlag::immovable))
            builder.difficult_mark(period);
        // The test for a target comes first, so no_period is not used as an index. A period counts
        // as a taker if a lesson stands there that could go to the target below the cap.
        if (free_search && lesson_met && period != options.target &&
            row[options.target].cost < max_cost_cap)
            matrix.target_takers.push_back(period);
    }

    // Comes last, so that the trace shows the finished rows.
    if (trace_has(model, trace_settings::exchange_matrix_traced) && trace_selected(model))
        matrix_trace(model, lesson.id, matrix);
}

}  // namespace kadro::engine
