// The families of cost terms that the evaluation is made of, and what they have in common.
#pragma once

#include "engine/cost/evaluation.h"
#include "engine/model/model.h"

namespace kadro::engine {

inline bool placing(const Model& model) {
    return model.run.phase == Phase::placing;
}

/// The placement rounds put a price on breaking a hard rule; everything later forbids it.
inline bool lenient(const Model& model, const Evaluation& evaluation) {
    return placing(model) && evaluation.purpose != Purpose::improvement;
}

/// 2 for a request of weight -2, 1 for -1, otherwise 0.
constexpr int unwanted_steps(Request wish) {
    return wish & request::strongly_unwanted ? 2 : wish & request::unwanted ? 1 : 0;
}

/// The weight of a positive request, 1 to 3, otherwise 0.
constexpr int wanted_steps(Request wish) {
    return wish & request::strongly_wanted   ? 3
           : wish & request::wanted          ? 2
           : wish & request::slightly_wanted ? 1
                                             : 0;
}

/// How many request weights a lesson costs at a period with that request; negative where wanted.
constexpr int request_steps(Request wish) {
    return wish & request::any_unwanted ? unwanted_steps(wish) : -wanted_steps(wish);
}

/// Spread over the week and the day, double periods, and the subject's requests.
void class_subject_costs(Model& model, const Evaluation& evaluation, const ClassSubjectItem& item,
                         CostArray& costs);

/// The cheapest room of each room slot.
void lesson_room_costs_evaluate(Model& model, const Evaluation& evaluation, CostArray& costs);

/// Turns the costs of single periods into those of blocks, and adds how much others need them.
void block_lesson_costs(Model& model, const Evaluation& evaluation, CostArray& costs);

/// What a block of more than two periods pays for the place of its ends; it fits into the week.
int long_block_cost(const Model& model, PeriodIndex first, int length);

void previous_timetable_bonus(Model& model, const Evaluation& evaluation, CostArray& costs);

enum class MoveVerdict {
    free,       ///< the occupant leaves the period anyway
    displaced,  ///< it is noted in the cost array as the one to give way
    stays,
};

struct MoveCost {
    MoveVerdict verdict = MoveVerdict::free;
    int cost = 0;
};

/// What it takes to get `occupant` out of a teacher's or a room's cell at `period`.
MoveCost lesson_move_cost(const Model& model, const Evaluation& evaluation,
                          const LessonRecord& occupant, PeriodIndex period, CostArray& costs);

}  // namespace kadro::engine
