/*
 * Keeps several week grids and their shared cursor in step. What the windows show lives in
 * `contents_`, a reference into the workbench's memory, so it outlasts the set; `places_` holds
 * only the open windows. One window index serves `places_`, `contents_.elements` and the cell
 * widths alike. A move of the cursor first changes `contents_`, then scrolls, then draws every
 * open window through `window_draw`. Only `timetable_windows_follow` lets the lesson at the cursor
 * change the elements of the other windows.
 */
#include "timetable_screens/window/timetable_window.h"

#include "data_format/text.h"
#include "engine/grid/room_cells.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/element_info.h"
#include "timetable_screens/window/element_texts.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::CellLesson;
using engine::ElementRef;
using engine::Model;

/// The title row of the screen, and the frame, the day labels and the rule of a window.
constexpr int rows_without_periods = 5;

/// The lesson's classes or teachers, or the rooms that it has at a period.
std::vector<ElementRef> lesson_elements(const Model& model, const engine::LessonRecord& lesson,
                                        ElementKind kind, engine::PeriodIndex period) {
    if (kind == ElementKind::school_class)
        return {lesson.classes.begin(), lesson.classes.end()};
    if (kind == ElementKind::teacher)
        return {lesson.teachers.begin(), lesson.teachers.end()};
    std::vector<ElementRef> rooms;
    // Room slots count from 1. A slot without a room at this period gives an id that tests false
    // and is left out, so the result can be shorter than the slot count.
    for (int slot = 1; slot <= lesson.slot_count(); ++slot)
        if (const engine::RoomId room = engine::lesson_room_find(model, lesson.id, period, slot))
            rooms.emplace_back(room);
    return rooms;
}

void grid_window_open(TextWindows& windows, const WindowPlace& place, const WeekGridShape& shape) {
    windows.window_layout_open(place.layout, {.slot = place.slot,
                                              .row = place.row,
                                              .column = place.column,
                                              .height = shape.inner_height(),
                                              .width = shape.inner_width()});
}

/// The element's key and counters, right-aligned in the top frame of its window.
void element_header_line_show(Workbench& workbench, int slot, engine::ElementRef element) {
    // The text stands right-aligned in the frame, but a long one starts no further left than 25
    // characters from the right end and never before column 5, so that the frame's corner and
    // the first joints stay visible; a narrow window has no room for either, and the text
    // starts at once.
    constexpr int most_counted = 25;
    constexpr int fewest_columns = 5;
    constexpr int narrow_window = 20;
    constexpr int narrow_column = 2;
    TextWindows& windows = workbench.console().windows();
    // The column is worked out from the text's length, so blanks at its end would push the visible
    // part away from the right edge.
    const std::string text(
        trimmed_right(double_blanks_squeeze(element_header_text(workbench, element))));
    const int width = windows.text_window_record_get(slot).inner_width();
    // In a window 60 wide, a text of 10 starts at 60 - 10 + 1 = 51 and one of 30 at 60 - 25 + 1 =
    // 36. At width 22 a text of 25 would start at -2 and is moved to 5.
    const int column =
        width < narrow_window
            ? narrow_column
            : std::max(width - std::min(length_of(text), most_counted) + 1, fewest_columns);
    windows.header_line_set(slot, text, column);
}

}  // namespace

TimetableWindowSet::TimetableWindowSet(Workbench& workbench, OptionsRecord record,
                                       const PlanningView* planning)
    : workbench_(workbench), record_(record), planning_(planning),
      contents_(record == OptionsRecord::view ? workbench.memory().windows.view
                                              : workbench.memory().windows.interactive),
      options_(window_options_read(workbench.model().store, record,
                                   workbench.model().periods.periods_per_day)),
      detail_(workbench) {
    // An element without a number becomes the first of its kind, if the model has one. As
    // `contents_` is a reference, this choice is remembered beyond this set.
    for (ElementRef& element : contents_.elements)
        if (!element && workbench.model().count(element.kind) > 0)
            element.value = 1;
}

// The limits are applied before writing, so the stored options are those in use. Nothing is drawn
// here; a caller that wants to see the change has to draw.
void TimetableWindowSet::options_set(const TimetableWindowOptions& options) {
    options_ = options;
    options_.limit(workbench_.model().periods.periods_per_day);
    window_options_write(workbench_.model().store, record_, options_);
}

// The state is reset before the first window is added, because adding draws at once: the shape
// depends on `first_shown_`, and the cursor's element on `current_`. Starting from period 1, the
// grid scrolls only as far as the cursor needs.
void TimetableWindowSet::timetable_window_open(const WindowPlace& place, WithDetail detail) {
    timetable_window_close();
    current_ = 0;
    first_shown_ = 1;
    coupling_index_ = 1;
    scroll_to_cursor();
    if (detail == WithDetail::yes)
        detail_.detail_window_open(options_.detail_lines);
    timetable_window_add(place);
}

void TimetableWindowSet::timetable_window_add(const WindowPlace& place) {
    if (count() >= options_.window_count)
        return;
    TextWindows& windows = workbench_.console().windows();
    const WindowScope scope(windows);
    // The count before `push_back` is the new window's index. The place must be stored before
    // `window_draw`, which looks up the slot in `places_`.
    const int window = count();
    places_.push_back(place);
    grid_window_open(windows, place, shape_of(window));
    window_draw(window);
}

// Does nothing when no window is open, so the destructor may follow an explicit call. In that case
// the detail window is not touched either.
void TimetableWindowSet::timetable_window_close() {
    if (places_.empty())
        return;
    TextWindows& windows = workbench_.console().windows();
    for (const WindowPlace& place : places_)
        windows.text_window_close(place.slot);
    places_.clear();
    windows.text_window_close(info_slot());
    detail_.detail_window_close();
}

// Needs only the options and the number of days, not an open window, so a caller can use it to
// work out a place. The 2 is the frame.
int TimetableWindowSet::width(int window) const {
    return shape_of(window).inner_width() + 2;
}

int TimetableWindowSet::height() const {
    return shape_of(0).inner_height() + 2;
}

int TimetableWindowSet::info_slot() const {
    constexpr int view_info_slot = 15;
    return record_ == OptionsRecord::view ? view_info_slot : element_info_slot;
}

CellPlace TimetableWindowSet::cursor() const {
    return {element_of(current_), contents_.cursor};
}

ElementRef TimetableWindowSet::element_of_kind(ElementKind kind) const {
    if (cursor().element.kind == kind)
        return cursor().element;
    // The search covers all remembered elements, also those of windows that are not open at the
    // moment.
    const auto shown = std::ranges::find(contents_.elements, kind, &ElementRef::kind);
    if (shown != contents_.elements.end())
        return *shown;
    // The comparison serves as the element's number: 1, the first of the kind, or 0, none.
    return {kind, workbench_.model().count(kind) > 0};
}

void TimetableWindowSet::timetable_window_select(int window) {
    // An index out of range becomes 0 even when nothing is open; `slot` is asked only with two or
    // more windows, so `places_` is not read beyond its end.
    current_ = window >= 0 && window < count() ? window : 0;
    if (count() > 1)
        workbench_.console().windows().text_window_raise(slot(current_));
}

void TimetableWindowSet::timetable_window_for_kind_select(ElementRef element) {
    const auto shown = std::ranges::find(contents_.elements, element.kind, &ElementRef::kind);
    // Without a match the index is one past the last element, and for a remembered but closed
    // window it is past the open ones. `timetable_window_select` turns both into the first window.
    timetable_window_select(static_cast<int>(shown - contents_.elements.begin()));
    timetable_window_element_set({element});
}

// Element and period are taken over independently of each other. The scrolling must come before
// the drawing, as all the grids start at `first_shown_`.
void TimetableWindowSet::timetable_window_element_set(CellPlace place) {
    if (workbench_.model().grid_element(place.element) != nullptr)
        element_of(current_) = place.element;
    if (place.period != engine::no_period)
        contents_.cursor = place.period;
    scroll_to_cursor();
    windows_draw();
}

void TimetableWindowSet::timetable_windows_follow() {
    // Comes first because `follower_of` picks the key by the coupling index, which may have become
    // too high for the cursor's element.
    coupling_index_check();
    // Windows are handled in ascending order, so each one sees what those before it have just
    // taken. The current window keeps its element, and so does a window for which the lesson names
    // nothing. In an empty cell nobody follows, but all are still drawn.
    if (const CellLesson lesson = cell_lesson_at(workbench_.model(), cursor()); lesson.lesson)
        for (int window = 0; window < count(); ++window)
            if (window != current_ && options_.follows(window))
                if (const ElementRef follower = follower_of(window, lesson))
                    element_of(window) = follower;
    windows_draw();
}

void TimetableWindowSet::display_mode_cycle() {
    const ElementKind kind = cursor().element.kind;
    TimetableWindowOptions options = options_;
    options.mode_of(kind) = display_mode_next(options.mode_of(kind), kind);
    options_set(options);
}

std::optional<int> TimetableWindowSet::window_in_slot(int text_window) const {
    const auto place = std::ranges::find(places_, text_window, &WindowPlace::slot);
    if (place == places_.end())
        return std::nullopt;
    return static_cast<int>(place - places_.begin());
}

std::optional<CellPlace> TimetableWindowSet::cell_at(const MouseRequest& pointer) const {
    const std::optional<int> window = window_in_slot(pointer.window);
    if (!window)
        return std::nullopt;
    const WeekGridShape shape = shape_of(*window);
    // The row must match exactly, but the column is bounded only on the right, so the first match
    // counts and the periods have to come day by day. A cell at column 9 with width 4 answers up
    // to column 13, one beyond its text. A pointer on the row labels hits the first day that has
    // this period.
    for (const engine::PeriodEntry& period : workbench_.model().periods)
        if (shape.shows(period) && shape.row_of(period.number_in_day) == pointer.row &&
            shape.column_of(period.day_index) + shape.cell_width >= pointer.column)
            return CellPlace{element_of(*window), period.index};
    return std::nullopt;
}

bool TimetableWindowSet::timetable_window_click(const MouseRequest& click) {
    const std::optional<int> window = window_in_slot(click.window);
    if (!window)
        return false;
    // The window is selected first, since `timetable_window_element_set` works on the current one.
    // A click beside the cells, on the frame for example, selects the window without naming a
    // cell.
    timetable_window_select(*window);
    timetable_window_element_set(cell_at(click).value_or(CellPlace{}));
    return true;
}

int TimetableWindowSet::cursor_row() const {
    return shape_of(current_).row_of(workbench_.model().periods[contents_.cursor].number_in_day);
}

int TimetableWindowSet::cursor_column() const {
    return shape_of(current_).column_of(workbench_.model().periods[contents_.cursor].day_index);
}

// `rows` and `first_period` are the same for all windows; only the cell width belongs to one. It
// reads no open window, so it also works before the window is opened.
WeekGridShape TimetableWindowSet::shape_of(int window) const {
    return {.days = static_cast<int>(workbench_.model().periods.days.size()),
            .cell_width = options_.cell_widths[static_cast<std::size_t>(window)],
            .first_period = first_shown_,
            .rows = rows_shown()};
}

int TimetableWindowSet::rows_shown() const {
    // On a screen of 25 rows at most 25 - 5 = 20 periods are shown, whatever the options ask for.
    return std::min(options_.rows, workbench_.console().rows() - rows_without_periods);
}

// A const method can hand out a changeable element because `contents_` is a reference to memory
// outside the set.
ElementRef& TimetableWindowSet::element_of(int window) const {
    return contents_.elements[static_cast<std::size_t>(window)];
}

void TimetableWindowSet::scroll_to_cursor() {
    const int number = workbench_.model().periods[contents_.cursor].number_in_day;
    // Moves the grid no further than needed. With 8 rows from period 1, a cursor on 10 gives
    // clamp(1, 3, 10) = 3, so 3 to 10 are shown; going back to 2 then gives 2. At least one row
    // must be shown, or the lower bound would exceed the upper one.
    first_shown_ = std::clamp(first_shown_, number - rows_shown() + 1, number);
}

/// An index for which no cell has a text goes back to the first.
void TimetableWindowSet::coupling_index_check() {
    if (coupling_index_ == 1)
        return;
    const ElementRef element = cursor().element;
    const CellDisplayMode mode = options_.mode_of(element.kind);
    // In these two modes the cell text is no measure of how many elements are coupled, yet the
    // index still steers the windows that follow. So the texts of another mode are tried: teachers
    // for a class, classes for a teacher or a room.
    const bool shows_keys =
        mode != CellDisplayMode::lesson_number && mode != CellDisplayMode::requests;
    const CellDisplayMode counted = shows_keys ? mode
                                    : element.kind == ElementKind::school_class
                                        ? CellDisplayMode::teachers
                                        : CellDisplayMode::classes;
    const auto has_text = [&](const engine::PeriodEntry& period) {
        return !is_blank(
            cell_text_build(workbench_, {element, period.index}, counted, coupling_index_).text);
    };
    // This makes `coupling_index_next` go round: if no lesson of the week has more than 3
    // teachers, index 4 finds no text and becomes 1. One cell with a text is enough to keep the
    // index.
    if (std::ranges::none_of(workbench_.model().periods, has_text))
        coupling_index_ = 1;
}

void TimetableWindowSet::windows_draw() {
    coupling_index_check();
    for (int window = 0; window < count(); ++window)
        window_draw(window);
}

void TimetableWindowSet::window_draw(int window) {
    TextWindows& windows = workbench_.console().windows();
    engine::Model& model = workbench_.model();
    const CellPlace place{element_of(window), contents_.cursor};
    // Done before the drawing, for the lesson that `cell_lesson_at` finds at the cursor in this
    // window's element. `timetable_snapshot_show` has no such step, which is why it leaves the
    // cells as they are.
    engine::cell_lesson_show(model, place.element, cell_lesson_at(model, place).lesson);

    const WindowScope scope(windows, slot(window));
    element_header_line_show(workbench_, slot(window), place.element);
    // Only the current window goes through the coupled elements; the others show the first ones.
    week_grid_draw(workbench_, shape_of(window),
                   {.cursor = place,
                    .mode = options_.mode_of(place.element.kind),
                    .coupling_index = window == current_ ? coupling_index_ : 1,
                    .lists_requests = options_.lists_requests,
                    .planning = planning_});
}

/// The element of a window's kind that the lesson brings into the cursor's cell. One that the
/// cursor's window or a window before shows already gives way to another of the lesson.
ElementRef TimetableWindowSet::follower_of(int window, CellLesson lesson) const {
    const Model& model = workbench_.model();
    const ElementKind kind = element_of(window).kind;
    const std::vector<std::string> keys =
        cell_keys_collect(model, cursor(), lesson, display_mode_showing(kind));
    if (keys.empty())
        return {};
    // The index counts from 1, the keys from 0. An index beyond the keys, or a blank key there,
    // falls back to the first key.
    const auto line = static_cast<std::size_t>(coupling_index_ - 1);
    const std::string& key = line < keys.size() && !keys[line].empty() ? keys[line] : keys.front();
    const ElementRef named = engine::element_search(model, kind, key).element;

    const auto is_shown = [&](ElementRef element) {
        // Windows after this one are not looked at, since they have yet to take their own element
        // in this pass.
        const auto before = std::span(contents_.elements).first(static_cast<std::size_t>(window));
        return element == cursor().element || std::ranges::find(before, element) != before.end();
    };
    if (!named || !is_shown(named))
        return named;
    // If the cursor is on teacher A and the lesson has teachers A and B, a second teacher window
    // gets B. When all are shown already, the named one appears twice.
    const std::vector<ElementRef> all =
        lesson_elements(model, model[lesson.lesson], kind, contents_.cursor);
    const auto other = std::ranges::find_if_not(all, is_shown);
    return other != all.end() ? *other : named;
}

void timetable_snapshot_show(Workbench& workbench, const WindowPlace& place, ElementRef element) {
    Model& model = workbench.model();
    TextWindows& windows = workbench.console().windows();
    // Reads the stored interactive options itself and touches no window set, so neither a cursor
    // nor remembered elements change.
    const TimetableWindowOptions options =
        window_options_read(model.store, OptionsRecord::interactive, model.periods.periods_per_day);
    const WeekGridShape shape{.days = static_cast<int>(model.periods.days.size()),
                              .cell_width = options.cell_widths.front(),
                              .rows =
                                  std::min(options.rows, windows.rows() - rows_without_periods)};
    const WindowScope scope(windows);
    // Opening comes first: the header line needs the window's width, and the grid is written into
    // the current window. The scope was set up before, to bring back the former window at the end.
    grid_window_open(windows, place, shape);
    element_header_line_show(workbench, place.slot, element);
    // The cursor has an element but no period, so no cell is coloured as related to a cursor
    // lesson.
    week_grid_draw(workbench, shape,
                   {.cursor = {element},
                    .mode = options.mode_of(element.kind),
                    .lists_requests = options.lists_requests});
}

}  // namespace kadro::timetable_screens
