/*
 * Lets the user set the dimensions and display modes of the interactive timetable in a form.
 * `dimensions_form_run` gives `options_edit` copies of the line and window options, which the
 * fields change directly. Unless Escape ended the form, the numbers are adjusted, the copies are
 * put into the state, and the settings are stored and the screen set up from there.
 */
#include "timetable_screens/interactive/commands/dimensions_form.h"

#include "timetable_screens/forms/timetable_fields.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

constexpr int form_slot = 10;
constexpr int form_row = 4;
constexpr int form_column = 15;
constexpr int form_width = 50;
constexpr int form_height = 16;
/// Beside the form, as in the view, so that they hide none of its boxes.
constexpr int buttons_row = form_row + 1;
// 15 + 50 + 4 = 69, four columns past the form's width.
constexpr int buttons_column = form_column + form_width + 4;

// Both options are changed as soon as a field is left, even if Escape ends the form later. The
// caller must therefore pass copies and drop them when the answer is false.
bool options_edit(Console& console, LineOptions& lines, TimetableWindowOptions& windows) {
    namespace text = interactive_msg;
    // Puts the value at column 3 with its label behind it. The message arguments are the same for
    // each entry; the third number is the widest cell allowed.
    const auto entry = [](int label, int row, FormField field) {
        return FieldFormEntry{.label = label,
                              .row = row,
                              .column = 3,
                              .field = std::move(field),
                              .label_place = LabelPlace::behind,
                              .arguments = {.numbers = {0, 0, LineOptions::widest_cell}}};
    };
    // The fields refer to `lines` and `windows`, so the form shows and edits the caller's copies
    // without a step that carries values back. The first entry has no field and is only a heading.
    const FieldFormEntry form[] = {
        {.label = text::dimensions_title, .row = 2, .column = 4, .label_colour = Colour::highlight},
        entry(text::window_count, 4, number_field(console, windows.window_count, 1)),
        entry(text::cell_width, 6, number_field(console, lines.cell_width, 1)),
        entry(text::list_all_rooms, 7, yes_no_field(console, lines.lists_all_rooms)),
        entry(text::class_line_mode, 9,
              display_mode_field(console, ElementKind::school_class, lines.class_mode)),
        entry(text::teacher_line_mode, 10,
              display_mode_field(console, ElementKind::teacher, lines.teacher_mode)),
        entry(text::room_line_mode, 11,
              display_mode_field(console, ElementKind::room, lines.room_mode)),
        entry(text::zoom_lines, 13, number_field(console, windows.detail_lines, 1)),
    };
    // Opened before the form runs, because the fields are edited in the current window.
    const OpenWindow window(console.windows(), {.slot = form_slot,
                                                .row = form_row,
                                                .column = form_column,
                                                .height = form_height,
                                                .width = form_width,
                                                .title = console.message_line(text::title)});
    console.prompt_buttons_show(buttons_row, buttons_column);
    const Key key = field_form_run(console, form);
    // Done before the key is looked at, so the buttons go away after Escape too.
    console.prompt_buttons_remove();
    return key != Key::escape;
}

}  // namespace

void dimensions_form_run(InteractiveState& state) {
    // Working copies: returning early after Escape leaves the state as it was.
    LineOptions lines = state.options;
    TimetableWindowOptions windows = state.windows.options();
    if (!options_edit(state.console, lines, windows))
        return;
    // The number field stores the digits as typed. The setter takes the width from there, before
    // the options reach the state.
    lines.cell_width_set(lines.cell_width);
    // Drops the bits outside `digit_bits` from the typed number before the windows get it.
    windows.detail_lines &= TimetableWindowOptions::digit_bits;
    state.options = lines;
    state.windows.options_set(windows);
    state.cursor.period_set(state.cursor.first_visible());
    // Storing and setting up receive nothing but the state, so both sets of options must already
    // be in it.
    interactive_settings_store(state);
    interactive_setup(state);
}

}  // namespace kadro::timetable_screens
