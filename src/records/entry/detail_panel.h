// F3 of the entry screen: a window with all columns of the current line.
#pragma once

#include <optional>

#include "platform/events.h"
#include "records/entry/list_view.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// Opens the panel if it is not open. The current window stays.
void detail_panel_show(const ListView& view, int line);
/// Where the open panel shows a column's value; it then is the current window. Nothing for the
/// columns that it does not show.
std::optional<CellPosition> detail_panel_field_select(const ListView& view, int entry);
void detail_panel_close(Console& console);

}  // namespace kadro::records
