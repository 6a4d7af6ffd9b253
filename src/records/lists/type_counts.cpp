/*
 * Counts the records of five kinds and shows them in a window made just wide enough. All lines are
 * composed before the window opens, because its width depends on the longest of them.
 */
#include "records/lists/type_counts.h"

#include <algorithm>
#include <array>

#include "framework/console.h"
#include "records/entry/kind_chooser.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr std::array counted_kinds{ElementKind::school_class, ElementKind::teacher,
                                   ElementKind::room, ElementKind::subject, ElementKind::lesson};

constexpr int counts_layout = 1021;
constexpr int count_width = 4;
constexpr int widest_window = 38;

}  // namespace

void record_type_counts_show(Workspace& workspace) {
    Console& console = workspace.console();
    std::vector<std::string> lines;
    int width = 0;
    for (const ElementKind kind : counted_kinds) {
        // The count is right-aligned in four places so that the titles behind it start in the same
        // column.
        lines.push_back(number_right_format(workspace.data().record_type_count(kind), count_width) +
                        ' ' + console.message_line(kind_title(kind)));
        // The width so far is the lower limit, so it only grows, up to 38: lengths of 20, 17 and
        // 45 give 20, 20 and 38.
        width = std::clamp(length_of(lines.back()), width, widest_window);
    }

    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        counts_layout,
        {.slot = 1, .row = 3, .column = -1, .height = counted_kinds.size(), .width = width});
    int row = 2;
    for (const std::string& line : lines)
        console.window_text_show(line, row++, 2);
}

}  // namespace kadro::records
