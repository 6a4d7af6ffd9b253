// The check of the whole data file that must pass before main menu II works on it.
#pragma once

namespace kadro::records {

class Workspace;

/// Whether a validation that found nothing says so. The user who asked for one is told; the check
/// before main menu II goes on without a word.
enum class CleanResult { silent, shown };

/// Checks order, fields, rooms and lessons, repairs what has only one sensible reading, and reports
/// the rest. Gives the number of errors; with none, A4 is stamped. A stopped run counts as failed.
int records_check_all(Workspace& workspace, CleanResult clean = CleanResult::silent);

/// Runs a command of the menu "Validação e Reordenação": the validation, or one of the clean-ups.
void validation_menu(Workspace& workspace, int command);

}  // namespace kadro::records
