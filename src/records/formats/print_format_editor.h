// The screens that edit the timetable print formats and the times of the periods. They set up
// heading and key bar themselves; the menu bar is left to the module.
#pragma once

#include <functional>

namespace kadro::records {

class RecordTable;
class Workspace;

/// What a module adds. `format` is the position of a stored format's F0.
struct PrintFormatHooks {
    /// F8, in the allocation module. Without it F8 prints the list of formats.
    std::function<void(const RecordTable& formats, int format)> timetables_print;
    /// F9 in the detail form of types up to 11, in main menu I: edits the format's H1 records.
    std::function<void(RecordTable& formats, int format, int line_length)> heading_edit;
};

/// The list of formats, with their detail forms and the cell editor.
void print_format_list_run(Workspace& workspace, RecordTable& formats,
                           const PrintFormatHooks& hooks);

void period_times_edit(Workspace& workspace, RecordTable& formats);

enum class PrintFormatScreen { formats, period_times };

/// Loads the file, runs one of the two screens and saves. False when changes could not be saved.
bool print_formats_edit(Workspace& workspace, PrintFormatScreen screen,
                        const PrintFormatHooks& hooks);

}  // namespace kadro::records
