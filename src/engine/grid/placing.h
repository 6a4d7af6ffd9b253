// Puts a lesson into the timetable at one period, and takes it out again.
#pragma once

#include "engine/grid/room_cells.h"
#include "engine/model/model.h"

namespace kadro::engine {

enum class PlaceMode : char {
    normal = ' ',
    rooms_only = 'S',
    without_rooms = 'N',
};

struct Placement {
    bool fixed = false;
    /// The period is one of those still to place; false when a placed period only moves.
    bool counted = false;
    PlaceMode mode = PlaceMode::normal;
    RunKind run_kind = RunKind::plain;
};

struct PlaceResult {
    /// Nothing changed: the lesson stands at the period already, or has no period left.
    bool refused = false;
    /// A class or teacher has another lesson there and keeps it. The period is in the lesson's
    /// position list all the same, until `lesson_unplace` takes it back.
    bool collision = false;
    /// In an exchange run, instead of a collision: the lesson that would have to give way.
    LessonId displaced{};
};

/// Writes the lesson into the cells of its classes and teachers and, with the start letter
/// "optimise", of the best free rooms, and keeps all counters and marks.
PlaceResult lesson_place(Model& model, LessonRecord& lesson, PeriodIndex period,
                         const Placement& placement = {});

struct Removal {
    /// The period becomes one still to place.
    bool counted = false;
    PlaceMode mode = PlaceMode::normal;  ///< `rooms_only` leaves classes and teachers as they are
    int slot = any_slot;                 ///< the only room slot to give up its room
};

/// Returns false, and changes nothing, when the lesson does not stand at `period`; removing only
/// rooms is never refused. The statistics of days and half-days, the class groups and the days
/// that the placing has closed stay as they are.
bool lesson_unplace(Model& model, LessonRecord& lesson, PeriodIndex period,
                    const Removal& removal = {});

/// Takes the lesson out of a period at which it stands and puts it back, so that it gets the cells
/// that have become free since it was placed.
void lesson_place_anew(Model& model, LessonRecord& lesson, PeriodIndex period, RunKind run_kind);

}  // namespace kadro::engine
