#include "main_menu_1/main_menu_1.h"

#include "data_format/product_versions.h"
#include "framework/console.h"
#include "framework/print/printer_menus.h"
#include "framework/program/program.h"
#include "framework/program/start_screen.h"
#include "main_menu_1/commands.h"
#include "main_menu_1/entry/list_hooks.h"
#include "main_menu_1/formats/print_formats.h"
#include "main_menu_1/module_exit.h"
#include "main_menu_1/requests/daily_summary.h"
#include "main_menu_1/requests/request_list.h"
#include "main_menu_1/settings/establishment_form.h"
#include "main_menu_1/settings/weighting.h"
#include "main_menu_1/summary/format_editor.h"
#include "main_menu_1/summary/lesson_summary.h"
#include "records/entry/entry_screen.h"
#include "records/fields/help_relations.h"
#include "records/files/access_key.h"
#include "records/module/command_loop.h"
#include "records/module/data_set.h"
#include "records/module/hand_over.h"
#include "records/module/home_screen.h"
#include "records/module/menu_bars.h"
#include "records/requests/element_requests.h"
#include "records/requests/request_editor.h"
#include "records/requests/request_prints.h"
#include "records/validation/validation.h"
#include "records/week/week_grid_editor.h"
#include "records/workspace.h"

namespace kadro::main_menu_1 {
namespace {

using records::OpenedFile;
using records::RequestGrid;
using records::SaveMode;
using records::Workspace;

namespace msg {
constexpr int home_title = 607;
}

constexpr std::string_view entered_kinds = "UKLRFGMI";
constexpr std::string_view requesting_kinds = "UKLRF";
constexpr std::string_view timetabled_kinds = "KLR";

/// A0 to C1, which hold all that a hand-over changes.
constexpr int hand_over_records = 20;

class MainMenu1 {
public:
    explicit MainMenu1(Console& console)
        : console_(console), workspace_(console, records::Program::main_menu_1),
          loop_(workspace_, msg::home_title), list_hooks_(workspace_),
          lists_(workspace_, workspace_.data(), list_hooks_) {
        records::related_helps_install(console);
        file_commands_add();
        entry_commands_add();
        request_commands_add();
        summary_commands_add();
        print_commands_add();
    }

    [[noreturn]] void run() {
        const OpenedFile opened = data_set_first_open(workspace_);
        const DataRecord request = workspace_.data()[module_request::position];
        hand_over_set(workspace_, HandOver::main_menu_1_runs);
        if (HandOver{request.character(module_request::hand_over)} == HandOver::handed_back)
            welcome_back(opened);
        else
            welcome();
        workspace_.header_records_normalise(records::Normalise::afresh);
        menu1_after_load_fix(opened);
        const StartLetter start{request.character(module_request::start_letter)};
        loop_.run(start == StartLetter::print_formats ? command::print_formats : command::home);
    }

private:
    void welcome() {
        logo_screen_show(console_);
        access_key_ask();
    }

    /// The file's word for it is not enough to spare the user the key: anyone can edit A4.
    void welcome_back(const OpenedFile& opened) {
        if (!console_.platform().launcher().module_ran_before())
            access_key_ask();
        // Writing the head in place would make a damaged file look whole to the next module.
        if (!opened.damaged)
            static_cast<void>(data_file_head_write(workspace_, hand_over_records));
    }

    void access_key_ask() {
        home_screen_show(workspace_, msg::home_title);
        access_key_check(workspace_);
    }

    void menu1_after_load_fix(const OpenedFile& opened) {
        if (opened.before_version_10)
            lesson_texts_reorder(workspace_.data());
        school_year_default_set(workspace_);
        hand_over_set(workspace_, HandOver::main_menu_1_runs);
        lists_.list_positions_clear();
        loop_.screen_forget();
    }

    /// A handler that lets the user choose one kind after another for a routine.
    template <class Routine>
    records::CommandLoop::Handler for_kinds(std::string_view letters, Routine routine) {
        return [this, letters, routine](int) {
            loop_.kinds_offer(letters, [&](ElementKind kind) {
                workspace_.record_flags_rebuild();
                routine(workspace_, kind);
            });
        };
    }

    void file_commands_add() {
        loop_.action_add(command::read_data, [this](int) {
            const OpenedFile opened = data_set_read(workspace_, msg::home_title);
            if (opened.outcome != OpenedFile::Outcome::cancelled)
                menu1_after_load_fix(opened);
        });
        loop_.action_add(command::save, [this](int) { save(SaveMode::standard); });
        loop_.action_add(command::save_as, [this](int) { save(SaveMode::ask_name); });
        loop_.action_add(command::window_close, command::last_module_end,
                         [this](int id) { menu1_module_exit(workspace_, id); });
        loop_.action_add(command::view_timetable, command::interactive_timetable,
                         [this](int id) { menu1_menu2_request_write(workspace_, id); });
    }

    /// The user has been told of a failure, and nothing more hangs on it.
    void save(SaveMode mode) {
        records::menu_bar_offer(console_, records::main_menu_bar, {Key::f2, Key::confirm});
        static_cast<void>(data_set_save(workspace_, mode));
    }

    void entry_commands_add() {
        loop_.screen_add(command::data_entry, [this](int) {
            data_entry_stamp(workspace_);
            loop_.kinds_offer(entered_kinds, [this](auto kind) { lists_.entry_screen_run(kind); });
        });
        loop_.screen_add(command::school_data,
                         [this](int) { menu1_establishment_form(workspace_); });
        loop_.screen_add(command::week_grid, [this](int) {
            records::menu_bar_offer(console_, records::main_menu_bar, {Key::f2, Key::f9});
            week_grid_edit(workspace_);
        });
        loop_.screen_add(command::weigh_distribution, command::weigh_requests, [this](int id) {
            weighting_ = menu1_weighting_edit(workspace_, loop_.resumed() ? weighting_ : id);
        });
        loop_.action_add(command::validate, command::clear_marks,
                         [this](int id) { validation_menu(workspace_, id); });
    }

    void request_commands_add() {
        loop_.screen_add(command::time_requests,
                         for_kinds(requesting_kinds, [](Workspace& workspace, ElementKind kind) {
                             records::menu_bar_offer(
                                 workspace.console(), requests_menu_bar,
                                 {Key::f2, Key::f5, Key::f6, Key::f7, Key::f8, Key::f9});
                             time_requests_edit(workspace, kind);
                         }));
        loop_.screen_add(command::daily_summary,
                         for_kinds(timetabled_kinds, menu1_daily_summary_run));
        loop_.action_add(command::delete_time_requests,
                         for_kinds(requesting_kinds, records::time_requests_delete_all));
    }

    void summary_commands_add() {
        loop_.screen_add(command::show_lesson_summary,
                         for_kinds(timetabled_kinds, menu1_lesson_summary_show));
        loop_.action_add(command::print_lesson_summary,
                         for_kinds(timetabled_kinds, menu1_lesson_summary_print));
        loop_.screen_add(command::lesson_summary_format,
                         for_kinds(timetabled_kinds, menu1_summary_format_edit));
    }

    void print_commands_add() {
        const auto grid_print = [](RequestGrid grid) {
            return [grid](Workspace& workspace, ElementKind kind) {
                time_requests_grid_print(workspace, kind, grid);
            };
        };
        const auto whole_school = [this](void (*print)(Workspace&)) {
            return [this, print](int) {
                workspace_.record_flags_rebuild();
                print(workspace_);
            };
        };
        const auto printer_set_up = [this](int) { printer_settings_menu(workspace_.printer()); };

        loop_.action_add(command::print_base_data, for_kinds(entered_kinds, menu1_base_data_print));
        loop_.action_add(command::print_period_requests,
                         for_kinds(requesting_kinds, grid_print(RequestGrid::periods)));
        loop_.action_add(command::print_day_requests,
                         for_kinds(timetabled_kinds, grid_print(RequestGrid::day_parts)));
        loop_.action_add(command::print_request_list,
                         for_kinds(requesting_kinds, menu1_request_list_print));
        loop_.action_add(command::print_coupling_requests,
                         whole_school(records::coupling_time_requests_print));
        loop_.action_add(command::print_class_teachers_requests,
                         whole_school(records::class_teachers_time_requests_print));
        loop_.screen_add(command::print_formats, command::period_times,
                         [this](int id) { menu1_print_formats_edit(workspace_, id); });
        loop_.action_add(command::format_printer, printer_set_up);
        loop_.action_add(command::first_printer_setting, command::last_printer_setting,
                         printer_set_up);
    }

    Console& console_;
    Workspace workspace_;
    records::CommandLoop loop_;
    ListHooks list_hooks_;
    records::EntryScreen lists_;
    /// The command of the weighting screen that was shown last.
    int weighting_ = command::weigh_classes;
};

constexpr const texts::TextSet* text_sets[] = {&texts::main_menu_1, &texts::records,
                                               &texts::common};
constexpr MenuTableRow menu_bars[] = {{records::main_menu_bar, "K1H"},
                                      {entry_menu_bar, "K1ERF"},
                                      {requests_menu_bar, "K1ZTW"},
                                      {formats_menu_bar, "K1DRF"}};
constexpr MenuTableRow popups[] = {
    {exit_popup, "K1E"}, {print_start_popup, "DRUSTART"}, {printer_popup, "DRUEIN"}};

}  // namespace

constinit const ModuleIdentity identity{
    .version_text = product::kadro_version_text,
    .name = "ZorK1P",
    .module_letter = 'V',
    .program_letter = static_cast<char>(records::Program::main_menu_1),
    .icon = "kadro",
    .text_sets = text_sets,
    .text_set_list = "0=0,1=1U,2=2U,3=3U,4=4U,5=5U,6=6U,7=7U,10=10,11=11",
    .menu_bars = menu_bars,
    .popups = popups,
};

int menu1_main(Platform& platform) {
    return program_start(platform, identity, [](Console& console) { MainMenu1(console).run(); });
}

}  // namespace kadro::main_menu_1
