// The main window: a grid of character cells under a menu bar and a strip of tool buttons.
//
// The window keeps what it was given and paints it by itself. Rows and columns count from 1. Row 1
// has no cells: the title stands for it, and the tool buttons take its place.
#pragma once

#include "platform/drawing.h"
#include "platform/events.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kadro {

/// Box-drawing characters and shaded blocks are drawn as lines and fills, not as glyphs.
struct Cell {
    char32_t glyph = ' ';
    Rgb ink;
    Rgb paper;
    /// The glyph stands exactly at its cell; the following ones flow on in the variable font until
    /// the next run starts. A run never leaves its cells.
    bool starts_run = false;
    /// Set in the fixed font, one glyph to a cell.
    bool fixed_pitch = false;
    /// Of the first cell of a run: the text stands in the middle of the run's cells.
    bool centred = false;
    /// Of the last cell of a run that another window cuts short: the rest of its text. The variable
    /// font is narrower than the cells, so some of that still has room.
    std::u32string covered_rest;

    bool operator==(const Cell&) const = default;
};

struct CellArea {
    int row = 0;
    int column = 0;
    int height = 0;
    int width = 0;

    constexpr int last_row() const { return row + height - 1; }
    constexpr int last_column() const { return column + width - 1; }
    constexpr bool contains(CellPosition cell) const {
        return cell.row >= row && cell.row <= last_row() && cell.column >= column &&
               cell.column <= last_column();
    }
    bool operator==(const CellArea&) const = default;
};

struct GridRequest {
    int columns = 0;
    int fewest_rows = 0;
    int most_rows = 0;
    Font variable_font;
    Font fixed_font;
};

struct GridMetrics {
    int rows = 0;  ///< Row 1 included.
    int cell_width = 0;
    int cell_height = 0;
    int client_width = 0;
};

struct MenuItem {
    std::string label;  ///< '&' marks the accelerator. Empty for a separator.
    int id = 0;
    std::string key_label;  ///< Only shown: the key itself arrives as a key.
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> items;  ///< Its sub-menu.

    bool operator==(const MenuItem&) const = default;
};

/// How a pop-up closed: by a choice, by a function key, or by neither.
struct PopupResult {
    int id = 0;
    std::optional<KeyPressed> key;
};

struct Icon {
    std::string_view symbol;  ///< SVG.
    std::string_view badge;   ///< SVG drawn small in a corner, or empty.

    bool operator==(const Icon&) const = default;
};

struct ToolButton {
    int id = 0;
    Icon icon;
    std::string hint;
    bool marked = false;

    bool operator==(const ToolButton&) const = default;
};

/// 7/4 of a row high. It never takes the keyboard.
struct PushButton {
    int id = 0;
    std::string label;
    CellPosition position;
    int width = 0;

    bool operator==(const PushButton&) const = default;
};

/// A vertical one. The mouse wheel turns the last one given.
struct ScrollBar {
    int id = 0;
    CellArea area;
    int minimum = 0;
    int maximum = 0;
    int position = 0;

    bool operator==(const ScrollBar&) const = default;
};

/// A drawing stretched over cells, hiding them.
struct Overlay {
    CellArea area;
    Drawing drawing;
    bool keeps_proportions = false;
};

class Window {
public:
    virtual ~Window() = default;

    /// Shows the window, maximised.
    virtual void open(std::string_view title, Icon icon) = 0;
    /// Fits the fonts so that the columns fill the width and at least the fewest rows show.
    /// All cells are blank afterwards.
    virtual GridMetrics screen_font_fit(const GridRequest& request) = 0;

    /// Blocks, at no cost, until the user does something.
    virtual Event event_wait() = 0;
    /// Lets the window paint and gives the next event, if there is one.
    virtual std::optional<Event> event_poll() = 0;

    virtual void title_set(std::string_view title) = 0;
    virtual void row_set(int row, std::span<const Cell> cells) = 0;
    /// The caret stands at the left edge of its cell.
    virtual void caret_set(std::optional<CellPosition> cell) = 0;
    virtual void overlays_set(std::span<const Overlay> overlays) = 0;
    /// Paints now what would otherwise be painted at the next wait or poll.
    virtual void repaint() = 0;

    virtual void menu_bar_set(std::span<const MenuItem> menus) = 0;
    virtual PopupResult popup_run(std::span<const MenuItem> items) = 0;
    virtual void tool_buttons_set(std::span<const ToolButton> buttons) = 0;
    virtual void push_buttons_set(std::span<const PushButton> buttons) = 0;
    virtual void scroll_bars_set(std::span<const ScrollBar> bars) = 0;

    virtual std::string clipboard_text() = 0;
    virtual void clipboard_set(std::string_view text) = 0;

    /// The screen is about to show a bare number for want of a text. A test fails on it.
    virtual void text_missing_report(int number) = 0;
};

}  // namespace kadro
