/*
 * Lets the user edit the options of the timetable windows in a form. The fields work on a local
 * copy of the options, the form runs in a window of its own, and the copy goes back to the window
 * set unless the user leaves with escape. The limits shown with the labels come from the periods
 * per day and the height of the screen.
 */
#include "timetable_screens/window/dimensions_form.h"

#include "timetable_screens/forms/timetable_fields.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/messages.h"
#include "timetable_screens/window/timetable_window.h"

#include <algorithm>

namespace kadro::timetable_screens {

void window_dimensions_form_run(TimetableWindowSet& windows) {
    namespace text = window_msg;
    Console& console = windows.workbench().console();
    TimetableWindowOptions options = windows.options();
    // A day of 12 periods on a screen of 25 rows gives 12; a day of 30 periods gives 23, as two
    // screen rows are kept back.
    const int most_rows =
        std::min(windows.workbench().model().periods.periods_per_day, console.rows() - 2);
    const MessageArguments limits{.numbers = {0, most_rows, key_width}};

    const auto entry = [&](int label, int row, FormField field, int column = 3) {
        return FieldFormEntry{label,          row,   column, std::move(field), LabelPlace::behind,
                              Colour::normal, limits};
    };
    const auto mode_field = [&](ElementKind kind) {
        return display_mode_field(console, kind, options.mode_of(kind));
    };
    // The three cell widths share row 15 at columns 3, 6 and 9 with label number 0; the one label
    // at column 12 speaks for them together.
    const FieldFormEntry form[] = {
        {.label = text::dimensions_title, .row = 2, .column = 4, .label_colour = Colour::highlight},
        entry(text::window_count, 4, number_field(console, options.window_count, 1)),
        entry(text::second_follows, 5, yes_no_field(console, options.second_follows)),
        entry(text::third_follows, 6, yes_no_field(console, options.third_follows)),
        entry(text::rows_shown, 7, number_field(console, options.rows, 2)),
        entry(text::lists_requests, 8, yes_no_field(console, options.lists_requests)),
        entry(text::class_mode, 10, mode_field(ElementKind::school_class)),
        entry(text::teacher_mode, 11, mode_field(ElementKind::teacher)),
        entry(text::room_mode, 12, mode_field(ElementKind::room)),
        {.label = text::widths_heading, .row = 14, .column = 3},
        entry(0, 15, number_field(console, options.cell_widths[0], 1)),
        entry(0, 15, number_field(console, options.cell_widths[1], 1), 6),
        entry(0, 15, number_field(console, options.cell_widths[2], 1), 9),
        {.label = text::cell_widths, .row = 15, .column = 12, .arguments = limits},
    };

    const WindowRequest request{.slot = 10,
                                .row = 3,
                                .column = 15,
                                .height = 16,
                                .width = 50,
                                .title = console.message_line(text::dimensions_title)};
    // Lives until the function returns, so the options are handed over while the form's window is
    // still open.
    const OpenWindow window(console.windows(), request);
    // The buttons stand to the right of the window, at row 4 and column 15 + 50 + 4 = 69, and have
    // to be removed by their own call.
    console.prompt_buttons_show(request.row + 1, request.column + request.width + 4);
    const Key key = field_form_run(console, form);
    console.prompt_buttons_remove();
    if (key != Key::escape)
        windows.options_set(options);
}

}  // namespace kadro::timetable_screens
