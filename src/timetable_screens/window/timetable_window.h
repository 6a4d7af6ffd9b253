// Up to three windows, each with the week of a class, a teacher or a room, and one cursor for all.
//
//     TimetableWindowSet windows(workbench, OptionsRecord::interactive);
//     windows.timetable_window_open({.layout = 3065, .row = 3, .column = -1, .slot = 5});
//     windows.timetable_window_element_set({teacher, period});
#pragma once

#include "timetable_screens/window/cell_marker.h"
#include "timetable_screens/window/detail_window.h"
#include "timetable_screens/window/week_grid.h"
#include "timetable_screens/window/window_memory.h"

#include <optional>
#include <vector>

namespace kadro {
struct MouseRequest;
}

namespace kadro::timetable_screens {

/// Row, column and slot as in a `WindowRequest`.
struct WindowPlace {
    int layout = 0;
    int row = 0;
    int column = 0;
    int slot = 0;
};

enum class WithDetail { no, yes };

/// Belongs to a running screen, and must not outlive the model. Windows count from 0. No call
/// changes the current text window.
class TimetableWindowSet {
public:
    /// Reads the options; nothing is shown yet. `planning` adds the interactive timetable's marks.
    TimetableWindowSet(Workbench& workbench, OptionsRecord record,
                       const PlanningView* planning = nullptr);
    TimetableWindowSet(const TimetableWindowSet&) = delete;
    ~TimetableWindowSet() { timetable_window_close(); }

    Workbench& workbench() const { return workbench_; }
    OptionsRecord record() const { return record_; }
    DetailWindow& detail() { return detail_; }
    const TimetableWindowOptions& options() const { return options_; }
    /// Limits them and stores them in the data. New sizes hold from the next opening on.
    void options_set(const TimetableWindowOptions& options);

    // Opening and closing -------------------------------------------------------------------------

    /// Opens the first window, and closes those that were open. Each shows what it showed last.
    void timetable_window_open(const WindowPlace& place, WithDetail detail = WithDetail::no);
    /// Opens the next window, if the options ask for so many.
    void timetable_window_add(const WindowPlace& place);
    /// Closes them all, with the detail window and the small windows that belong to them.
    void timetable_window_close();

    int count() const { return static_cast<int>(places_.size()); }  ///< of open windows
    /// With the frame; also before the window is opened.
    int width(int window = 0) const;
    int height() const;
    WeekGridShape shape_of(int window) const;
    /// Of the small window that names the element.
    int info_slot() const;
    int slot(int window) const { return places_[static_cast<std::size_t>(window)].slot; }

    // The cursor ----------------------------------------------------------------------------------

    int current() const { return current_; }
    /// The current window's element, which is none when the school has none of its kind.
    CellPlace cursor() const;
    /// The one that a window shows, or else the first of the kind.
    engine::ElementRef element_of_kind(ElementKind kind) const;
    int first_row_shown() const { return first_shown_; }  ///< a period's number in the day
    int last_row_shown() const { return first_shown_ + rows_shown() - 1; }

    /// A window that is not open counts as the first.
    void timetable_window_select(int window);
    /// Selects the window that shows that kind, or else the first, and gives it the element if
    /// there is one.
    void timetable_window_for_kind_select(engine::ElementRef element);
    /// Shows a class, teacher or room in the current window and puts the cursor on a period.
    /// Any other element, and `no_period`, leave that part as it is.
    void timetable_window_element_set(CellPlace place);
    /// Draws all windows anew; those that follow take the elements of the lesson at the cursor.
    void timetable_windows_follow();

    /// The next of the classes, teachers, rooms or subjects of coupled lessons; after the last the
    /// first again.
    void coupling_index_next() { ++coupling_index_; }
    /// The next display mode for timetables of the current window's kind.
    void display_mode_cycle();

    // The mouse -----------------------------------------------------------------------------------

    /// Which of the windows a text window is.
    std::optional<int> window_in_slot(int text_window) const;
    /// The cell under the pointer, if there is one.
    std::optional<CellPlace> cell_at(const MouseRequest& pointer) const;
    /// Moves the cursor to the window and the cell of a click. False when it hit no window.
    bool timetable_window_click(const MouseRequest& click);

    /// Where the cursor's cell begins in the current window.
    int cursor_row() const;
    int cursor_column() const;

private:
    int rows_shown() const;
    engine::ElementRef& element_of(int window) const;
    void scroll_to_cursor();
    void coupling_index_check();
    void windows_draw();
    void window_draw(int window);
    engine::ElementRef follower_of(int window, engine::CellLesson lesson) const;

    Workbench& workbench_;
    OptionsRecord record_;
    const PlanningView* planning_;
    WindowContents& contents_;
    TimetableWindowOptions options_;
    DetailWindow detail_;
    std::vector<WindowPlace> places_;
    int current_ = 0;
    int first_shown_ = 1;
    int coupling_index_ = 1;
};

/// One window without a cursor, which the caller closes. It leaves every cell as it is, so it may
/// be shown in the middle of a run.
void timetable_snapshot_show(Workbench& workbench, const WindowPlace& place,
                             engine::ElementRef element);

}  // namespace kadro::timetable_screens
