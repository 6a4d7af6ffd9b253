/*
 * Binds menu commands to the screens and actions of one module and runs them until the user
 * leaves. allocation_main hands program_start the identity and a callback that builds one
 * Allocation on the console and enters its loop. The constructor registers the handlers; the main
 * loop then opens a data set, prepares its records and gives control to loop_, which calls the
 * handlers by command number. The handlers share workspace_ with the school's data, and several
 * also share lists_. After another data set is read, startup_setup_run has to run again.
 */
#include "allocation/allocation.h"

#include "allocation/commands.h"
#include "allocation/entry/list_hooks.h"
#include "allocation/printing/print_menu.h"
#include "allocation/program/module_exit.h"
#include "allocation/program/school_data.h"
#include "allocation/summaries/summary_menu.h"
#include "allocation/supervision/supervision_menu.h"
#include "allocation/supervision/zone_grid.h"
#include "allocation/table/table_screen.h"
#include "data_format/product_versions.h"
#include "framework/console.h"
#include "framework/print/printer_menus.h"
#include "framework/program/program.h"
#include "framework/program/start_screen.h"
#include "records/entry/entry_screen.h"
#include "records/fields/help_relations.h"
#include "records/files/access_key.h"
#include "records/module/command_loop.h"
#include "records/module/data_set.h"
#include "records/module/hand_over.h"
#include "records/module/home_screen.h"
#include "records/module/menu_bars.h"
#include "records/validation/validation.h"
#include "records/week/week_grid_editor.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::SaveMode;

namespace msg {
constexpr int home_title = 10488;
}

constexpr std::string_view entered_kinds = "UKLRFHSGM";

class Allocation {
public:
    // The handlers capture `this`, so the object must stay where it is while loop_ holds them. No
    // data set is open yet; allocation_main_loop sees to that.
    explicit Allocation(Console& console)
        : console_(console), workspace_(console, records::Program::allocation),
          loop_(workspace_, msg::home_title), list_hooks_(workspace_),
          lists_(workspace_, workspace_.data(), list_hooks_), summaries_(workspace_) {
        workspace_.chosen_day_follow_school_year();
        records::related_helps_install(console);
        file_commands_add();
        entry_commands_add();
        supervision_commands_add();
        print_commands_add(loop_, workspace_, list_hooks_, summaries_);
    }

    // Control leaves the module from inside loop_.run, not by a return. The data set has to be
    // open before its header records are normalised and startup_setup_run works on it.
    [[noreturn]] void allocation_main_loop() {
        logo_screen_show(console_);
        list_hooks_.extra_fields().extra_fields_load();
        data_set_first_open(workspace_);
        home_screen_show(workspace_, msg::home_title);
        access_key_check(workspace_);
        workspace_.header_records_normalise(records::Normalise::afresh);
        startup_setup_run();
        loop_.run(command::home);
    }

private:
    /// After every load.
    void startup_setup_run() {
        // The records are upgraded first, so that the steps after it meet the current format. List
        // positions and the remembered screen belong to the data before the load, so they are
        // dropped.
        records_format_upgrade(workspace_.data());
        school_year_default_set(workspace_);
        workspace_.record_flags_rebuild();
        lists_.list_positions_clear();
        loop_.screen_forget();
    }

    void file_commands_add() {
        // Only a cancelled read skips the setup. After any other outcome the records may differ,
        // so flags and positions are made anew.
        loop_.action_add(command::read_data, [this](int) {
            if (data_set_read(workspace_, msg::home_title).outcome !=
                records::OpenedFile::Outcome::cancelled)
                startup_setup_run();
        });
        loop_.action_add(command::save, [this](int) { save(SaveMode::standard); });
        loop_.action_add(command::save_as, [this](int) { save(SaveMode::ask_name); });
        // One handler serves both ranges of commands; the number is passed on, so that
        // allocation_exit can tell which command was chosen.
        const auto leave = [this](int id) { allocation_exit(workspace_, id); };
        loop_.action_add(command::window_close, command::last_module_end, leave);
        loop_.action_add(command::first_request, command::to_main_menu_1, leave);
    }

    /// The user has been told of a failure, and nothing more hangs on it.
    void save(SaveMode mode) {
        records::menu_bar_offer(console_, records::main_menu_bar, {Key::f2, Key::confirm});
        static_cast<void>(data_set_save(workspace_, mode));
    }

    void entry_commands_add() {
        loop_.screen_add(command::data_entry, [this](int) { KADRO1(); });
        // A new TableScreen is built for each visit, so its own state does not outlast the
        // command, while workspace_ and lists_ do.
        loop_.screen_add(command::lesson_table,
                         [this](int) { TableScreen(workspace_, lists_).lesson_matrix_run(); });
        loop_.screen_add(command::school_data, [this](int) { school_data_edit(workspace_); });
        loop_.screen_add(command::week_grid, [this](int) {
            records::menu_bar_offer(console_, records::main_menu_bar, {Key::f2, Key::f9});
            week_grid_edit(workspace_);
        });
        loop_.action_add(command::validate, command::clear_marks,
                         [this](int id) { validation_menu(workspace_, id); });
    }

    /// The entry of master data, one kind after another.
    void KADRO1() {
        data_entry_stamp(workspace_);
        hand_over_set(workspace_, HandOver::from_allocation);
        loop_.kinds_offer(entered_kinds,
                          [this](ElementKind kind) { lists_.entry_screen_run(kind); });
    }

    void supervision_commands_add() {
        loop_.screen_add(command::plan_supervision,
                         [this](int) { supervision_plan(workspace_, lists_); });
        loop_.screen_add(command::explain_supervision,
                         [this](int) { supervision_information_show(workspace_); });
        loop_.screen_add(command::weigh_supervision,
                         [this](int) { supervision_weighting_edit(workspace_); });
        loop_.action_add(command::optimise_supervision,
                         [this](int) { supervision_optimise(workspace_, lists_); });
        loop_.action_add(command::correct_supervision,
                         [this](int) { supervision_correct(workspace_, lists_); });
        // The zones are looked up when the command runs, not when it is registered, so that zones
        // entered in between are included.
        loop_.action_add(command::delete_supervision, [this](int) {
            zone_supervisions_delete(workspace_, workspace_.data().heads(ElementKind::zone));
        });
    }

    // Members are constructed in the order of declaration: workspace_ needs console_, loop_ and
    // list_hooks_ need workspace_, and lists_ needs both workspace_ and list_hooks_. Moving one up
    // can hand it an object that does not exist yet.
    Console& console_;
    Workspace workspace_;
    records::CommandLoop loop_;
    ListHooks list_hooks_;
    records::EntryScreen lists_;
    SummaryMenu summaries_;
};

constexpr const texts::TextSet* text_sets[] = {&texts::allocation, &texts::records, &texts::common};

constexpr MenuTableRow menu_bars[] = {
    {records::main_menu_bar, "V_H"}, {entry_menu_bar, "V_ERF"},
    {lessons_menu_bar, "V_UNT"},     {requests_menu_bar, "V_ZTW"},
    {table_heads_menu_bar, "V_XRD"}, {table_cells_menu_bar, "V_XZL"},
    {formats_menu_bar, "V_DRF"},     {summaries_menu_bar, "V_UUB"},
};

constexpr MenuTableRow popups[] = {
    {exit_popup, "V_E"}, {print_start_popup, "DRUSTART"}, {printer_popup, "DRUEIN"}};

}  // namespace

// Built at compile time, so it is ready before any code runs. It refers to the tables above, which
// must therefore keep static storage.
constinit const ModuleIdentity identity{
    .version_text = product::vardin_version_text,
    .name = "ZorV1P",
    .module_letter = 'M',
    .program_letter = static_cast<char>(records::Program::allocation),
    .icon = "vardin",
    .text_sets = text_sets,
    .text_set_list = "0=0,1=1U,2=2U,3=3M,4=4M,6=6M,10=10,11=11",
    .menu_bars = menu_bars,
    .popups = popups,
};

int allocation_main(Platform& platform) {
    return program_start(platform, identity,
                         [](Console& console) { Allocation(console).allocation_main_loop(); });
}

}  // namespace kadro::allocation
