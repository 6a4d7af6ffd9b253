// The window that shows the cell of a print format, and in which that cell is typed. `format` is
// the position of the format's F0.
#pragma once

#include "framework/input/key.h"

namespace kadro::records {

class RecordTable;
class Workspace;

inline constexpr int cell_window = 2;

/// Shows the single-period cell in a window that stays open; closes that window for a format
/// without a cell. A format that does not say otherwise is from now on printed with graphics.
void print_format_preview(Workspace& workspace, RecordTable& formats, int format);

/// Gives the key that ended the editing: Escape, Page Down or Page Up. Later records may move.
Key print_format_cell_edit(Workspace& workspace, RecordTable& formats, int format);

}  // namespace kadro::records
