/*
 * Asks two yes/no questions and then optimises the use of rooms in the current model. options_ask
 * runs the form and gives back the answers, or nothing after Escape, in which case the engine is
 * not started. The data is marked as changed only when the engine reports that it is done.
 */
#include "timetable_screens/rooms/room_use_command.h"

#include <optional>

#include "engine/rooms/room_use.h"
#include "framework/keybar/screen_functions.h"
#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/optimisation/progress_display.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

namespace msg {
namespace {
constexpr int fixed_lessons_may_change = 5306;
constexpr int displaced_lessons_may_change = 5309;
constexpr int start_or_cancel = 5329;
constexpr int room_use_title = 7607;
constexpr int room_use_key_bar = 8680;
constexpr int room_use_start = 8681;
constexpr int room_use_help = 8682;
}  // namespace
}  // namespace msg

namespace {

constexpr KeyFunction form_functions[] = {
    function_list_function,
    {Key::f8, msg::room_use_start, msg::room_use_help},
};

/// Nothing when the user backs out.
std::optional<engine::RoomUseOptions> options_ask(Console& console) {
    // The form starts from the engine's default answers and its fields write into this object, so
    // it must exist before the form and is returned after it.
    engine::RoomUseOptions options;
    const FieldFormEntry form[] = {
        {msg::fixed_lessons_may_change, 10, 2,
         yes_no_field(console, options.fixed_lessons_may_change), LabelPlace::behind},
        {msg::displaced_lessons_may_change, 12, 2,
         yes_no_field(console, options.displaced_lessons_may_change), LabelPlace::behind},
        {msg::start_or_cancel, 17, 10},
    };
    console.key_bar().function_key_bar_show({msg::room_use_key_bar}, form_functions);
    // Kept in a variable so that the help stays lent while the form runs; it ends with this
    // function.
    const auto help = console.help_lend(msg::room_use_help);
    const Key key = field_form_run(console, form);
    // Clears the form's keys on both ways out, before the optimisation starts.
    console.key_bar().function_key_bar_show({});
    // Escape alone cancels; whatever other key ends the form starts the run.
    return key == Key::escape ? std::nullopt : std::optional(options);
}

}  // namespace

void room_use_command_run(Workbench& workbench) {
    // Asked before anything is drawn, so in view-only mode the screen stays as it was.
    if (workbench.change_refused())
        return;
    workbench.menu2_header_show(msg::room_use_title);
    const auto options = options_ask(workbench.console());
    if (!options)
        return;

    // Lives until the function returns and so spans both the optimisation and the end of the
    // diagnosis output.
    const LongRun run(workbench, msg::room_use_title);
    // Other results leave the change mark untouched, whereas the output below is ended in either
    // case.
    if (engine::room_use_optimise(workbench.model(), *options) == engine::RoomUseResult::done)
        workbench.change_mark();
    workbench.progress().diagnosis_output_end();
}

}  // namespace kadro::timetable_screens
