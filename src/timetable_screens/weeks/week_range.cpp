/*
 * Names the chosen weeks for header lines and a small window, and lets the user change them
 * through one day field or a two-field form. The state is the model's week selection: the display
 * functions read `chosen_first` and `chosen_last`, while the input functions start from them and
 * hand a new choice to the engine. Each entry point asks `varies()` first, so no week window opens
 * when the weeks are alike. Repeated choosing is left to the caller, which calls
 * `week_range_select` until it gets Escape.
 */
#include "timetable_screens/weeks/week_range.h"

#include "data_format/text.h"
#include "engine/weeks/week_selection.h"
#include "framework/calendar/school_day_field.h"
#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

namespace msg {
constexpr int week = 463;
constexpr int week_from = 467;
constexpr int week_until = 468;
constexpr int range_heading = 5316;
constexpr int all_weeks_alike = 7693;
}  // namespace msg

constexpr int week_window_width = 32;

WindowRequest week_window(Console& console, int row, int column, int height) {
    return {.slot = week_window_slot,
            .row = row,
            .column = column,
            .height = height,
            .width = week_window_width,
            .title = console.message_line(msg::week)};
}

// With undated weeks a day stands for its week type, so one letter is enough. Otherwise the text
// of the day is used with its runs of blanks squeezed, so that padding does not widen the header.
std::string day_text(Workbench& workbench, int day) {
    const engine::Model& model = workbench.model();
    if (!model.weeks.dated)
        return {model.calendar.school_day(day).week_type_letter()};
    return std::string(
        trimmed(blanks_squeeze(school_day_text(workbench.console(), model.calendar, day))));
}

}  // namespace

std::string week_range_header(Workbench& workbench) {
    const engine::WeekSelection& weeks = workbench.model().weeks;
    if (!weeks.varies())
        return {};
    // Week types A to C give "A-C" behind the week label; dated weeks show the two days without a
    // label.
    const std::string range =
        day_text(workbench, weeks.chosen_first) + '-' + day_text(workbench, weeks.chosen_last);
    return weeks.dated ? range : workbench.console().message_line(msg::week) + ' ' + range;
}

void week_range_show(Workbench& workbench, int layout, int row, int column) {
    if (!workbench.model().weeks.varies())
        return;
    Console& console = workbench.console();
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(layout, week_window(console, row, column, 1));
    console.window_text_show(week_range_header(workbench), 2, 3);
}

Key week_range_select(Workbench& workbench, int layout, int row, int column) {
    Console& console = workbench.console();
    engine::Model& model = workbench.model();
    if (!model.weeks.varies()) {
        console.message_show(msg::all_weeks_alike, BoxKind::notice);
        return Key::escape;
    }
    const OpenWindow window(console.windows(), layout, week_window(console, row, column, 1));
    const DayInput input = school_day_input(console, model.calendar, model.weeks.chosen_first, 2, 3,
                                            {.exit_on_change = true});
    // An unchanged day ends the choice just as Escape does, and the selection stays as it was. For
    // a new day the key goes back to the caller, which can redraw the grids and call again.
    if (input.key == Key::escape || input.day == model.weeks.chosen_first)
        return Key::escape;
    engine::week_select_from_day(model, input.day);
    return input.key;
}

Key dated_range_form_run(Workbench& workbench, int layout, int row, int column) {
    Console& console = workbench.console();
    engine::Model& model = workbench.model();
    if (!model.weeks.varies())
        return Key::confirm;
    // The fields edit these copies, which must outlive the form. The model is untouched until the
    // form ends with a key other than Escape, and then gets both ends at once.
    int first = model.weeks.chosen_first;
    int last = model.weeks.chosen_last;
    FieldFormEntry form[] = {
        {.label = msg::range_heading, .row = 2, .column = 3, .label_colour = Colour::highlight},
        {.label = msg::week_from,
         .row = 3,
         .column = 3,
         .field = day_field(console, model.calendar, first)},
        {.label = msg::week_until,
         .row = 4,
         .column = 3,
         .field = day_field(console, model.calendar, last)},
    };
    // Index 2 is the field for the last day; it has to follow when entries are added or reordered.
    form[2].field.enter_ends_form = true;
    const OpenWindow window(console.windows(), layout, week_window(console, row, column, 3));
    const Key key = field_form_run(console, form);
    if (key != Key::escape)
        engine::week_select_range(model, first, last);
    return key;
}

}  // namespace kadro::timetable_screens
