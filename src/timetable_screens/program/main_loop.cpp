#include "timetable_screens/program/main_loop.h"

#include "engine/optimiser/optimiser.h"
#include "engine/weeks/week_selection.h"
#include "framework/files/access_key.h"
#include "framework/files/file_name.h"
#include "timetable_screens/optimisation/progress_display.h"
#include "timetable_screens/program/command_dispatch.h"
#include "timetable_screens/program/leaving.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

#include <utility>

namespace kadro::timetable_screens {
namespace {

int first_command_of(StartLetter letter) {
    switch (letter) {
    case StartLetter::print: return command::print_by_formats;
    case StartLetter::interactive: return command::interactive_timetable;
    default: return command::timetable_view;
    }
}

/// False after an error, when the user has declined to end the program because of it.
bool load_checked(Workbench& workbench, const Path& file, std::optional<StartLetter> start_letter) {
    const engine::LoadError error = workbench.timetable_load(file, start_letter);
    if (error == engine::LoadError::none)
        return true;
    if (error == engine::LoadError::master_data)
        workbench.console().message_show(msg::master_data_error, BoxKind::notice);
    end_without_saving_ask(workbench);
    return false;
}

/// The data file's own name, which a run file replaces with its own.
struct OwnName {
    std::string base_name;
    std::string folder;
};

OwnName own_name_of(const engine::Model& model) {
    return {std::string(model.store.header(file_access::code).text(file_access::base_name_area)),
            std::string(model.store.header(file_directory::code).text(file_directory::path))};
}

void own_name_put(engine::Model& model, const OwnName& name) {
    model.store.header(file_access::code).set(file_access::base_name_area, name.base_name);
    model.store.header(file_directory::code).set(file_directory::path, name.folder);
}

/// The work of `load_and_prepare`, the printout of its messages aside.
int series_load_and_prepare(Workbench& workbench, Path file,
                            std::optional<StartLetter> start_letter) {
    engine::Optimiser& optimiser = workbench.optimiser();
    // The best run comes back as the school's data, under the school's name and not as the run
    // file, so that neither a save under another name nor the status line offers the run file.
    std::optional<OwnName> school_name;
    while (load_checked(workbench, file, start_letter)) {
        engine::Model& model = workbench.model();
        if (const auto name = std::exchange(school_name, {}))
            own_name_put(model, *name);
        optimiser.run_parameters_load(model);
        workbench.progress().run_screen_show(msg::main_menu_title);
        optimiser.timetable_prepare(model);

        workbench.interrupted = model.settings.optimising() && model.stopped;
        if (model.settings.optimising())
            workbench.change_mark();
        else
            workbench.change_mark_clear();

        const engine::SeriesStep step = optimiser.run_series_step(model);
        if (step == engine::SeriesStep::done)
            return start_letter ? command::timetable_view
                                : first_command_of(model.settings.start_letter);
        const bool goes_on = step == engine::SeriesStep::next_run;
        // The warnings to read at the end are those of the timetable that is then loaded.
        if (goes_on)
            workbench.progress().warnings().run_begin();
        else
            workbench.progress().warnings().best_run_restore();
        file = goes_on ? standard_data_file : engine::best_run_file;
        if (!goes_on)
            school_name = own_name_of(model);
        start_letter = goes_on ? StartLetter::optimise : StartLetter::interactive;
    }
    return command::timetable_view;
}

/// Loads and prepares a file and, when that begins a series of runs, all the files that the series
/// asks for. Returns the command to go on with.
int load_and_prepare(Workbench& workbench, Path file, std::optional<StartLetter> start_letter) {
    const LongRun run(workbench, msg::reading_data);
    const int next_command = series_load_and_prepare(workbench, std::move(file), start_letter);
    // One printout takes the messages of the whole series, which may then run unattended.
    workbench.progress().diagnosis_output_end();
    return next_command;
}

int requested_optimisation_run(Workbench& workbench, const engine::OptimisationRequest& request) {
    const LongRun run(workbench, msg::main_menu_title);
    workbench.optimiser().request_run(workbench.model(), request);
    workbench.progress().diagnosis_output_end();
    workbench.interrupted = workbench.model().stopped;
    workbench.change_mark();
    return command::interactive_timetable;
}

/// Keeps the start letter in the request record, where it stays for the first command only.
void start_letter_store(engine::Model& model) {
    model.run.phase = engine::Phase::prepared;
    const StartLetter letter = std::exchange(model.settings.start_letter, StartLetter::none);
    model.store.header(module_request::code)
        .set(module_request::start_letter,
             letter == StartLetter::optimise ? ' ' : static_cast<char>(letter));
}

/// Hands the timetable back to the user after long work.
void commands_resume(Workbench& workbench, int next_command) {
    engine::Model& model = workbench.model();
    engine::week_selection_apply(model);
    start_letter_store(model);
    workbench.progress().warnings_review();
    workbench.menu2_header_show(msg::main_menu_title);
    // What the user chose from the menu meanwhile comes first.
    if (CommandQueue& commands = workbench.console().commands(); !commands.waiting)
        commands.post(next_command);
}

/// Started by another module, the file comes with its key given; started alone, it is asked for.
void access_key_check(Workbench& workbench) {
    Console& console = workbench.console();
    Platform& platform = console.platform();
    if (platform.launcher().module_ran_before())
        return;
    const DataRecord access = access_record_read(platform.files(), standard_data_file);
    workbench.menu2_header_show(msg::main_menu_title);
    kadro::access_key_check(console, access);
}

}  // namespace

void menu2_main_loop(Workbench& workbench) {
    Console& console = workbench.console();
    CommandQueue& commands = console.commands();
    commands.waiting = false;
    workbench.menu_bar_set(MenuBar::main);
    access_key_check(workbench);
    const int first_command = load_and_prepare(workbench, standard_data_file, std::nullopt);
    if (!workbench.has_timetable())
        return;
    console.hooks().module_end = [&](int leave_command) {
        module_exit_command(workbench, leave_command);
    };
    commands_resume(workbench, first_command);

    for (;;) {
        menu2_command_run(workbench, console.main_menu_wait());
        start_letter_store(workbench.model());
        if (const auto file = std::exchange(workbench.posted_load, {})) {
            commands.waiting = false;
            const int next = load_and_prepare(workbench, *file, StartLetter::interactive);
            const bool restarted = std::exchange(workbench.restarting, false);
            commands_resume(workbench, restarted ? command::interactive_timetable : next);
        } else if (const auto request = std::exchange(workbench.posted_optimisation, {})) {
            commands.waiting = false;
            commands_resume(workbench, requested_optimisation_run(workbench, *request));
        }
    }
}

}  // namespace kadro::timetable_screens
