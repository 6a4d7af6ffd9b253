// The placement rounds may put a period where its teacher cannot come, in the hope that an exchange
// will mend it. What is left of these at the end of a run must not reach the user.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace kadro::engine {

/// Whether the cell shows the lesson, or shares it with the one that it shows.
bool cell_holds(const Attendee& element, PeriodIndex period, LessonId lesson);

class TeacherCollisions {
public:
    /// Before the run: what stands in the timetable now is the user's affair.
    explicit TeacherCollisions(Model& model);

    /// After it: such a period is entered in the teacher's cell if that is free by now, and
    /// otherwise becomes unplaced, with the rest of its block or succession.
    void resolve();

private:
    bool stood_before(LessonId lesson, PeriodIndex period) const;
    void hour_resolve(LessonRecord& lesson, PeriodIndex period);

    Model& model_;
    std::vector<std::vector<PositionEntry>> before_;  ///< by lesson
};

}  // namespace kadro::engine
