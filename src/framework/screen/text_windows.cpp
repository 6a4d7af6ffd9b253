/*
 * Keeps up to 26 windows in an array by slot number, and beside it a list of the open slots from
 * the bottom up, which decides what covers what. Slot 0, the whole screen, is opened by the
 * constructor and never closes; its area is the screen size that the other windows are placed by.
 * Opening works out a frame from a request, moves it inside the screen and puts the slot on top.
 * Text and fields then go by the current slot. Layouts keep requests by number, while their places
 * live in the ScreenStatus that the caller hands in.
 */
#include "framework/screen/text_windows.h"

#include "data_format/text.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

/// Row 1 is the header line, which no window covers.
constexpr int first_window_row = 2;

/// The 1-based start of a window in one direction of the screen.
int start_resolve(int wanted, int size, int screen_size) {
    // A wanted value above 990 is an offset from the middle. With 5 rows inside on a screen of 25,
    // `centred` gives (25 - 5) / 2 = 10, so the frame takes rows 10 to 16 with nine rows free
    // above and below; `centred - 4` gives 6.
    constexpr int reach_of_centred = 9;
    if (wanted > centred - reach_of_centred)
        return (screen_size - size) / 2 + wanted - centred;
    // The size is without the frame, so -1 sets the frame against the edge: 25 - 5 - 1 = 19, and
    // its seven rows end at 25. 0 gives 20, one row too far, which `moved_in` brings back to 19.
    return wanted <= 0 ? screen_size - size + wanted : wanted;
}

int slot_resolve(int slot) {
    return slot < 0 || slot > window_slot::last ? whole_screen : slot;
}

// Both ends of an area belong to it, so windows that share a single cell overlap and those that
// merely adjoin do not.
bool overlap(const CellArea& one, const CellArea& other) {
    return one.row <= other.last_row() && other.row <= one.last_row() &&
           one.column <= other.last_column() && other.column <= one.last_column();
}

template <typename Places>
auto place_find(Places& places, int layout) {
    return std::find_if(places.begin(), places.end(),
                        [layout](const WindowPlace& place) { return place.layout == layout; });
}

}  // namespace

// The braces give the list one entry, the slot number 0. It stays first in the list, and closing
// and raising both pass it by.
TextWindows::TextWindows(const Palette& palette, ScreenStatus& status)
    : palette_(palette), status_(status), order_{whole_screen} {
    windows_[whole_screen].emplace(CellArea{1, 1, fewest_rows, status.columns}, false,
                                   palette.attribute(whole_screen, Colour::normal));
}

void TextWindows::resize(int rows, int columns) {
    // The whole screen goes first, because `moved_in` measures the others against `rows()` and
    // `columns()`. A window that had to shrink does not grow again with the screen.
    windows_[whole_screen]->resize(std::clamp(rows, fewest_rows, most_rows), columns);
    for (const int slot : order_) {
        if (slot == whole_screen)
            continue;
        TextWindow& window = *windows_[slot];
        const CellArea area = moved_in(window.area);
        window.resize(area.height, area.width);
        window.area = area;
    }
}

void TextWindows::screen_clear() {
    text_windows_close_all();
    windows_[whole_screen]->blank();
    windows_[whole_screen]->scroll_bar.reset();
    current_ = whole_screen;
}

void TextWindows::select(int slot) {
    // The slot need not be open. `find` then gives null and output is dropped, while positions are
    // worked out as on the whole screen.
    current_ = slot_resolve(slot);
}

TextWindow* TextWindows::find(int slot) {
    std::optional<TextWindow>& window = windows_[slot_resolve(slot)];
    return window ? &*window : nullptr;
}

const TextWindow& TextWindows::text_window_record_get(int slot) const {
    return text_window_is_open(slot) ? *windows_[slot_resolve(slot)] : screen();
}

bool TextWindows::text_window_is_open(int slot) const {
    return windows_[slot_resolve(slot)].has_value();
}

CellArea TextWindows::moved_in(CellArea area) const {
    // The size is cut before the place is clamped, so that the upper limit cannot fall below the
    // lower one, which `std::clamp` does not allow. On 25 rows the height is at most 24, and the
    // last possible row is then 25 - 24 + 1 = 2.
    area.height = std::min(area.height, rows() - first_window_row + 1);
    area.width = std::min(area.width, columns());
    area.row = std::clamp(area.row, first_window_row, rows() - area.height + 1);
    area.column = std::clamp(area.column, 1, columns() - area.width + 1);
    return area;
}

CellArea TextWindows::area_of(const WindowRequest& request) const {
    const int height = std::max(request.height, 1);
    const int width = std::max(request.width, 1);
    return moved_in({.row = start_resolve(request.row, height, rows()),
                     .column = start_resolve(request.column, width, columns()),
                     .height = height + 2,
                     .width = width + 2});
}

void TextWindows::window_open_at(const WindowRequest& request) {
    // The whole screen cannot be opened again: 0, and a number that counts as 0, opens window 1.
    // Closing the slot first takes it out of the list, so that it does not stand there twice.
    const int slot = std::max(slot_resolve(request.slot), 1);
    text_window_close(slot);

    TextWindow& window =
        windows_[slot].emplace(area_of(request), true, palette_.attribute(slot, Colour::normal));
    window.title = request.title;
    if (request.scroll_bar)
        window.scroll_bar.emplace();
    order_.push_back(slot);
    current_ = slot;
}

void TextWindows::text_window_close(int slot) {
    if (slot_resolve(slot) == whole_screen)
        return;
    // The slot is now known to be 1 to 25 and can serve as an index. One that is not open passes
    // through without effect.
    windows_[slot].reset();
    std::erase(order_, slot);
}

void TextWindows::text_windows_close_all() {
    // Each turn takes the topmost window off the list, until just the whole screen is left.
    while (order_.size() > 1)
        text_window_close(order_.back());
}

void TextWindows::text_window_raise(int slot) {
    // The erase also tells whether the window was open. A closed one must not get into the list,
    // whose users read the window of each slot without asking whether there is one.
    if (slot_resolve(slot) != whole_screen && std::erase(order_, slot) > 0)
        order_.push_back(slot);
}

void TextWindows::text_window_blank(int slot) {
    if (TextWindow* const window = find(slot))
        window->blank();
}

void TextWindows::title_set(int slot, std::string title) {
    if (TextWindow* const window = find(slot)) {
        window->title = std::move(title);
        window->title_column = 0;
    }
}

void TextWindows::header_line_set(int slot, std::string text, int column) {
    if (TextWindow* const window = find(slot)) {
        window->title = std::move(text);
        // At least 2, since 0 would centre the text as a title and column 1 is the corner of the
        // frame.
        window->title_column = std::max(column, 2);
    }
}

void TextWindows::window_move(int slot, CellPosition corner) {
    TextWindow* const window = find(slot);
    if (!window || !window->framed())
        return;
    window->area = moved_in({corner.row, corner.column, window->area.height, window->area.width});
    // The new place is meant to last, so `pushed_windows_return` must not take the window back.
    window->pushed_from.reset();
    text_window_raise(slot);

    // A place that was counted from the far edge stays so, and follows that edge on a resize.
    const auto place = place_find(status_.window_places, window->layout);
    if (place == status_.window_places.end())
        return;
    const CellArea& area = window->area;
    // Undoes the sum in `start_resolve`. On 25 rows, a window with 5 rows inside that was moved to
    // row 17 is kept as 17 + 5 - 25 = -3, and opens again at 25 - 5 - 3 = 17. The result is at
    // most -1, so a place counted from the edge keeps its sign. A centred place is above 0 and
    // becomes a plain position.
    place->row = place->row > 0 ? area.row : area.row + window->inner_height() - rows();
    place->column =
        place->column > 0 ? area.column : area.column + window->inner_width() - columns();
}

void TextWindows::scroll_bar_set(std::optional<ScrollRange> range) {
    if (TextWindow* const window = find(current_))
        window->scroll_bar = range;
}

void TextWindows::window_scroll_set(int position) {
    if (TextWindow* const window = find(current_); window && window->scroll_bar)
        window->scroll_bar->position = position;
}

void TextWindows::overlay_add(Overlay overlay) {
    if (TextWindow* const window = find(current_))
        window->overlays.push_back(std::make_shared<const Overlay>(std::move(overlay)));
}

void TextWindows::window_layout_define(int layout, WindowRequest request) {
    // Layout 0 means no layout, so no place is kept for it. The request is moved away below, so
    // its row and column have to be read here.
    if (layout != 0 && place_find(status_.window_places, layout) == status_.window_places.end())
        status_.window_places.push_back({layout, request.row, request.column});
    layouts_[layout] = std::move(request);
}

WindowRequest TextWindows::window_layout_get(int layout) const {
    const auto defined = layouts_.find(layout);
    // A layout that was not defined gives the default request: slot 1, centred, one cell inside.
    WindowRequest request = defined != layouts_.end() ? defined->second : WindowRequest{};
    if (const auto place = place_find(status_.window_places, layout);
        place != status_.window_places.end()) {
        request.row = place->row;
        request.column = place->column;
    }
    return request;
}

void TextWindows::window_layout_open(int layout) {
    window_open_at(window_layout_get(layout));
    // Opening made the window's slot current, whatever number was asked for. `window_move` finds
    // the remembered place by this layout.
    windows_[current_]->layout = layout;
}

void TextWindows::window_layout_open(int layout, WindowRequest request) {
    window_layout_define(layout, std::move(request));
    window_layout_open(layout);
}

void TextWindows::window_layout_raise(int layout) {
    window_layout_select(layout);
    text_window_raise(current_);
}

void TextWindows::window_layout_select(int layout) {
    if (layouts_.contains(layout))
        select(layouts_.at(layout).slot);
}

void TextWindows::window_layout_close(int layout) {
    if (layouts_.contains(layout))
        text_window_close(layouts_.at(layout).slot);
}

void TextWindows::window_layouts_reset() {
    // The layouts stay defined and open at their own row and column. A moved window is remembered
    // again once its layout has been defined anew.
    status_.window_places.clear();
}

CellPosition TextWindows::position_resolve(int row, int column, int length) const {
    const TextWindow& window = text_window_record_get(current_);
    // The right frame takes no text, so columns count back from the one before it. In a framed
    // window 20 wide, a text of 5 at column -1 starts at 19 - 1 - 5 + 2 = 15 and ends at 19. Row
    // -1 is the bottom frame itself, and -2 the last row inside.
    const int last_column = window.area.width - (window.framed() ? 1 : 0);
    return {.row = row < 0 ? window.area.height + row + 1 : row,
            .column = column < 0 ? last_column + column - length + 2 : column};
}

void TextWindows::window_text_put(std::string_view text, int row, int column, Colour colour,
                                  TextFlow flow) {
    TextWindow* const window = find(current_);
    if (!window)
        return;
    const CellPosition at = position_resolve(row, column, length_of(text));
    // Text in the bottom frame takes the window's normal colour, whatever was asked for.
    if (window->framed() && at.row == window->area.height)
        colour = Colour::normal;
    window->write(text, at.row, at.column, palette_.attribute(current_, colour), flow);
}

CellArea TextWindows::field_area(int row, int column, int length) const {
    const CellArea& window = text_window_record_get(current_).area;
    const CellPosition at = position_resolve(row, column, length);
    // Both places count from 1, hence the -1: row 2 of a window at row 10 is row 11 of the screen.
    return {window.row + at.row - 1, window.column + at.column - 1, 1, length};
}

void TextWindows::field_uncover(const CellArea& field) {
    const auto current = std::find(order_.begin(), order_.end(), current_);
    if (current == order_.end())
        return;
    // Goes through a copy, because raising the current window changes the list during the loop.
    // The whole screen cannot be raised, so there the covering windows have to give way instead.
    for (const int slot : std::vector(current + 1, order_.end())) {
        if (!overlap(windows_[slot]->area, field))
            continue;
        if (current_ == whole_screen)
            push_aside(*windows_[slot], field);
        else
            text_window_raise(current_);
    }
}

void TextWindows::push_aside(TextWindow& window, const CellArea& field) {
    const CellArea home = window.area;
    const int room_above = field.row - first_window_row;
    const int room_below = rows() - field.row;
    const int room_left = field.column - 1;
    const int room_right = columns() - field.last_column();

    CellArea aside = home;
    // Up or down is preferred, if the window fits there in full. With a field in row 20 of 25 and
    // a window 7 high, there are 18 rows above and 5 below, so it moves to row 13 and ends at 19.
    // Otherwise it goes to the wider side, where `moved_in` may still push it back over part of
    // the field.
    if (std::max(room_above, room_below) >= home.height)
        aside.row = room_above > room_below ? field.row - home.height : field.row + 1;
    else
        aside.column = room_left > room_right ? field.column - home.width : field.last_column() + 1;
    window.area = moved_in(aside);
    window.pushed_from = {home.row, home.column};
}

void TextWindows::pushed_windows_return() {
    for (const int slot : order_) {
        TextWindow& window = *windows_[slot];
        // Fitted in again with its present size, as the screen may have been resized in the
        // meantime.
        if (const auto home = std::exchange(window.pushed_from, std::nullopt))
            window.area =
                moved_in({home->row, home->column, window.area.height, window.area.width});
    }
}

MouseRequest TextWindows::cell_locate(CellPosition cell) const {
    const auto top = std::find_if(order_.rbegin(), order_.rend(),
                                  [&](int slot) { return windows_[slot]->area.contains(cell); });
    // A cell that lies in no window, not even on the screen, counts for the whole screen.
    const int slot = top != order_.rend() ? *top : whole_screen;
    const CellArea& area = windows_[slot]->area;
    return {slot, cell.row - area.row + 1, cell.column - area.column + 1, cell};
}

bool TextWindows::is_covered(int slot, const CellArea& area) const {
    const auto own = std::find(order_.begin(), order_.end(), slot);
    return own != order_.end() && std::any_of(own + 1, order_.end(), [&](int above) {
               return overlap(windows_[above]->area, area);
           });
}

// The scope notes the current window before the body opens the new one. At the end the destructor
// closes the window first, and the scope then selects the earlier one.
OpenWindow::OpenWindow(TextWindows& windows, const WindowRequest& request)
    : windows_(windows), scope_(windows), slot_(request.slot) {
    windows.window_open_at(request);
}

OpenWindow::OpenWindow(TextWindows& windows, int layout, const WindowRequest& request)
    : windows_(windows), scope_(windows), slot_(request.slot) {
    windows.window_layout_open(layout, request);
}

}  // namespace kadro
