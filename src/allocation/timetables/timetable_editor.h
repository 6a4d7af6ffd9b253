// The cursor in the week of one view, and what typing there does to the placements.
#pragma once

#include "allocation/timetables/element_view.h"
#include "framework/input/key.h"

#include <functional>

namespace kadro {
class Console;
}

namespace kadro::allocation {

class TimetableEditor {
public:
    /// What the view was opened from.
    enum class Purpose {
        element,      ///< A period that is removed can be put back elsewhere.
        lesson,       ///< Only the lesson's own view places it, and the room's gives it the room.
        supervision,  ///< Nothing changes.
    };

    TimetableEditor(records::Workspace& workspace, Purpose purpose);

    /// Until a key that is the caller's: the page keys, Escape, Ctrl with an arrow, a click in
    /// another window, and the function keys that lead to another view. `changed` is called after
    /// every change, for the other windows to follow.
    Key element_timetable_edit(ElementView& view, const std::function<void()>& changed = {});

    WeekTime cursor;

private:
    void keys_show(const ElementView& view) const;
    bool cursor_move(Key key, const ElementWeek& week, const ElementView& view);
    bool function_run(Key key, ElementView& view, const ElementWeek& week);
    void cell_placement_edit(ElementView& view, const CellLesson* in_cell, char typed);
    void room_cell_edit(const ElementView& view, const CellLesson* in_cell, char typed);
    void display_settings_edit(ElementView& view);

    records::Workspace& workspace_;
    Console& console_;
    Purpose purpose_;
    /// Which of the lessons in the cell under the cursor shows.
    std::size_t shown_lesson_ = 0;
};

}  // namespace kadro::allocation
