/*
 * Opens a small window with up to four lines about a class, a teacher or a room: its kind, its
 * title, its departments and the names of its separator. The old window in the slot is closed
 * first, then the lines are gathered, the size is worked out from them, and the place is tested
 * for text beneath. Only when that place is blank does the window open and receive its lines.
 */
#include "timetable_screens/window/element_info.h"

#include "data_format/text.h"
#include "engine/model/queries.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/display_mode.h"
#include "timetable_screens/window/element_texts.h"
#include "timetable_screens/window/messages.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int longest_line = 35;

// The element must exist, since the record is used without a test; the caller makes sure of it
// through `grid_element`.
std::vector<std::string> info_lines(Workbench& workbench, engine::ElementRef ref) {
    const engine::Model& model = workbench.model();
    const engine::ElementRecord& element = *model.element(ref);
    const engine::ElementDepartments departments = engine::element_departments_get(model, element);
    const ElementTexts texts = element_texts_collect(model, ref);
    std::vector<std::string> lines;
    // Absent parts leave runs of blanks in the joined lines, so these are squeezed and trimmed
    // before the cut to 35 characters. A line with nothing in it is dropped and takes no row.
    for (const std::string& line :
         {kind_name(workbench.console(), ref.kind), element_title_text(workbench, element),
          departments.key + ' ' + departments.second_key + ' ' + departments.third_key + ' ' +
              departments.name,
          texts.short_name + ' ' + texts.long_name})
        if (!is_blank(line))
            lines.emplace_back(columns_of(trimmed(double_blanks_squeeze(line)), 1, longest_line));
    return lines;
}

/// The window is a hint, and gives way where it would hide what other windows show.
bool hides_text(const TextWindows& windows, const CellArea& area) {
    for (int row = area.row; row <= area.last_row(); ++row)
        for (int column = area.column; column <= area.last_column(); ++column) {
            // The window found at a screen place may be a different one for each cell, so the
            // record is looked up anew each time. One character other than a blank is enough to
            // give way.
            const MouseRequest under = windows.cell_locate({row, column});
            const TextWindow& window = windows.text_window_record_get(under.window);
            if (window.cell(under.row, under.column).character != ' ')
                return true;
        }
    return false;
}

}  // namespace

void element_info_popup_show(Workbench& workbench, engine::ElementRef element, int row, int column,
                             int slot, int layout) {
    Console& console = workbench.console();
    const WindowScope scope(console.windows());
    // This has to come before `hides_text`, or the popup's own former text would count as text to
    // be spared. It also leaves the slot closed on both early returns.
    console.windows().text_window_close(slot);
    if (workbench.model().grid_element(element) == nullptr)
        return;

    const std::vector<std::string> lines = info_lines(workbench, element);
    const std::string title = console.message_line(window_msg::info_title);
    // Starting from the title keeps the window wide enough for it when the lines are shorter.
    int width = length_of(title);
    for (const std::string& line : lines)
        width = std::max(width, length_of(line));
    const WindowRequest request{.slot = slot,
                                .row = row,
                                .column = column,
                                .height = static_cast<int>(lines.size()),
                                .width = width + 2,
                                .title = title};
    if (hides_text(console.windows(), console.windows().area_of(request)))
        return;
    console.windows().window_layout_open(layout, request);
    int line_row = 2;
    for (const std::string& line : lines)
        console.window_text_show(line, line_row++, 2, Colour::normal, TextFlow::prose);
}

}  // namespace kadro::timetable_screens
