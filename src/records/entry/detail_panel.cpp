#include "records/entry/detail_panel.h"

#include "framework/console.h"
#include "records/entry/kind_chooser.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int panel_slot = 10;
constexpr int panel_layout = 201;
constexpr int panel_width = 48;
constexpr int max_blocks = 4;
/// Three lines of heading, the values, and a gap.
constexpr int block_height = 5;

struct PanelColumn {
    int entry;
    int block;
    int offset;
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
        if (!layout.has(LayoutFlag::joined) &&
            offset + list.column_width_compute(entry) > panel_width) {
            offset = 0;
            if (++block == max_blocks)
                break;
        }
        columns.push_back({entry, block, offset});
        offset += list.width(entry);
    }
    return columns;
}

}  // namespace

void detail_panel_show(const ListView& view, int line) {
    Console& console = view.workspace().console();
    const std::vector<PanelColumn> columns = panel_columns(view);
    if (columns.empty())
        return;
    const WindowScope scope(console.windows(), panel_slot);
    if (!console.windows().text_window_is_open(panel_slot))
        console.windows().window_layout_open(
            panel_layout, {.slot = panel_slot,
                           .row = -3,
                           .column = -3,
                           .height = (columns.back().block + 1) * block_height - 1,
                           .width = panel_width,
                           .title = console.message_line(kind_title(view.kind()))});

    const WorkArea area = view.line_load(line);
    for (const auto& [entry, block, offset] : columns) {
        const LayoutEntry& layout = view.map().entry(entry);
        const int top = 2 + block * block_height;
        if (!layout.has(LayoutFlag::joined)) {
            int row = top;
            for (const std::string& heading :
                 column_heading(console.texts(), view.map(), entry,
                                view.columns().column_width_compute(entry)))
                console.window_text_show(heading, row++, 2 + offset);
        }
        console.window_text_show(view.column_text(line, area, layout), top + block_height - 2,
                                 2 + offset, Colour::highlight);
    }
}

void detail_panel_close(Console& console) {
    if (console.windows().text_window_is_open(panel_slot))
        console.windows().text_window_close(panel_slot);
}

}  // namespace kadro::records
