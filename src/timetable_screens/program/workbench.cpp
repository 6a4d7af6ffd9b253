/*
 * Owns the services the screens share and connects them to the current timetable. Screens announce
 * their titles here, which draws the header and also books working time in the screen memory.
 * Loads and optimisations asked for by a screen are only noted and posted as commands.
 * timetable_load replaces the model as a whole and puts the old one back on an error, so
 * references to the model must not be kept across a load.
 */
#include "timetable_screens/program/workbench.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "engine/diagnosis/diagnosis.h"
#include "engine/optimiser/optimiser.h"
#include "engine/storage/timetable_store.h"
#include "framework/files/file_name.h"
#include "framework/messages.h"
#include "framework/print/print_driver.h"
#include "framework/screen/header_line.h"
#include "framework/settings/autosave.h"
#include "timetable_screens/optimisation/progress_display.h"
#include "timetable_screens/optimisation/run_host.h"
#include "timetable_screens/printing/formats/format_run_request.h"
#include "timetable_screens/program/commands.h"
#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/screen_memory.h"

#include <utility>

namespace kadro::timetable_screens {

namespace msg {
constexpr int file_incomplete = 8406;
}
namespace {

constexpr std::size_t path_width = 56;

/// The items of the diagnosis menu that name the school's own period numbers.
struct NumberedItem {
    int id;
    int message;
};
constexpr NumberedItem numbered_items[] = {{1660, msg::main_subjects_too_late},
                                           {1662, msg::main_subjects_not_early}};

void menu_item_numbers_fill(Workbench& workbench) {
    // The texts contain values of the loaded model, so they are made anew each time the diagnosis
    // bar is set.
    const engine::MessageValues values = engine::diagnosis_title_values(workbench.model());
    for (const auto& [id, message] : numbered_items)
        workbench.console().menus().menu_item_text_set(
            id, to_utf8(workbench.status().text(message, values)));
}

}  // namespace

// Members are built in the order of their declaration, which matters here: the model needs
// progress_ and engine_memory_, and the optimiser needs run_host_. The cast to HeaderAccess has to
// be written in this class, because the base is private and make_unique could not convert to it.
// The autosave function goes through model_ at each call, so after a load it saves the new model
// and not the one present at construction.
Workbench::Workbench(Console& console)
    : console_(console), status_(*this), progress_(std::make_unique<ProgressDisplay>(*this)),
      model_(std::make_unique<engine::Model>(*progress_, engine_memory_)),
      memory_(std::make_unique<ScreenMemory>()), data_file_(std::make_unique<DataFile>(*this)),
      printer_(std::make_unique<PrintDriver>(console, static_cast<HeaderAccess&>(*this))),
      print_request_(std::make_unique<FormatRunRequest>()),
      run_host_(std::make_unique<RunHost>(*this)),
      optimiser_(std::make_unique<engine::Optimiser>(*run_host_)),
      autosave_(std::make_unique<Autosave>(console, [this] {
          engine::timetable_store(*model_);
          return model_->store.records();
      })) {
    const char mode = console.configuration().mode_letter;
    engine_memory_.test_mode = mode == 'S' || mode == 'T';
}

// Defined here because the header only declares the types behind several of the unique_ptr
// members, and deleting them needs the full types.
Workbench::~Workbench() = default;

void Workbench::menu2_header_show(int title) {
    const Path own_file = data_file_->own_file();
    // An own file without a directory part leaves the footer empty.
    screen_heading_show(
        console_, title,
        {.school = std::string(header_record(school_name::position).text(school_name::text)),
         .footer = own_file.has_parent_path() ? path_text(own_file, path_width) : "",
         .file_name = file_name_shown()});
    memory_->work_protocol.work_protocol_account(title, console_.platform().clock().elapsed());
}

void Workbench::title_set(int title) {
    header_title_set(console_, title,
                     std::string(header_record(school_name::position).text(school_name::text)));
    // The same booking as in menu2_header_show; without it the time under the new title would be
    // charged to the old one.
    memory_->work_protocol.work_protocol_account(title, console_.platform().clock().elapsed());
}

std::string Workbench::file_name_shown() const {
    // The number appears only while optimising and from the second run on: run 3 shows
    // standard_base_name followed by 3. Otherwise the name comes from the header of the data.
    if (const int run = optimiser_->series().current_run();
        model_->settings.optimising() && run > 1)
        return std::string(standard_base_name) + std::to_string(run);
    return std::string(header_record(file_access::position).text(file_access::base_name_area));
}

void Workbench::menu_bar_set(MenuBar bar) {
    console_.menus().menu_bar_set(static_cast<int>(bar));
    // Both item texts depend on the data, so they are set again at each change of bar.
    if (bar == MenuBar::diagnosis)
        menu_item_numbers_fill(*this);
    if (allocation_started())
        console_.menus().menu_item_text_set(command::to_main_menu_1, back_to_allocation_label());
}

bool Workbench::allocation_started() const {
    return header_record(module_request::position).character(module_request::hand_over) ==
           static_cast<char>(HandOver::from_allocation);
}

std::string Workbench::back_to_allocation_label() const {
    return to_utf8(console_.texts().message_text_get(msg::back_to_allocation).value_or(""));
}

bool Workbench::change_refused() {
    if (console_.configuration().view_only)
        console_.message_show(framework_msg::view_only, BoxKind::notice);
    return console_.configuration().view_only;
}

bool Workbench::autosave_check() {
    return autosave_->autosave_check();
}

void Workbench::load_post(const Path& file) {
    // The running screen may still be using the model, which a load replaces. The file therefore
    // waits here, set before the command that asks for it is posted.
    posted_load = file;
    console_.commands().post(command::timetable_read);
}

void Workbench::optimisation_post(const engine::OptimisationRequest& request) {
    posted_optimisation = request;
    console_.commands().post(command::requested_optimisation);
}

engine::LoadError Workbench::timetable_load(const Path& file,
                                            std::optional<StartLetter> start_letter) {
    console_.texts().language_file_load(console_.platform().files());
    title_set(msg::reading_data);
    std::optional<std::vector<DataRecord>> records = data_file_->data_read(file);
    // Nothing has been replaced yet, so the current timetable simply stays in use.
    if (!records)
        return engine::LoadError::no_model;

    // The new model takes its place in model_ before it is filled, so code that reaches it through
    // the workbench during the load sees the new one. The old model lives on in previous until the
    // outcome is known.
    auto previous =
        std::exchange(model_, std::make_unique<engine::Model>(*progress_, engine_memory_));
    const engine::LoadError error =
        engine::timetable_load(*model_, std::move(*records), start_letter);
    if (error != engine::LoadError::none) {
        // Destroys the partly loaded model. Only no_model is reported here; for other errors the
        // caller has the returned value.
        model_ = std::move(previous);
        if (error == engine::LoadError::no_model)
            console_.message_show(msg::file_incomplete, BoxKind::notice);
        return error;
    }
    // Reached only on success, so a failed load keeps the screen memory. Resetting that memory
    // also clears the work protocol, including its current title, and the time spent reading is
    // not booked.
    model_->settings.language_letter = language_letter;
    *memory_ = {};
    data_file_->own_file_forget();
    return error;
}

DataRecord Workbench::header_record(int position) const {
    // Callers get a copy, so a change takes effect only through header_record_store. Without a
    // header block reading gives a default record and storing does nothing, which lets headers be
    // drawn before data is loaded.
    return model_->store.has_header_block() ? model_->store.header(position) : DataRecord();
}

void Workbench::header_record_store(int position, const DataRecord& record) {
    if (model_->store.has_header_block())
        model_->store.header(position) = record;
}

}  // namespace kadro::timetable_screens
