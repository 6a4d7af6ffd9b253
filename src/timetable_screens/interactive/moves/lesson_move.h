// Placing a lesson at a period by hand, with a question for each collision.
#pragma once

#include "engine/editing/placements.h"

#include <string>
#include <vector>

namespace kadro::timetable_screens {

struct InteractiveState;

/// Lives for one command:
///
///     LessonMove(state).lesson_place_interactive(lesson, period);
///
/// A lesson that is moved is checked first, so that it stays where it is after a No:
///
///     LessonMove move(state);
///     if (move.lesson_move_check(lesson, to)) {
///         lesson_remove_at_period(state, lesson, from);
///         move.lesson_place_interactive(lesson, to);
///     }
class LessonMove {
public:
    /// With `ClassCollision::accepted`, nothing is asked about the classes.
    explicit LessonMove(InteractiveState& state,
                        engine::ClassCollision collision = engine::ClassCollision::refused)
        : state_(state), collision_(collision) {}

    /// Asks about all that is in the way, except `partner`, which is about to leave for `from`,
    /// the period that the lesson leaves. Each Yes removes the lessons in the way at once; the
    /// first No ends the check with false.
    bool lesson_move_check(engine::LessonId lesson, engine::PeriodIndex period,
                           engine::LessonId partner = {},
                           engine::PeriodIndex from = engine::no_period);

    /// One line for each thing that the check would ask about, so that a question before the
    /// check can name them.
    std::vector<std::string> obstacles_describe(engine::LessonId lesson,
                                                engine::PeriodIndex period);

    /// Checks, unless the last check was for this lesson and period, and places the lesson with
    /// its rooms. False when it was not placed.
    bool lesson_place_interactive(engine::LessonId lesson, engine::PeriodIndex period);

private:
    struct Target {
        engine::LessonId lesson{};
        engine::PeriodIndex period = engine::no_period;

        friend bool operator==(const Target&, const Target&) = default;
    };

    bool cell_clear_ask(Target target, engine::ElementRef element, engine::LessonId partner);
    bool own_request_ask(Target target);
    bool unwanted_double_ask(Target target, engine::PeriodIndex from, engine::LessonId partner);
    void forbidden_cells_report(Target target);

    InteractiveState& state_;
    engine::ClassCollision collision_;
    Target checked_;
    int collisions_ = 0;
};

}  // namespace kadro::timetable_screens
