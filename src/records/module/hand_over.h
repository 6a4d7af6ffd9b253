// Leaving a module: what record A4 tells the next one, and the steps that every exit shares.
#pragma once

#include "data_format/header_records.h"
#include "platform/launcher_link.h"

namespace kadro::records {

class Workspace;

/// What a command of the menu "Menu Principal II" asks main menu II to do first.
StartLetter module_start_letter_get(int command);

/// The code with which an end command (500 to 519) leaves the module.
ModuleCode module_code_of(int command);

void hand_over_set(Workspace& workspace, HandOver state);

/// Notes in A4 that data are being entered now.
void data_entry_stamp(Workspace& workspace);

/// Whether the data have passed the validation, which is run now unless they did so before.
bool validation_ensure(Workspace& workspace);

/// Writes the start letter. A request that may change the timetable is also counted and dated.
void request_write(Workspace& workspace, StartLetter letter);

/// Asks whether to end without saving. Returns only when the answer is no.
void end_without_saving(Workspace& workspace);

/// Saves ZODAT.ZOK, for the end of the work with the offer of a copy, and ends the module. Returns
/// only when nothing was saved; the start letter is then blank again.
void save_and_end(Workspace& workspace, ModuleCode next);

}  // namespace kadro::records
