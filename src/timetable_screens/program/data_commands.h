// The commands of the file menu: save, save under another name, and read other data.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Writes the standard data file, and confirms it.
void data_save_run(Workbench& workbench);

enum class Overwrite {
    ask,
    silently,  ///< for a checkpoint, which is meant to replace the last one
};

/// Lets the user choose a file and edit the texts of printouts. True when the file was written.
bool data_save_as_run(Workbench& workbench, Overwrite overwrite = Overwrite::ask);

/// Offers to save what was changed, and lets the user choose a data file. True when one was
/// confirmed: the running screen then returns, and the file is loaded.
bool data_read_run(Workbench& workbench);

}  // namespace kadro::timetable_screens
