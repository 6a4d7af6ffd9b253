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

/// A file with more lines of the wrong length than this cannot be read.
inline constexpr int max_bad_records = 3;

struct RecordLayout {
    int columns = DataRecord::width;  ///< of a line; `print_format_columns` for DRUCK.KZO
    bool end_mark = true;             ///< a written file ends in Ctrl-Z
};

struct RecordFile {
    ReadStatus status = ReadStatus::failed;
    std::vector<DataRecord> records;  ///< descrambled; empty unless the status is ok
    int bad_records = 0;              ///< lines that do not end in CR LF where they should

    bool ok() const { return status == ReadStatus::ok; }
};

/// The records in the bytes of a file. What is left after the last whole record is ignored.
RecordFile records_decode(std::string_view bytes, RecordLayout layout = {});

/// The bytes of a file, scrambled when its B8 record holds an access key.
std::string records_encode(std::span<const DataRecord> records, RecordLayout layout = {});

/// Finds the file whatever its letter case. To tell the user of bad records as well, use the
/// overload in data_file_dialogs.h.
RecordFile record_file_read(Files& files, const Path& file, RecordLayout layout = {});

/// Through `file_save`: after a failure the old file is untouched.
[[nodiscard]] bool record_file_write(Files& files, const Path& file,
                                     std::span<const DataRecord> records, RecordLayout layout = {});

/// Replaces only the first records of an existing file, as a save in view-only mode does.
[[nodiscard]] bool record_file_head_write(Files& files, const Path& file,
                                          std::span<const DataRecord> head);

/// The records of the configuration or a status file, whose lines may have any length and either
/// line end. A missing file has none; one that is there but cannot be read gives nothing.
std::optional<std::vector<DataRecord>> settings_file_read(Files& files, const Path& file);

}  // namespace kadro
