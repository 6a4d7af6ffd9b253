/*
 * Puts the function key bar on the console from two constant tables. The tables only describe the
 * keys: what a key runs is decided where interactive_command_dispatch hands it on, so a new
 * command needs an entry here and one there.
 */
#include "timetable_screens/interactive/commands/key_bars.h"

#include "framework/console.h"
#include "framework/keybar/screen_functions.h"

namespace kadro::timetable_screens {
namespace {

constexpr int bar_texts[] = {11366, 11680, 11681};

// clang-format off
constexpr KeyFunction key_functions[] = {
    function_list_function,
    field_help_function,
    {Key::f3,          11408, 11502},
    {Key::f4,          11401, 11504},
    {Key::f5,          11402},
    {Key::f6,          11403},
    {Key::f7,          11404, 11507},
    {Key::f8,          11405, 11508},
    {Key::f9,          11406},
    {Key::f10,         11407},
    {Key::shift_f2,    11409, 11512},
    {Key::shift_f4,    11411, 11514},
    {Key::shift_f5,    11412, 11515},
    {Key::shift_f6,    11413, 11516},
    {Key::shift_f7,    11414, 11517},
    {Key::shift_f8,    11415, 11518},
    {Key::shift_f9,    11416, 11519},
    {Key::shift_f10,   11417},
    {Key::control_f8,  11425},
    {Key::control_f9,  11426},
    {Key::control_f10, 11427, 11530},
};
// clang-format on

}  // namespace

// The marks on the keys are reset before the bar is shown, so the reset cannot touch marks that
// are set after this call.
void interactive_key_bars_show(Console& console) {
    console.key_bar().function_key_marks_reset();
    console.key_bar().function_key_bar_show(bar_texts, key_functions);
}

}  // namespace kadro::timetable_screens
