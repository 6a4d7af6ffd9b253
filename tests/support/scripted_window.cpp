/*
 * Plays the window for a program under test: it stores what the program shows in `content` and
 * answers its requests for input from `events` and `popup_result`. When the program has to wait,
 * the call hands the turn to the test through `turns_`, and the test fills the queue or the
 * pop-up's answer before it resumes the program. Polling never waits, except at the one poll the
 * test names in `halting_poll`.
 */
#include "support/scripted_window.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

constexpr int cell_width = 12;
constexpr int cell_height = 24;

}  // namespace

GridMetrics ScriptedWindow::screen_font_fit(const GridRequest& request) {
    const int rows = std::clamp(rows_that_fit, request.fewest_rows, request.most_rows);
    content.grid = request;
    content.rows.assign(rows, std::vector<Cell>(request.columns));
    return {rows, cell_width, cell_height, request.columns * cell_width};
}

Event ScriptedWindow::event_wait() {
    // A loop and not a single check, because the test may resume the program without having queued
    // an event.
    while (events.empty())
        turns_.await(Awaited::input);
    return event_take();
}

std::optional<Event> ScriptedWindow::event_poll() {
    ++polls;
    // Takes one event per pass, so several planned for the same poll arrive together, in the order
    // planned.
    while (const auto planned = planned_events.extract(polls))
        events.push_back(planned.mapped());
    // Comes after the planned events and before the queue is read, so this same poll still sees
    // what the test adds during the pause.
    if (polls == halting_poll)
        turns_.await(Awaited::poll);
    if (events.empty())
        return std::nullopt;
    return event_take();
}

Event ScriptedWindow::event_take() {
    const Event event = events.front();
    events.pop_front();
    return event;
}

void ScriptedWindow::row_set(int row, std::span<const Cell> cells) {
    // Rows count from 1 and their storage from 0. A row shorter than the grid is allowed and
    // leaves the cells to its right as they were.
    if (row < 1 || row > std::ssize(content.rows) || std::ssize(cells) > content.grid.columns)
        throw ScriptFailure("Row " + std::to_string(row) + " does not fit the grid.");
    std::copy(cells.begin(), cells.end(), content.rows[row - 1].begin());
}

void ScriptedWindow::overlays_set(std::span<const Overlay> overlays) {
    content.overlays.assign(overlays.begin(), overlays.end());
}

void ScriptedWindow::menu_bar_set(std::span<const MenuItem> menus) {
    content.menu_bar.assign(menus.begin(), menus.end());
    ++menu_bars_handed;
}

PopupResult ScriptedWindow::popup_run(std::span<const MenuItem> items) {
    content.popup.assign(items.begin(), items.end());
    turns_.await(Awaited::popup);
    content.popup.clear();
    // Emptied as it is read, so that one answer does not serve the next pop-up too.
    return std::exchange(popup_result, {});
}

void ScriptedWindow::tool_buttons_set(std::span<const ToolButton> buttons) {
    content.tool_buttons.assign(buttons.begin(), buttons.end());
}

void ScriptedWindow::push_buttons_set(std::span<const PushButton> buttons) {
    content.push_buttons.assign(buttons.begin(), buttons.end());
}

void ScriptedWindow::scroll_bars_set(std::span<const ScrollBar> bars) {
    content.scroll_bars.assign(bars.begin(), bars.end());
}

}  // namespace kadro
