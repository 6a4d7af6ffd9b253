// The question behind every decision of the optimiser: what would a lesson cost at each period?
#pragma once

#include <span>

#include "engine/cost/cost_array.h"
#include "engine/model/ids.h"
#include "engine/model/run_state.h"

namespace kadro::engine {

struct Model;
struct ClassRecord;
struct LessonRecord;
struct TeacherRecord;

/// What is moved when a period moves.
enum class DoubleMode : char {
    none = ' ',
    single = '1',     ///< the period alone
    coupled = 'M',    ///< the period of several classes, of which some may be free
    with_twin = 'D',  ///< the period and the other half of its double period
};

enum class Purpose {
    optimisation,
    improvement,  ///< a period is checked or moved for good: what may not be is forbidden at once
    // These three leave the rooms as they are.
    summary,
    diagnosis,
    interactive,
};

/// The circumstances of an evaluation. The phase is that of `Model::run`: in the placing phase a
/// further period of the lesson is valued, in every other the move of the one at `reference`.
struct Evaluation {
    LessonId lesson{};
    PeriodIndex reference = no_period;
    int block_length = 1;  ///< consecutive periods that are placed together
    DoubleMode double_mode = DoubleMode::none;
    RunKind run_kind = RunKind::plain;
    Purpose purpose = Purpose::optimisation;
    /// The classes whose lessons an exchange moves together; those are never in each other's way.
    std::span<const ClassId> exchange_classes{};
    /// The costs join those of other lessons, and the rooms reserved for these stay reserved.
    bool in_matrix_row = false;
};

// Each of these adds to `costs`, which has an entry for every period of the week.

/// All terms: the lesson's own requests, its classes, teachers, subjects and rooms.
void lesson_cost_evaluate(Model& model, const Evaluation& evaluation, CostArray& costs);

/// The terms of one class, or one teacher, of the lesson.
void class_period_costs(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
                        CostArray& costs);
void teacher_period_costs(Model& model, const Evaluation& evaluation, const TeacherRecord& teacher,
                          CostArray& costs);

/// The reverse question: what the class would lose if its free period at `reference` were at each
/// other period instead. Needs no lesson.
void class_cell_costs(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
                      CostArray& costs);

/// Whether an exchange for `classes` would carry the lesson along from `period`.
bool period_admissible_test(const Model& model, const LessonRecord& lesson, PeriodIndex period,
                            std::span<const ClassId> classes);

/// What the lesson costs where it stands, at `evaluation.reference`. Overwrites `scratch`.
int hour_cost_at(Model& model, const Evaluation& evaluation, CostArray& scratch);

enum class PreviousTimetable { ignored, preferred };

/// Replaces `costs` by those of a block of `evaluation.block_length` periods that begins at each
/// period. To be called in the placing phase.
void placement_costs_compute(Model& model, const Evaluation& evaluation, CostArray& costs,
                             PreviousTimetable previous = PreviousTimetable::ignored);

}  // namespace kadro::engine
