// The rotating save copies SAVE1.ZOK, SAVE2.ZOK ... that are written while the user works.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data_format/data_record.h"

namespace kadro {

class Console;
class Files;

/// Makes the records copy 1 of `count`; the older copies move up only once it is safely written.
/// An old copy that cannot be moved does not stop it.
[[nodiscard]] bool save_copies_write(Files& files, std::span<const DataRecord> records, int count);

class Autosave {
public:
    /// Gives the records of the data file as they are to be stored, or none to be asked again at
    /// the next check.
    using RecordSource = std::function<std::vector<DataRecord>()>;

    Autosave(Console& console, RecordSource records);

    /// For every pass of a screen's loop. Returns whether a save copy was due and the records
    /// were fetched for it.
    bool autosave_check();

private:
    Console& console_;
    RecordSource records_;
    std::optional<int> reference_minute_;  ///< of the day
};

}  // namespace kadro
