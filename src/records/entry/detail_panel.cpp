/*
 * Shows the fields of one list line that not every page has, in a text window of its own. Drawing
 * and field selection both work out the columns afresh from the view's layout, so they agree on
 * where a value stands without keeping any state here. What lasts between calls is the window in
 * its slot, and each function asks the console's windows whether it is open.
 */
#include "records/entry/detail_panel.h"

#include "framework/console.h"
#include "records/entry/field_text.h"
#include "records/entry/kind_chooser.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int panel_slot = 10;
constexpr int panel_layout = 201;
constexpr int panel_width = 48;
constexpr int max_blocks = 4;
/// Three lines of heading, and the values.
constexpr int block_height = 4;
/// The help line and the messages stay in sight below it.
constexpr int panel_last_row = -6;
constexpr Colour value_colour = Colour::normal.inverted();

struct PanelColumn {
    int entry;
    int block;
    int offset;

    int first_row() const { return 2 + block * block_height; }
    // The value stands in the last row of its block, under the heading lines. For block 1 and
    // offset 10 the first row is 2 + 1 * 4 = 6, so the value is at row 9, column 12.
    CellPosition value_place() const {
        return {.row = first_row() + block_height - 1, .column = 2 + offset};
    }
};

/// The columns that not every page shows, in blocks as wide as the panel.
std::vector<PanelColumn> panel_columns(const ListView& view) {
    const ListColumns& list = view.columns();
    std::vector<PanelColumn> columns;
    int block = 0;
    int offset = 0;
    for (int entry = 0; entry < view.map().entry_count(); ++entry) {
        const LayoutEntry& layout = view.map().entry(entry);
        if (layout.group == every_page || layout.has(LayoutFlag::hidden))
            continue;
        // A joined entry stays in the block of the entry before it, whatever its width. Any other
        // that would pass the edge opens a new block: at offset 40 a computed width of 10 makes
        // 50, more than 48.
        if (!layout.has(LayoutFlag::joined) &&
            offset + list.column_width_compute(entry) > panel_width) {
            offset = 0;
            // Entries that would need a fifth block are left out, so `detail_panel_field_select`
            // answers nothing for them.
            if (++block == max_blocks)
                break;
        }
        columns.push_back({entry, block, offset});
        offset += list.width(entry);
    }
    return columns;
}

void heading_show(const ListView& view, const PanelColumn& column) {
    Console& console = view.workspace().console();
    const HeadingLines lines = column_heading(console.texts(), view.map(), column.entry,
                                              view.columns().column_width_compute(column.entry));
    for (int line = 0; line < std::ssize(lines); ++line)
        console.window_text_show(lines[line], column.first_row() + line,
                                 column.value_place().column, Colour::normal,
                                 column_heading_flow(view.columns(), column.entry, line));
}

}  // namespace

void detail_panel_show(const ListView& view, int line) {
    Console& console = view.workspace().console();
    const std::vector<PanelColumn> columns = panel_columns(view);
    // The window's height below is taken from the last column, so there must be one.
    if (columns.empty())
        return;
    const WindowScope scope(console.windows(), panel_slot);
    // An open panel is drawn over where it stands. The height is settled on opening: a last block
    // of 2 gives (2 + 1) * 4 = 12 rows.
    if (!console.windows().text_window_is_open(panel_slot))
        console.windows().window_layout_open(
            panel_layout, {.slot = panel_slot,
                           .row = panel_last_row,
                           .column = -3,
                           .height = (columns.back().block + 1) * block_height,
                           .width = panel_width,
                           .title = console.message_line(kind_title(view.kind()))});

    const WorkArea area = view.line_load(line);
    for (const PanelColumn& column : columns) {
        const LayoutEntry& layout = view.map().entry(column.entry);
        if (!layout.has(LayoutFlag::joined))
            heading_show(view, column);
        const CellPosition place = column.value_place();
        console.window_text_show(view.column_text(line, area, layout), place.row, place.column,
                                 value_colour, field_text_flow(view.map().field_of(layout)));
    }
}

std::optional<CellPosition> detail_panel_field_select(const ListView& view, int entry) {
    TextWindows& windows = view.workspace().console().windows();
    for (const PanelColumn& column : panel_columns(view)) {
        // Unlike the drawing, this leaves the panel as the current window, so the place answered
        // is valid for input that follows at once.
        if (column.entry == entry && windows.text_window_is_open(panel_slot)) {
            windows.select(panel_slot);
            return column.value_place();
        }
    }
    return std::nullopt;
}

void detail_panel_close(Console& console) {
    if (console.windows().text_window_is_open(panel_slot))
        console.windows().text_window_close(panel_slot);
}

}  // namespace kadro::records
