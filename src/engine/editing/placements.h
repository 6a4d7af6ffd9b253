// Places and removes a period of a lesson as the user wishes, whatever the time requests say.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace kadro::engine {

/// Lets the grids show all that a lesson can collide with, for as long as it lives.
class LessonWeeksScope {
public:
    LessonWeeksScope(Model& model, const LessonRecord& lesson);
    ~LessonWeeksScope();
    LessonWeeksScope(const LessonWeeksScope&) = delete;
    LessonWeeksScope& operator=(const LessonWeeksScope&) = delete;

private:
    Model& model_;
    WeekContext selected_before_;
};

/// What keeps a lesson out of one cell.
struct CellObstacle {
    std::vector<LessonId> occupants;
    bool forbidden = false;  ///< the cell is empty, but its element has a request of -3

    explicit operator bool() const { return forbidden || !occupants.empty(); }
};

/// Neither `lesson` itself is in the way, nor `partner`, which is about to leave.
CellObstacle cell_obstacle_find(Model& model, ElementRef element, PeriodIndex period,
                                LessonId lesson, LessonId partner = {});

enum class ClassCollision { refused, accepted };

struct HandPlacement {
    bool placed = false;
    bool rooms_missing = false;  ///< the first room of some slot was not to be had
};

/// Places one of the periods still to place, in the first room of each slot. Nothing changes when
/// there is none, when the lesson stands at `period`, or when another lesson is in the way.
HandPlacement lesson_place_by_hand(Model& model, LessonRecord& lesson, PeriodIndex period,
                                   ClassCollision collision = ClassCollision::refused);

/// The period becomes one still to place, and gives up all its rooms. False when the lesson does
/// not stand there.
bool lesson_remove_by_hand(Model& model, LessonRecord& lesson, PeriodIndex period);

/// A cell that a lesson has left is closed again if its element's request says so.
void forbidden_cell_block(GridElement& element, PeriodIndex period);

}  // namespace kadro::engine
