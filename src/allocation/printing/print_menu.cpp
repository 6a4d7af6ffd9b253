#include "allocation/printing/print_menu.h"

#include "allocation/commands.h"
#include "allocation/entry/list_hooks.h"
#include "allocation/printing/lesson_comparison.h"
#include "allocation/printing/timetable_lists.h"
#include "allocation/printing/timetable_print.h"
#include "allocation/qualifications/qualification_window.h"
#include "allocation/summaries/summary_menu.h"
#include "framework/console.h"
#include "framework/print/printer_menus.h"
#include "records/entry/key_bars.h"
#include "records/formats/messages.h"
#include "records/formats/print_format_editor.h"
#include "records/module/command_loop.h"
#include "records/module/menu_bars.h"
#include "records/requests/request_prints.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::CommandLoop;
using records::PrintFormatScreen;
using records::RequestGrid;
using records::Workspace;

namespace msg {
constexpr int screen_title = 3604;
}

constexpr std::string_view listed_kinds = "UKLRFHSGM";
constexpr std::string_view requesting_kinds = "UKLRF";
constexpr std::string_view timetabled_kinds = "KLR";

struct Printout {
    int command;
    void (*print)(Workspace&);
};

template <Diagnosis diagnosis>
void diagnosis_print(Workspace& workspace) {
    diagnosis_list_print(workspace, diagnosis);
}

void break_requests_print(Workspace& workspace) {
    time_requests_grid_print(workspace, ElementKind::teacher, RequestGrid::breaks);
}

constexpr Printout printouts[] = {
    {command::list_supervisions, supervision_list_print},
    {command::list_unplaced_lessons, diagnosis_print<Diagnosis::unplaced_lessons>},
    {command::list_lessons_without_room, diagnosis_print<Diagnosis::lessons_without_room>},
    {command::list_collisions, diagnosis_print<Diagnosis::collisions>},
    {command::print_coupling_requests, records::coupling_time_requests_print},
    {command::compare_lessons, lessons_compare_print},
    {command::print_class_teachers_requests, records::class_teachers_time_requests_print},
    {command::print_break_requests, break_requests_print},
    {command::print_qualifications, qualifications_print},
};

/// A command that prints for one kind after another.
void kinds_print_add(CommandLoop& loop, Workspace& workspace, int id, std::string_view kinds,
                     const std::function<void(ElementKind)>& print) {
    loop.action_add(id, [&loop, &workspace, kinds, print](int) {
        print_screen_show(workspace);
        loop.kinds_offer(kinds, print);
    });
}

void format_screen_run(Workspace& workspace, PrintFormatScreen screen) {
    Console& console = workspace.console();
    if (screen == PrintFormatScreen::period_times)
        records::menu_bar_offer(console, formats_menu_bar, {Key::f2});
    else
        records::menu_bar_offer(
            console, formats_menu_bar,
            {Key::f2, Key::f4, Key::f5, Key::f6, Key::f7, Key::f8, Key::f9, Key::f10});
    const auto print = [&](const records::RecordTable& formats, int format) {
        timetables_print(workspace,
                         timetable_format_read(formats.records(), formats.entity(format),
                                               workspace.settings().first_period_number));
    };
    // An end that was chosen from the menu meanwhile counted on the formats being saved.
    if (!print_formats_edit(workspace, screen, {.timetables_print = print}))
        console.commands().post(command::home);
}

}  // namespace

void print_screen_show(Workspace& workspace) {
    Console& console = workspace.console();
    workspace.record_flags_rebuild();
    workspace.screen_heading_show(msg::screen_title);
    console.key_bar().function_key_bar_show({records::format_msg::plain_key_bar},
                                            records::help_key_functions());
    records::menu_bar_offer(console, records::main_menu_bar, {Key::f2});
}

void print_commands_add(CommandLoop& loop, Workspace& workspace, const ListHooks& lists,
                        SummaryMenu& summaries) {
    for (const Printout& printout : printouts)
        loop.action_add(printout.command, [&](int) {
            print_screen_show(workspace);
            printout.print(workspace);
        });

    kinds_print_add(loop, workspace, command::print_master_data, listed_kinds,
                    [&](ElementKind kind) {
                        base_data_list_print(workspace, kind, lists.print_hooks(workspace, kind));
                    });
    kinds_print_add(
        loop, workspace, command::print_period_requests, requesting_kinds,
        [&](ElementKind kind) { time_requests_grid_print(workspace, kind, RequestGrid::periods); });
    kinds_print_add(loop, workspace, command::print_day_requests, timetabled_kinds,
                    [&](ElementKind kind) {
                        time_requests_grid_print(workspace, kind, RequestGrid::day_parts);
                    });

    loop.screen_add(command::timetable_formats,
                    [&](int) { format_screen_run(workspace, PrintFormatScreen::formats); });
    loop.screen_add(command::times_of_periods,
                    [&](int) { format_screen_run(workspace, PrintFormatScreen::period_times); });

    loop.action_add(command::first_summary, command::second_summary,
                    [&](int id) { summaries.summary_print(id); });
    const auto summary_screen = [&](int id) {
        summaries.summary_formats_run(loop.resumed() ? command::summary_formats : id);
    };
    loop.screen_add(command::summary_formats, summary_screen);
    loop.screen_add(command::regroup_subjects, command::regroup_classes, summary_screen);

    loop.action_add(command::first_printer_setting, command::last_printer_setting,
                    [&](int) { printer_settings_menu(workspace.printer()); });
}

}  // namespace kadro::allocation
