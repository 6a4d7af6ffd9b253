// Files of fixed-width records, read and written whole. Nothing here needs a screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "platform/files.h"

namespace kadro {

inline constexpr char end_of_file_mark = '\x1A';

/// Main menu II numbers its records in 16 bits, so no module reads or grows a file beyond this.
inline constexpr int max_record_count = 32'767;

struct RecordLayout {
    int columns = DataRecord::width;  ///< of a line; `print_format_columns` for DRUCK.KZO
    bool end_mark = true;             ///< a written file ends in Ctrl-Z
};

struct RecordFile {
    ReadStatus status = ReadStatus::failed;
    /// Descrambled. After a line of the wrong length the status is `failed`, and these are only
    /// the lines that have their length, for a glance at the header.
    std::vector<DataRecord> records;
    int bad_records = 0;     ///< lines that do not have the length of a record
    int first_bad_line = 0;  ///< counted from 1; 0 when there is none
    /// The Ctrl-Z stands right behind the last whole line: nothing was cut off the file's end.
    bool end_mark = false;
    /// More records than `max_record_count`: refused, with no records.
    bool too_large = false;
    /// Not a byte in it, or nothing before the end mark: a file of no records. One that holds less
    /// than its first line was cut short.
    bool empty = false;

    bool ok() const { return status == ReadStatus::ok; }
};

/// The records in the bytes of a file. A line may end in CR LF or, as an editor may leave it, in
/// LF alone. What follows the end mark is ignored.
RecordFile records_decode(std::string_view bytes, RecordLayout layout = {});

/// The bytes of a file, scrambled when its B8 record holds an access key. Lines end in CR LF.
std::string records_encode(std::span<const DataRecord> records, RecordLayout layout = {});

/// Finds the file whatever its letter case. To tell the user of bad records as well, use the
/// overload in data_file_dialogs.h.
RecordFile record_file_read(Files& files, const Path& file, RecordLayout layout = {});

/// Through `file_save`: after a failure the old file is untouched.
[[nodiscard]] bool record_file_write(Files& files, const Path& file,
                                     std::span<const DataRecord> records, RecordLayout layout = {});

/// The records of an existing file with its first ones replaced; nothing when it cannot be read
/// whole.
std::optional<std::vector<DataRecord>> records_with_head(Files& files, const Path& file,
                                                         std::span<const DataRecord> head);

/// Replaces only the first records of an existing file, as a save in view-only mode does.
[[nodiscard]] bool record_file_head_write(Files& files, const Path& file,
                                          std::span<const DataRecord> head);

/// The records of the configuration or a status file, whose lines may have any length and either
/// line end. A missing file has none; one that is there but cannot be read gives nothing.
std::optional<std::vector<DataRecord>> settings_file_read(Files& files, const Path& file);

}  // namespace kadro
