/*
 * Turns a command of the diagnosis menu into a list of diagnoses, then leads the user through them
 * or sends them to the printer. A command for a whole group, other than the change group, first
 * asks for the threshold, and the key that leaves that field decides between ending, printing and
 * browsing. While browsing, the key that closes one list sets the step to the next diagnosis, or
 * starts a function after which the same diagnosis is shown again. The threshold lives in the
 * model, while the choice to show the timetable beside the list lasts as long as the
 * `DiagnosisRun` object.
 */
#include "timetable_screens/diagnosis/diagnosis_run.h"

#include <array>

#include "data_format/text.h"
#include "engine/weeks/week_selection.h"
#include "framework/console.h"
#include "framework/keybar/screen_functions.h"
#include "framework/print/print_start.h"
#include "timetable_screens/diagnosis/diagnosis_commands.h"
#include "timetable_screens/diagnosis/diagnosis_list.h"
#include "timetable_screens/diagnosis/messages.h"
#include "timetable_screens/diagnosis/week_choice.h"
#include "timetable_screens/interactive/interactive_timetable.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/view/timetable_view.h"

namespace kadro::timetable_screens {
namespace {

namespace run_msg {
constexpr int threshold_question = 9412;
constexpr int below_threshold = 9415;
constexpr int threshold_help = 9416;
constexpr int print_all = 9417;
constexpr int print_all_help = 9418;
constexpr int threshold_key_bar = 9419;
}  // namespace run_msg

constexpr KeyFunction threshold_functions[] = {
    function_list_function,
    {Key::f8, run_msg::print_all, run_msg::print_all_help},
};

/// The key with which the user left the field.
Key diagnosis_threshold_ask(Workbench& workbench) {
    Console& console = workbench.console();
    engine::Model& model = workbench.model();
    workbench.menu2_header_show(diagnosis_msg::title);
    console.key_bar().function_key_bar_show({run_msg::threshold_key_bar}, threshold_functions);
    const OpenWindow window(console.windows(),
                            {.slot = window_slot::message, .row = -7, .column = 1, .width = 76});
    const std::string question = console.message_line(run_msg::threshold_question);
    console.window_text_show(question, 2, 3, Colour::normal, TextFlow::prose);

    std::string digit = std::to_string(engine::diagnosis_threshold(model));
    const auto help = console.help_lend(run_msg::threshold_help);
    // The question starts in column 3, so the field begins one blank after its end: a question of
    // 20 characters fills columns 3 to 22, and the field starts in column 24.
    const Key key = console.field_input(digit, 2, length_of(question) + 4).key;
    // Escape ends the run but keeps the threshold typed; a menu command chosen meanwhile does not.
    if (!console.commands().waiting) {
        engine::diagnosis_threshold_set(model, decimal_parse(digit));
        workbench.change_mark();
    }
    return key;
}

/// Where a key leads in a run of diagnoses.
struct Step {
    int direction = +1;
    bool skips_empty = false;
};

// Keys not named here, Enter among them, lead on to the next diagnosis. The control keys go the
// same ways but pass over diagnoses without items.
Step step_of(Key key) {
    switch (key) {
    case Key::page_up:
    case Key::f8: return {-1};
    case Key::control_page_up:
    case Key::control_left: return {-1, true};
    case Key::control_page_down:
    case Key::control_right: return {+1, true};
    default: return {+1};
    }
}

}  // namespace

void diagnosis_availability_set(Workbench& workbench) {
    const engine::Model& model = workbench.model();
    workbench.menu_bar_set(MenuBar::diagnosis);
    Menus& menus = workbench.console().menus();
    for (const engine::Diagnosis& diagnosis : engine::diagnosis_table())
        menus.menu_item_enable(diagnosis.id, engine::diagnosis_available(model, diagnosis));
    // Lunch statistics are no entry of the diagnosis table, so their item is set apart from the
    // loop. It needs a timetable grid with afternoon periods.
    menus.menu_item_enable(command::lunch_statistics, model.periods.afternoon_periods > 0);
}

void DiagnosisRun::diagnosis_group_run(int diagnosis_command) {
    const engine::Model& model = workbench_.model();
    std::vector<const engine::Diagnosis*> diagnoses = diagnoses_of(diagnosis_command);
    if (diagnoses.empty())
        return;
    // Tests against the threshold at the moment of the call, so the filter below already goes by a
    // value typed in the question.
    const auto too_light = [&](const engine::Diagnosis* diagnosis) {
        return !engine::diagnosis_reaches_threshold(model, *diagnosis);
    };

    // A single diagnosis below the threshold gets a notice here, is then removed by the filter
    // below, and leaves an empty list, so browsing ends at once.
    if (!command::runs_whole_group(diagnosis_command)) {
        if (too_light(diagnoses.front())) {
            diagnosis_heading_show(workbench_, *diagnoses.front());
            workbench_.status().ask({run_msg::below_threshold}, BoxKind::notice,
                                    {.numbers = {engine::diagnosis_threshold(model)}});
        }
    } else if (command::group_of(diagnosis_command) != command::change_group) {
        // Runs before the question, so that neither printing nor browsing meets a diagnosis that
        // has nothing to test. The change group comes past this branch and is filtered by the
        // threshold alone.
        std::erase_if(diagnoses, [&](const engine::Diagnosis* diagnosis) {
            return !engine::diagnosis_available(model, *diagnosis);
        });
        const Key key = diagnosis_threshold_ask(workbench_);
        if (key == Key::escape)
            return;
        // Printing gets the list before the threshold filter, because the printout also names the
        // diagnoses below it. When `print_start` returns false, the run goes on to the screen
        // instead.
        if (key == Key::f8 && print_start(workbench_.printer()))
            return diagnoses_print(diagnoses);
    }
    std::erase_if(diagnoses, too_light);
    diagnoses_browse(diagnoses);
}

void DiagnosisRun::diagnoses_browse(Diagnoses diagnoses) {
    Step step;
    // Going back from the first diagnosis stays on it, as max(0 - 1, 0) is 0, while going on from
    // the last ends the loop. A direction of 0 shows the same diagnosis again.
    for (int index = 0; index < static_cast<int>(diagnoses.size());
         index = std::max(index + step.direction, 0)) {
        const engine::Diagnosis& diagnosis = *diagnoses[static_cast<std::size_t>(index)];
        // Searched anew on each pass, so that a change made in another screen or a new choice of
        // weeks shows when the list returns.
        const auto items = engine::diagnosis_items_find(workbench_.model(), diagnosis);
        // `continue` keeps the step, so the search runs on in the same direction. The first
        // diagnosis is shown even when empty: going back, the index would otherwise stay at 0 and
        // the loop would never end.
        if (items.empty() && step.skips_empty && index > 0)
            continue;
        const ListExit exit = diagnosis_list_run(workbench_, diagnosis, items, with_timetable_);
        if (exit.key == Key::escape)
            return;
        step = function_run(diagnosis, exit) ? Step{.direction = 0} : step_of(exit.key);
    }
}

void DiagnosisRun::diagnoses_print(Diagnoses diagnoses) {
    engine::Model& model = workbench_.model();
    bool first = true;
    for (const engine::Diagnosis* diagnosis : diagnoses) {
        diagnosis_title_print(workbench_, *diagnosis, std::exchange(first, false));
        // A diagnosis below the threshold is printed as a bare title.
        if (engine::diagnosis_reaches_threshold(model, *diagnosis))
            diagnosis_items_print(workbench_, engine::diagnosis_items_find(model, *diagnosis));
    }
    workbench_.printer().print_close();
}

bool DiagnosisRun::function_run(const engine::Diagnosis& diagnosis, const ListExit& exit) {
    // An empty list has no current item; the functions then get a default one.
    const engine::DiagnosisItem item = exit.item ? *exit.item : engine::DiagnosisItem{};
    switch (exit.key) {
    // True also when printing was not started: either way the user comes back to this diagnosis.
    case Key::f4:
        if (print_start(workbench_.printer()))
            diagnoses_print(std::array{&diagnosis});
        return true;
    // F5 and F6 leave the switch by `break`, to reach the steps after it; the other functions
    // return directly.
    case Key::f5: timetable_view_run(workbench_, {item.element, item.period}); break;
    case Key::f6:
        interactive_timetable_run(
            workbench_, {InteractiveOrigin::diagnosis, item.lesson, item.element, item.period});
        break;
    case Key::f9: weeks_choose(workbench_); return true;
    case Key::f10: with_timetable_ = !with_timetable_; return true;
    default: return false;
    }
    // Back from another screen.
    engine::week_selection_apply(workbench_.model());
    // Brings back the menu bar of the diagnoses and greys its items by the present state of the
    // model.
    diagnosis_availability_set(workbench_);
    return true;
}

}  // namespace kadro::timetable_screens
