/*
 * Runs the diagnosis menu as a loop over command numbers. Each command either opens a list of
 * choices or runs a statistic or diagnoses, and yields the number of the next command; the loop
 * ends with a number that does not belong to the menu. The function that maps a command to the
 * list offering it is the hinge: it gives the way back after a run or a cancelled list, and the
 * key under which the last choice is remembered. That memory outlasts the visit and places the
 * cursor when a list is opened again.
 */
#include "timetable_screens/diagnosis/diagnosis_menu.h"

#include <algorithm>

#include "data_format/text.h"
#include "engine/optimiser/run.h"
#include "framework/console.h"
#include "framework/lists/pick_list.h"
#include "timetable_screens/diagnosis/diagnosis_commands.h"
#include "timetable_screens/diagnosis/diagnosis_list.h"
#include "timetable_screens/diagnosis/diagnosis_run.h"
#include "timetable_screens/diagnosis/global_diagnosis_screen.h"
#include "timetable_screens/diagnosis/messages.h"
#include "timetable_screens/diagnosis/statistics_screens.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

namespace menu_msg {
constexpr int not_compared = 9110;
constexpr int all_diagnoses = 9372;
constexpr int all_of_group = 9373;
constexpr int key_bar = 9374;
constexpr int help = 9375;
constexpr int teacher_requests = 9384;
constexpr int other_teacher_diagnoses = 9389;
}  // namespace menu_msg

constexpr int overview = command::diagnosis;
constexpr int choices_layout = 3062;
constexpr int choices_slot = 9;
constexpr int choices_width = 70;

// An entry that has its own screen and is run through a function instead of the table of
// diagnoses.
struct Statistic {
    int command;
    int text;
    void (*show)(Workbench&);
};

constexpr Statistic statistics[] = {
    {command::global_classes, diagnosis_msg::global_classes,
     [](Workbench& workbench) { global_diagnosis_show(workbench, ElementKind::school_class); }},
    {command::global_teachers, diagnosis_msg::global_teachers,
     [](Workbench& workbench) { global_diagnosis_show(workbench, ElementKind::teacher); }},
    {command::lunch_statistics, diagnosis_msg::lunch_title, lunch_break_statistics_show},
    {command::free_day_statistics, diagnosis_msg::free_days_title, free_day_statistics_show},
};

constexpr int overview_groups[] = {command::lesson_group,  command::class_group,
                                   command::teacher_group, command::room_group,
                                   command::subject_group, command::change_group};

// Null for an id that is no statistic, which command_run() takes as a sign to run diagnoses.
const Statistic* statistic_of(int id) {
    const auto* const found = std::ranges::find(statistics, id, &Statistic::command);
    return found == std::end(statistics) ? nullptr : found;
}

// The first command of a block is a multiple of 50: 1200 opens a list, 1201 does not.
bool opens_list(int id) {
    return id == overview || id == command::group_of(id);
}

/// The list that offers a command.
int list_of(int id) {
    // Must come before the next test, which would send 1250 and 1400 to the overview because they
    // open lists. The gap block has no list of its own: 1310 is offered among the teachers, under
    // 1200.
    if (id == command::teacher_request_group || id == command::teacher_other_group ||
        command::group_of(id) == command::teacher_gap_group)
        return command::teacher_group;
    // Statistics are caught before the block rule: 1440 lies in the block of 1400 but is offered
    // in the overview.
    if (id == command::all_diagnoses || opens_list(id) || statistic_of(id) != nullptr)
        return overview;
    return command::group_of(id);
}

int list_title(int list) {
    switch (list) {
    case overview: return diagnosis_msg::title;
    case command::teacher_request_group: return menu_msg::teacher_requests;
    case command::teacher_other_group: return menu_msg::other_teacher_diagnoses;
    default: return group_heading(list);
    }
}

struct Choice {
    int command;
    std::string text;
};

Choice list_choice(Console& console, int list) {
    return {list, console.message_line(list_title(list)) + " ..."};
}

std::vector<Choice> overview_choices(Workbench& workbench) {
    Console& console = workbench.console();
    std::vector<Choice> choices{
        {command::all_diagnoses, console.message_line(menu_msg::all_diagnoses)}};
    for (const int group : overview_groups)
        choices.push_back(list_choice(console, group));
    // The lunch statistic is offered only if the timetable has afternoon periods.
    for (const Statistic& statistic : statistics)
        if (statistic.command != command::lunch_statistics ||
            workbench.model().periods.afternoon_periods > 0)
            choices.push_back({statistic.command, console.message_line(statistic.text)});
    return choices;
}

// For the teachers, 1201 yields the diagnoses of all teacher blocks. The check with list_of()
// keeps those of 1200 and 1300 here, while those of 1250 and 1400 are reached through the two
// lists added at the end. Diagnoses that are not available are left out.
std::vector<Choice> group_choices(Workbench& workbench, int group) {
    Console& console = workbench.console();
    const int all = command::all_of_group(group);
    std::vector<Choice> choices{{all, console.message_line(menu_msg::all_of_group)}};
    // The lists of changes have one title, and differ in what they list.
    for (const engine::Diagnosis* diagnosis : diagnoses_of(all))
        if (list_of(diagnosis->id) == group &&
            engine::diagnosis_available(workbench.model(), *diagnosis))
            choices.push_back({diagnosis->id, group == command::change_group
                                                  ? console.message_line(diagnosis->format)
                                                  : diagnosis_title(workbench, *diagnosis)});
    if (group == command::teacher_group)
        for (const int list : {command::teacher_other_group, command::teacher_request_group})
            choices.push_back(list_choice(console, list));
    return choices;
}

/// The command that the user picks from a list, or `command::none`.
int command_choose(Workbench& workbench, int list) {
    Console& console = workbench.console();
    const std::vector<Choice> choices =
        list == overview ? overview_choices(workbench) : group_choices(workbench, list);
    const int count = static_cast<int>(choices.size());
    // A list not visited before gets the entry 0, which no choice has as its command. The search
    // then finds nothing and the cursor starts on the first line, as it does when the remembered
    // command is no longer offered.
    const auto last = std::ranges::find(choices, workbench.memory().diagnosis.last_commands[list],
                                        &Choice::command);

    workbench.menu2_header_show(diagnosis_msg::title);
    console.key_bar().function_key_bar_show({menu_msg::key_bar});
    console.windows().window_layout_define(choices_layout,
                                           {.slot = choices_slot,
                                            .row = 4,
                                            .height = count,
                                            .width = choices_width,
                                            .title = console.message_line(list_title(list))});
    PickList pick{
        .layout = choices_layout,
        .count = count,
        .start = last == choices.end() ? 0 : static_cast<int>(last - choices.begin()),
        .text = [&](int index) { return ' ' + choices[static_cast<std::size_t>(index)].text; },
        .flow = TextFlow::prose};
    const auto help = console.help_lend(menu_msg::help);
    ListResult result;
    // A click only moves the cursor: the list runs again from the clicked entry until another key
    // ends it.
    while ((result = pick_list_run(console, pick)).key == Key::click)
        pick.start = result.entry;
    return result.chosen() ? choices[static_cast<std::size_t>(result.entry)].command
                           : command::none;
}

/// Returns the command to go on with.
int command_run(Workbench& workbench, DiagnosisRun& run, int id) {
    if (opens_list(id)) {
        const int chosen = command_choose(workbench, id);
        // Cancelling goes up one level: from 1250 to 1200, from there to the overview, and from
        // the overview out of the menu to the timetable.
        return chosen != command::none ? chosen
               : id == overview        ? command::timetable_view
                                       : list_of(id);
    }
    if (const Statistic* const statistic = statistic_of(id))
        statistic->show(workbench);
    else
        run.diagnosis_group_run(id);
    // After a run the list that offered the command opens again, so 1310 leads back to 1200.
    return list_of(id);
}

bool is_own(int id) {
    return id == overview || (id >= command::first_diagnosis && id <= command::last_diagnosis);
}

}  // namespace

void diagnosis_menu_run(Workbench& workbench) {
    Console& console = workbench.console();
    CommandQueue& commands = console.commands();
    DiagnosisMemory& memory = workbench.memory().diagnosis;
    // Bound to the scope of the function, so the setting covers every diagnosis run from the loop.
    const ScopedValue pupils_counted(workbench.model().settings.check_room_capacities, true);
    commands.screen_command = overview;
    // Done before any list is built, since group_choices() offers only available diagnoses.
    diagnosis_availability_set(workbench);

    DiagnosisRun run(workbench);
    int id = commands.chosen;
    while (is_own(id)) {
        // The lists of changes read marks that only a finished comparison leaves in the model.
        // Without them the user gets a notice and the menu is left.
        if (command::group_of(id) == command::change_group && !memory.compared) {
            console.message_show(menu_msg::not_compared, BoxKind::notice);
            id = command::timetable_view;
            break;
        }
        // Stored under the list that offers the command: 1310 goes to the entry of 1200, and 1200
        // itself to that of the overview. The overview is excluded, as no list offers it.
        if (id != overview)
            memory.last_commands[list_of(id)] = id;
        workbench.autosave_check();
        id = command_run(workbench, run, id);
        // A command that arrived during the run takes precedence over the computed next one. If it
        // is foreign, it is already pending, so the function returns without posting anything; if
        // it belongs to this menu, the loop goes on with it.
        if (commands.waiting) {
            if (!is_own(commands.pending))
                return;
            id = console.main_menu_wait();
        }
    }
    // Passes on the command that ended the loop, such as the timetable view after the overview was
    // cancelled.
    commands.post(id);
}

}  // namespace kadro::timetable_screens
