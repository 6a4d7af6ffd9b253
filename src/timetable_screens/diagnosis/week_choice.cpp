/*
 * Opens the week forms at one common place on the screen; one function turns Escape into false,
 * the other picks the form by whether the weeks vary and drops its result.
 */
#include "timetable_screens/diagnosis/week_choice.h"

#include "framework/console.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/weeks/week_range.h"

namespace kadro::timetable_screens {
namespace {

constexpr int form_layout = 3066;
constexpr int form_row = 9;
constexpr int form_column = 20;

}  // namespace

bool weeks_ask(Workbench& workbench) {
    return dated_range_form_run(workbench, form_layout, form_row, form_column) != Key::escape;
}

void weeks_choose(Workbench& workbench) {
    const auto ask = workbench.model().weeks.varies() ? dated_range_form_run : week_range_select;
    ask(workbench, form_layout, form_row, form_column);
}

}  // namespace kadro::timetable_screens
