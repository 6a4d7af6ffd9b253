// The user's wish to have a part of the timetable at hand optimised.
#pragma once

#include "engine/model/ids.h"

namespace kadro::engine {

struct Model;

/// Both ends belong to it. By default it is the whole table.
template <class TypedId>
struct IdRange {
    TypedId first{1};
    TypedId last{9999};

    bool contains(TypedId id) const { return first <= id && id <= last; }
};

struct OptimisationRequest {
    // The placement rounds.
    int hours_to_place = 0;       ///< counted once per class; 0 = no placement rounds
    IdRange<ClassId> classes;     ///< whose lessons are placed first
    IdRange<SubjectId> subjects;  ///< the same
    int placement_level = 3;      ///< 0 to 9

    // The exchange sweeps.
    IdRange<ClassId> exchange_classes;  ///< for whose lessons exchanges are sought
    int exchange_level = 3;             ///< 0 to 9
    bool teachers_free_days_may_move = true;
    bool other_classes_may_change = true;
};

/// Marks the lessons that lie in the request's ranges. Returns the periods that are still to be
/// placed in the whole timetable, each counted once per class.
int request_lessons_mark(Model& model, const OptimisationRequest& request);

}  // namespace kadro::engine
