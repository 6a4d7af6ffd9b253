// What the user sees of data files: the dialog and the list that choose one, and its header lines.
#pragma once

#include <optional>

#include "framework/files/record_file.h"

namespace kadro {

class Console;
struct MessageArguments;

/// Reads the file, and tells the user in one box when lines of the wrong length refuse it, or when
/// it holds more than `max_record_count` records. What the file holds is noted, for
/// `record_file_save` to see whether another program changed it.
RecordFile record_file_read(Console& console, const Path& file, RecordLayout layout = {});

/// Writes the records over the file, through `record_file_write`. When the file was read and has
/// changed on the disk since, the user is asked first, and nothing is written unless they say yes.
/// A failure is shown in a box that begins with the line of `failure_message`, whose placeholder
/// names the file, and says what stands in the way.
[[nodiscard]] bool record_file_save(Console& console, const Path& file,
                                    std::span<const DataRecord> records, int failure_message,
                                    RecordLayout layout = {});

/// The lines that say what keeps a file from being saved, for a box of the caller's.
std::vector<std::string> save_obstacle_lines(Console& console, const SaveObstacle& obstacle);

/// The box of a file that could not be saved: the first line of `message`, then what stands in the
/// way of `file` when that can be seen, in place of the message's second line, which guesses. A
/// full disk is seen by the size of what was to be saved.
void save_failure_show(Console& console, int message, const MessageArguments& arguments,
                       const Path& file, std::size_t bytes = 0);

/// The box of a file that could not be read. The first line of `message` names it; then, when a
/// folder or the like stands under its name, a line says so, and otherwise the message goes on.
void read_failure_show(Console& console, int message, const Path& file);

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
