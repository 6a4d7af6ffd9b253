/*
 * Writes into the module request record what the next program is to do, and ends the module with
 * or without saving. A request has to be stamped before `save_and_end`, because it travels in the
 * saved data file. The stamps go through `request_stamp` into the record table and reach the disk
 * only with that save.
 */
#include "records/module/hand_over.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "framework/program/signals.h"
#include "records/module/commands.h"
#include "records/module/data_set.h"
#include "records/validation/validation.h"
#include "records/workspace.h"

#include <array>
#include <utility>

namespace kadro::records {
namespace {

namespace msg {
constexpr int end_without_saving = 647;
constexpr int look_in_main_menu_2 = 9749;
constexpr int open_to_look = 9750;
}  // namespace msg

/// Where the data file can be written by nobody, main menu II can still show it as it is on the
/// disk.
bool look_without_saving(Workspace& workspace) {
    Console& console = workspace.console();
    // The question is put only if something protects the standard data file. A save that failed
    // for another reason gives false without asking.
    if (!file_save_obstacle(console.platform().files(), standard_data_file, 0).protects())
        return false;
    return console.message_show({msg::look_in_main_menu_2, msg::open_to_look},
                                BoxKind::no_preset) == Answer::yes;
}

/// The request counter has three digits; after 999 it starts again at 0.
constexpr int counter_wrap = 1000;

constexpr std::array start_letters{
    std::pair{command::view_timetable, StartLetter::view},
    std::pair{command::optimise, StartLetter::optimise},
    std::pair{command::print_timetables, StartLetter::print},
    std::pair{command::interactive_timetable, StartLetter::interactive},
};

void request_stamp(Workspace& workspace, Field field, std::string_view text) {
    header_stamp(workspace.data(), module_request::position, field, text);
}

/// yymmddhhmm. Main menu I writes its numbers left-aligned, the allocation module behind zeros.
std::string time_stamp(Workspace& workspace) {
    // Each part takes two places, so the stamp has ten characters in both forms. 7 March 2025,
    // 9:05 becomes "2503070905" in the allocation module and "253 7 9 5 " elsewhere.
    const DateTime now = workspace.console().platform().clock().now();
    std::string stamp;
    for (const int part : {now.year % 100, now.month, now.day, now.hour, now.minute})
        stamp += workspace.in_allocation() ? decimal_format(part, 2) : number_left_format(part, 2);
    return stamp;
}

}  // namespace

StartLetter module_start_letter_get(int command) {
    for (const auto& [id, letter] : start_letters) {
        if (id == command)
            return letter;
    }
    // Commands outside the table ask for nothing special.
    return StartLetter::none;
}

// End commands and module codes run in parallel, a fixed distance of `window_close` apart. The
// cast checks nothing, so the command must be an end command, and a new code must keep that
// distance.
ModuleCode module_code_of(int command) {
    return static_cast<ModuleCode>(command - command::window_close);
}

void hand_over_set(Workspace& workspace, HandOver state) {
    request_stamp(workspace, module_request::hand_over, std::string{static_cast<char>(state)});
}

void data_entry_stamp(Workspace& workspace) {
    request_stamp(workspace, module_request::last_entry_time, time_stamp(workspace));
}

bool validation_ensure(Workspace& workspace) {
    const auto passed_in = static_cast<Program>(
        workspace.data()[module_request::position].character(module_request::validated_by));
    // The full check runs only if the record names neither program as the one that validated the
    // data. It passes when it reports 0.
    return passed_in == Program::main_menu_1 || passed_in == Program::allocation ||
           records_check_all(workspace) == 0;
}

void request_write(Workspace& workspace, StartLetter letter) {
    request_stamp(workspace, module_request::start_letter, std::string{static_cast<char>(letter)});
    // Viewing and printing leave counter and time as they are, so these still describe the last
    // request that could change the timetable.
    if (letter != StartLetter::optimise && letter != StartLetter::interactive)
        return;
    const int counter = workspace.data()[module_request::position].number(module_request::counter);
    // 41 becomes 42, and 999 becomes 0.
    request_stamp(workspace, module_request::counter, std::to_string((counter + 1) % counter_wrap));
    request_stamp(workspace, module_request::last_request_time, time_stamp(workspace));
}

void end_without_saving(Workspace& workspace) {
    Console& console = workspace.console();
    // Any answer but yes returns to the caller with the data still open.
    if (console.message_show(msg::end_without_saving, BoxKind::no_preset) == Answer::yes)
        console.program_end(ModuleCode::end_unsaved);
}

void save_and_end(Workspace& workspace, ModuleCode next) {
    const bool work_ends = next == ModuleCode::end_saved;
    // Only the end of the work offers a copy; on the way to another module the file is just saved.
    if (!data_set_save(workspace, work_ends ? SaveMode::offer_copy : SaveMode::standard)) {
        // The request was not saved, so the header records are put back before the user goes on
        // working here. Otherwise the start letter would remain and go out with a later save.
        workspace.header_records_normalise(Normalise::afresh);
        // Main menu II reads the file from the disk, so it can still be entered after a failed
        // save, but without the changes made here.
        if (next == ModuleCode::main_menu_2 && look_without_saving(workspace))
            workspace.console().program_end(next);
        return;
    }
    if (work_ends && workspace.in_allocation())
        tone_play(workspace.console(), Tone::brief);
    workspace.console().program_end(next);
}

}  // namespace kadro::records
