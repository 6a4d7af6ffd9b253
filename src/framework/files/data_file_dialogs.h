// What the user sees of data files: the dialog and the list that choose one, and its header lines.
#pragma once

#include <optional>

#include "framework/files/record_file.h"

namespace kadro {

class Console;

/// Reads the file, and tells the user in one box when lines of the wrong length refuse it, or when
/// it holds more than `max_record_count` records.
RecordFile record_file_read(Console& console, const Path& file, RecordLayout layout = {});

struct DataFileRequest {
    int title = 0;  ///< a message number
    Path preset;    ///< the current file; its extension is the one expected
    /// The file need not exist, and the user is asked before one is overwritten.
    bool for_writing = false;
    bool overwrites_unasked = false;
    bool any_extension = false;
};

/// The desktop's file dialog, repeated until the name is acceptable; nothing when cancelled.
std::optional<Path> data_file_dialog_run(Console& console, const DataFileRequest& request);

/// Asks for a pattern and offers the files that match it, each with its header lines.
std::optional<Path> data_file_list_choose(Console& console);

/// Shows the header and footer lines of the file; true when the user then wants to read it.
bool data_file_header_show(Console& console, const Path& file);

}  // namespace kadro
