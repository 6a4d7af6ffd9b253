// What the interactive timetable works on while it runs. Its commands are functions of this state;
// the screen is drawn from it anew before every input.
#pragma once

#include "engine/grid/grids.h"
#include "timetable_screens/interactive/interactive_timetable.h"
#include "timetable_screens/interactive/state/line_options.h"
#include "timetable_screens/interactive/state/period_cursor.h"
#include "timetable_screens/interactive/state/planning_list.h"
#include "timetable_screens/interactive/state/recent_lessons.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/timetable_window.h"

#include <optional>
#include <vector>

namespace kadro::timetable_screens {

/// What the commands note on a period, for the lesson lines and the timetable windows to show.
struct PeriodMark {
    enum class Proposal { none, a, b, c };

    bool exchange = false;               ///< "::", the period that is to change
    bool marked = false;                 ///< "..", its lesson could move there
    Proposal proposal = Proposal::none;  ///< "AA", "BB", "CC": the moves of a swap proposal
};

/// The cell of the first '+' of an exchange.
struct SwapMark {
    engine::PeriodIndex period = engine::no_period;
    int line = 0;
    engine::ElementRef element{};
};

/// The lessons still to be placed, while the detail window lists them.
struct UnplacedListing {
    struct Entry {
        engine::LessonId lesson{};
        int row = 0;
        int first_column = 0;
        int last_column = 0;
    };

    engine::ElementRef element{};  ///< whose lessons stand first
    std::vector<Entry> entries{};
    std::size_t chosen = 0;
    int inputs_left = 0;
};

struct InteractiveState : private PlanningView {
    InteractiveState(Workbench& its_workbench, InteractiveOrigin its_origin);

    Workbench& workbench;
    Console& console;
    engine::Model& model;
    const InteractiveOrigin origin;

    /// The current lesson; `lesson_block_show` changes it. None in a school without lessons.
    engine::LessonId lesson{};
    PlanningList lines;
    PeriodCursor cursor;
    RecentLessons& recent;
    LineOptions options;
    TimetableWindowSet windows;
    std::optional<UnplacedListing> unplaced;

    /// The cursor works inside the timetable window.
    bool window_mode = false;

    std::vector<PeriodMark> marks;  ///< by `PeriodIndex`
    std::optional<SwapMark> swap_mark;
    bool proposals_shown = false;
    /// The period from which a lesson is being dragged.
    engine::PeriodIndex drag_origin = engine::no_period;

    /// A command has left a message, which the next input's prompt must not replace.
    bool message_shown = false;
    /// The key before the one that is being handled.
    Key previous_key = Key::none;

    PlanningLine& line() { return lines[lines.current()]; }
    const PlanningLine& line() const { return lines[lines.current()]; }
    engine::PeriodIndex period() const { return cursor.period(); }
    PeriodMark& mark(engine::PeriodIndex at) { return marks[static_cast<std::size_t>(at)]; }

    CellPlace cursor_place() const { return {line().element, period()}; }
    /// The cell under the cursor; an empty one on a line without a timetable.
    engine::TimetableCell cursor_cell() const;
    /// The lesson that it shows, and on a room line its slot.
    engine::CellLesson cursor_lesson() const;
    /// The placeholders of most messages: a lesson, the line's element and the cursor's period.
    engine::MessageValues values(engine::LessonId of_lesson) const;

    /// A refusal or a result, in the box at the lower right until the next input has ended.
    void message_show(int message, const engine::MessageValues& message_values = {});
    /// A question; true for yes.
    bool confirmed(std::initializer_list<int> messages, BoxKind kind,
                   const engine::MessageValues& message_values);

    /// Clears the marks of all periods. The `SwapMark` stays.
    void swap_marks_clear();
    /// The same, and forgets the `SwapMark` and the drag origin.
    void period_marks_clear();

    const PlanningView* planning_view() const { return this; }

private:
    engine::LessonId current_lesson() const override { return lesson; }
    engine::PeriodIndex cursor_period() const override { return period(); }
    PeriodMarks period_marks(engine::PeriodIndex at) const override;
    bool shows_proposals() const override { return proposals_shown; }
};

}  // namespace kadro::timetable_screens
