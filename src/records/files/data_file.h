// Reading and saving the data file. Whatever fails, the open data set and the file stay whole.
#pragma once

#include "platform/files.h"

namespace kadro::records {

class Workspace;

struct OpenedFile {
    enum class Outcome {
        loaded,
        create,     ///< There is no such file, and the user wants a new data set in it.
        cancelled,  ///< Also when the file could not be used; the user knows why.
    };

    Outcome outcome = Outcome::cancelled;
    Path file = {};
    /// It was last read by a version below 10, which kept the lessons' texts elsewhere.
    bool before_version_10 = false;
    /// It was found cut short or holding values that cannot be used. Nothing but a save, which the
    /// user asks for, writes into it.
    bool damaged = false;
};

/// At the start of a module: ZODAT.ZOK, or else ZODAT.DAT; without either, what the user chooses.
OpenedFile data_file_open(Workspace& workspace);

/// Offers to save the changed data, and then reads a file of the user's choice.
OpenedFile data_file_choose(Workspace& workspace);

/// Reads one file, without any question.
OpenedFile data_file_load(Workspace& workspace, const Path& file);

/// Makes the file the data set's own: in memory, and in B8 and D7 if they can hold its path.
void data_file_name_store(Workspace& workspace, const Path& file);

/// Stamps A0 of a new data set as that of a data file in the current format.
void new_file_stamp(Workspace& workspace);

enum class SaveMode {
    standard,    ///< As ZODAT.ZOK, without questions.
    ask_name,    ///< Under a name of the user's, after the form of header and footer.
    offer_copy,  ///< As ZODAT.ZOK after that form, and if wanted under the file's own name too.
};

/// False when the save was cancelled or failed; the caller must then neither end nor load. In
/// view-only mode only the first header records are written, and the user is told so.
[[nodiscard]] bool data_file_save(Workspace& workspace, SaveMode mode);

/// Writes the data set to one file, without any question.
[[nodiscard]] bool data_file_write(Workspace& workspace, const Path& file);

/// Writes the first records over those of the file that the data set was read from.
[[nodiscard]] bool data_file_head_write(Workspace& workspace, int record_count);

}  // namespace kadro::records
