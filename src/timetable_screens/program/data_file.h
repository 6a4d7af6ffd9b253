// Reads and writes the data file, and tells the user when that fails.
#pragma once

#include "framework/files/record_file.h"
#include "platform/files.h"

#include <optional>
#include <vector>

namespace kadro::timetable_screens {

class Workbench;

class DataFile {
public:
    explicit DataFile(Workbench& workbench) : workbench_(workbench) {}

    /// The records of any data file; nothing when it is missing or cannot be read whole.
    std::optional<std::vector<DataRecord>> record_store_read(const Path& file,
                                                             RecordLayout layout = {});
    /// The same for the data file that is to be worked on. The first time that a file is found to
    /// have been cut short, it is kept as it was and the user is told.
    std::optional<std::vector<DataRecord>> data_read(const Path& file);
    /// Writes the model's records as they are. After a failure the old file is untouched.
    [[nodiscard]] bool record_store_write(const Path& file);
    /// Stores the timetable in the records, writes them, and clears the changed mark when that
    /// succeeded and the records held every position; false only when no file was written.
    [[nodiscard]] bool data_write(const Path& file);

    /// The file under whose name the school keeps these data; the standard one when it has none.
    Path own_file() const;
    bool has_own_file() const;
    /// Notes it in the header records too, where they can hold its path.
    void own_file_set(const Path& file);
    /// From now on the header records alone say which it is.
    void own_file_forget() { own_file_.reset(); }

private:
    std::optional<RecordFile> read_checked(const Path& file, RecordLayout layout);
    void failure_report(int message, const Path& file);

    Workbench& workbench_;
    std::optional<Path> own_file_;
    std::optional<Path> damage_told_;
};

}  // namespace kadro::timetable_screens
