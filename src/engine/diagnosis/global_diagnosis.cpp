/*
 * Values the timetable of each teacher or class period by period and sorts the worst to the front.
 * A teacher's lessons are priced by the optimiser's own cost terms and the free periods by
 * free_period_value, while the values of a class come from the diagonal of an exchange matrix
 * built for a representative lesson. All values pass through value_add, which keeps the total and
 * the short list of worst periods. The phase and the day weights are set before either path
 * starts.
 */
#include "engine/diagnosis/global_diagnosis.h"

#include <algorithm>
#include <functional>

#include "engine/cost/terms.h"
#include "engine/exchange/exchange_matrix.h"
#include "engine/grid/room_cells.h"
#include "engine/grid/week_sync.h"
#include "engine/optimiser/run.h"
#include "engine/weeks/week_selection.h"

namespace kadro::engine {
namespace {

using Entries = std::vector<GlobalDiagnosisEntry>;

int free_period_value(const Model& model, const TeacherRecord& teacher, const PeriodEntry& period) {
    const OptimisationWeights& weights = model.weights;
    const Request wish = teacher.request_at(period.index);
    // A period that was wanted for teaching but is free costs its steps times the weight: three
    // steps at a weight of 4 give 12.
    int value = wanted_steps(wish) * weights.gwlstup;
    // Where the teacher asked not to teach, being free is no fault, so the checks below are
    // skipped.
    if (wish & request::any_against)
        return value;

    const DayBlock& day = teacher.day_of(period);
    if (teacher.cell(period.index).has(CellFlag::lunch_too_long))
        value += weights.GwlMpMa;
    if (day.lesson_count() < teacher.min_periods_per_day)
        value += weights.GwlStTg;
    // Charged at each free period of the half-day that gets this far, so a lone lesson among five
    // periods can count four times.
    if (day.half_count(period.morning) == 1)
        value += weights.gwlnez;
    return value;
}

int lesson_value(Model& model, const TeacherRecord& teacher, PeriodIndex period, CostArray& costs) {
    // The array is reused from lesson to lesson, so it is narrowed to this period before each
    // pricing. The lesson is priced where it already lies, with that period as its own reference.
    costs.open_only(period);
    teacher_period_costs(
        model,
        {.lesson = teacher.cell(period).lesson, .reference = period, .purpose = Purpose::diagnosis},
        teacher, costs);
    return costs[period].cost;
}

Entries teachers_value(Model& model) {
    Entries entries;
    CostArray costs(model.periods.size());
    for (const TeacherRecord& teacher : model.teachers) {
        // A teacher without lessons gets no entry at all, not one with a total of 0.
        if (teacher.lessons.empty())
            continue;
        GlobalDiagnosisEntry entry{teacher.id};
        for (const PeriodEntry& period : model.periods)
            if (const TimetableCell& cell = teacher.cell(period.index); !cell.has(CellFlag::fixed))
                entry.value_add(period.index,
                                cell.empty() ? free_period_value(model, teacher, period)
                                             : lesson_value(model, teacher, period.index, costs));
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// Values what the class of `lesson` has to itself, and its free periods, in the weeks of `lesson`.
void class_value(Model& model, LessonRecord& lesson, GlobalDiagnosisEntry& entry) {
    ExchangeMatrix matrix;
    // Only the cost of staying in place is read below, so the diagonal is enough.
    exchange_matrix_build(model, {.purpose = Purpose::diagnosis}, lesson, matrix,
                          {.marks_difficult = false, .diagonal_only = true});
    const auto is_its_own = [](const LessonRecord& there) {
        return there.classes.size() == 1 && there.has(LessonFlag::valid_in_all_weeks);
    };
    for (PeriodIndex period = 0; period < model.periods.size(); ++period) {
        const TimetableCell& cell = model[lesson.first_class()].cell(period);
        // Lessons shared with other classes, or not valid in all the weeks at hand, are not
        // charged to this class.
        if (!cell.pinned() && (cell.empty() || is_its_own(model[cell.lesson])))
            entry.value_add(period, matrix.cost(period, period));
    }
}

// The reference lasts only until the next new entry, which may move the vector's storage. The
// caller uses it up within one call.
GlobalDiagnosisEntry& entry_of(Entries& entries, ElementRef element) {
    const auto found = std::ranges::find(entries, element, &GlobalDiagnosisEntry::element);
    return found != entries.end() ? *found : entries.emplace_back(GlobalDiagnosisEntry{element});
}

Entries classes_value(Model& model) {
    // The flag copies not_valid for the length of the pass and is cleared from every lesson
    // afterwards.
    for (LessonRecord& lesson : model.lessons)
        lesson.set(LessonFlag::skipped_as_representative, lesson.has(LessonFlag::not_valid));
    Entries entries;
    week_span_pass(model, [&](LessonRecord& lesson) {
        if (lesson.classes.size() == 1 && lesson.has(LessonFlag::first_of_its_classes))
            class_value(model, lesson, entry_of(entries, lesson.first_class()));
    });
    for (LessonRecord& lesson : model.lessons)
        lesson.clear(LessonFlag::skipped_as_representative);
    // The pass goes through spans of weeks, so the room marks and the chosen selection are set up
    // again before the model is handed back.
    room_marks_reset(model);
    week_selection_apply(model);

    // Without any representative lesson, the classes are still listed, each with a total of 0.
    if (entries.empty())
        for (const ClassRecord& school_class : model.classes)
            entries.push_back({school_class.id});
    return entries;
}

}  // namespace

void GlobalDiagnosisEntry::value_add(PeriodIndex period, int value) {
    // The total is held at 0 after each step, so the order of the values matters: 5, -8, 3 runs 5,
    // 0, 3, although the plain sum is 0.
    total = std::max(total + value, 0);
    if (value <= 0)
        return;
    // A class can be valued for the same period more than once. The total takes every value, the
    // list only the highest.
    if (const auto known = std::ranges::find(worst, period, &PeriodValue::period);
        known != worst.end())
        known->value = std::max(known->value, value);
    else
        worst.push_back({period, value});
    // At most one entry is new per call, so dropping one restores the limit. The sort is stable,
    // so a newcomer that only equals the sixth value is the one that goes.
    std::ranges::stable_sort(worst, std::greater{}, &PeriodValue::value);
    if (worst.size() > most_worst_periods)
        worst.pop_back();
}

std::vector<GlobalDiagnosisEntry> global_diagnosis_compute(Model& model, ElementKind kind) {
    const ScopedValue phase(model.run.phase, Phase::exchanging);
    const DayWeightsInForce day_weights(model.weights);
    Entries entries = kind == ElementKind::teacher ? teachers_value(model) : classes_value(model);
    // Equal totals keep the order in which their entries were made.
    std::ranges::stable_sort(entries, std::greater{}, &GlobalDiagnosisEntry::total);
    return entries;
}

}  // namespace kadro::engine
