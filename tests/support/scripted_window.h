// A window that keeps what it is given for a test to read, and takes its events from a queue.
#pragma once

#include "platform/window.h"
#include "support/turns.h"

#include <deque>
#include <map>

namespace kadro {

/// Everything the window shows.
struct WindowContent {
    std::string title;
    GridRequest grid;
    std::vector<std::vector<Cell>> rows;  ///< Row 1, which has no cells, is the first.
    std::optional<CellPosition> caret;
    std::vector<Overlay> overlays;
    std::vector<MenuItem> menu_bar;
    std::vector<MenuItem> popup;  ///< Empty unless one is open.
    std::vector<ToolButton> tool_buttons;
    std::vector<PushButton> push_buttons;
    std::vector<ScrollBar> scroll_bars;
};

class ScriptedWindow : public Window {
public:
    explicit ScriptedWindow(Turns& turns) : turns_(turns) {}

    WindowContent content;
    std::string clipboard;
    int rows_that_fit = 25;
    /// How often the module has handed it a menu bar.
    int menu_bars_handed = 0;
    std::vector<int> missing_texts;

    std::deque<Event> events;
    PopupResult popup_result;
    int polls = 0;
    /// By the number of the poll that brings them.
    std::multimap<int, Event> planned_events;
    /// The poll at which the program gives up its turn.
    int halting_poll = 0;

    void open(std::string_view title, Icon) override { content.title = title; }
    GridMetrics screen_font_fit(const GridRequest& request) override;

    Event event_wait() override;
    std::optional<Event> event_poll() override;

    void title_set(std::string_view title) override { content.title = title; }
    void row_set(int row, std::span<const Cell> cells) override;
    void caret_set(std::optional<CellPosition> cell) override { content.caret = cell; }
    void overlays_set(std::span<const Overlay> overlays) override;
    void repaint() override {}

    void menu_bar_set(std::span<const MenuItem> menus) override;
    PopupResult popup_run(std::span<const MenuItem> items) override;
    void tool_buttons_set(std::span<const ToolButton> buttons) override;
    void push_buttons_set(std::span<const PushButton> buttons) override;
    void scroll_bars_set(std::span<const ScrollBar> bars) override;

    std::string clipboard_text() override { return clipboard; }
    void clipboard_set(std::string_view text) override { clipboard = text; }
    void text_missing_report(int number) override { missing_texts.push_back(number); }

private:
    Event event_take();

    Turns& turns_;
};

}  // namespace kadro
