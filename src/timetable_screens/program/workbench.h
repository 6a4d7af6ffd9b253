// What every screen of main menu II works with: the console, the timetable, the printer and the
// data file.
#pragma once

#include "engine/load/timetable_load.h"
#include "engine/model/model.h"
#include "engine/optimiser/optimisation_request.h"
#include "framework/console.h"
#include "framework/print/header_access.h"
#include "platform/files.h"
#include "timetable_screens/program/commands.h"
#include "timetable_screens/program/status_line.h"

#include <memory>
#include <optional>

namespace kadro {
class Autosave;
class PrintDriver;
}  // namespace kadro

namespace kadro::engine {
class Optimiser;
}

namespace kadro::timetable_screens {

class DataFile;
class ProgressDisplay;
class RunHost;
struct FormatRunRequest;
struct ScreenMemory;

/// Lives as long as the module. The model and the screen memory are replaced by every load, which
/// happens only between two commands.
class Workbench : private HeaderAccess {
public:
    explicit Workbench(Console& console);
    ~Workbench() override;

    Console& console() const { return console_; }
    engine::Model& model() const { return *model_; }
    ScreenMemory& memory() const { return *memory_; }
    StatusLine& status() { return status_; }
    PrintDriver& printer() const { return *printer_; }
    FormatRunRequest& print_request() const { return *print_request_; }
    ProgressDisplay& progress() const { return *progress_; }
    engine::Optimiser& optimiser() const { return *optimiser_; }
    DataFile& data_file() const { return *data_file_; }

    // The screen ----------------------------------------------------------------------------------

    /// Clears the screen and shows the header with a function's title, and the data file in the
    /// last row.
    void menu2_header_show(int title);
    /// Changes the title alone.
    void title_set(int title);
    void menu_bar_set(MenuBar bar);
    /// The allocation module started main menu II, and the way back to main menu I leads there.
    bool allocation_started() const;
    /// The label of that way back, for the menus that offer it.
    std::string back_to_allocation_label() const;

    // Changes -------------------------------------------------------------------------------------

    /// To be asked before every edit: in view-only mode it tells the user so and answers true.
    [[nodiscard]] bool change_refused();
    /// To be called after every edit.
    void change_mark() { changed_ = true; }
    void change_mark_clear() { changed_ = false; }
    bool changed() const { return changed_; }
    /// For every pass of a screen's loop. True when a save copy was written, for which the grids
    /// were rebuilt.
    bool autosave_check();

    // What the main loop does once the running screen has returned, which these make it do
    // ----------

    void load_post(const Path& file);
    /// The interactive timetable comes back afterwards.
    void optimisation_post(const engine::OptimisationRequest& request);

    // For the main loop ---------------------------------------------------------------------------

    std::optional<Path> posted_load;
    /// That load is a restart from the interactive timetable, which comes back afterwards.
    bool restarting = false;
    std::optional<engine::OptimisationRequest> posted_optimisation;
    /// The user stopped the last optimisation, so that the timetable is incomplete.
    bool interrupted = false;

    /// Reads a data file and builds its model. After an error the model is the one from before.
    [[nodiscard]] engine::LoadError timetable_load(const Path& file,
                                                   std::optional<StartLetter> start_letter);
    bool has_timetable() const { return model_->periods.size() > 0; }

private:
    DataRecord header_record(int position) const override;
    void header_record_store(int position, const DataRecord& record) override;
    std::string file_name_shown() const;

    Console& console_;
    StatusLine status_;
    engine::EngineMemory engine_memory_;
    std::unique_ptr<ProgressDisplay> progress_;
    std::unique_ptr<engine::Model> model_;
    std::unique_ptr<ScreenMemory> memory_;
    std::unique_ptr<DataFile> data_file_;
    std::unique_ptr<PrintDriver> printer_;
    std::unique_ptr<FormatRunRequest> print_request_;
    std::unique_ptr<RunHost> run_host_;
    std::unique_ptr<engine::Optimiser> optimiser_;
    std::unique_ptr<Autosave> autosave_;
    bool changed_ = false;
};

}  // namespace kadro::timetable_screens
