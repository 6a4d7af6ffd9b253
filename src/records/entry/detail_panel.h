// F3 of the entry screen: a window with all columns of the current line.
#pragma once

#include "records/entry/list_view.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// Opens the panel if it is not open. The current window stays.
void detail_panel_show(const ListView& view, int line);
void detail_panel_close(Console& console);

}  // namespace kadro::records
