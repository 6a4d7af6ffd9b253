/*
 * Runs a `RecordForm` over the header records and reports whether it ended with the confirm key.
 * The form stores each accepted value at once, so the key hook can test the stored data when the
 * user confirms. If a needed parameter is missing, the hook shows a message and keeps the form
 * open.
 */
#include "records/entry/optimisation_form.h"

#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "framework/console.h"
#include "records/dictionary/header_fields.h"
#include "records/entry/key_bars.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/entry/record_form.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

namespace msg {
constexpr int optimise = 5585;
constexpr int increase_missing = 5131;
constexpr int start_percentage_missing = 5132;
}  // namespace msg

constexpr KeyFunction start_function{Key::confirm, 1850, 2850};
constexpr CellPosition button_place{.row = 14, .column = 70};

// The value stands at column 2 and its label follows it, so the values line up whatever the
// labels' lengths.
constexpr LayoutEntry parameter(std::string_view name, int row) {
    return form_field(name, row, 2).value_first();
}

constexpr LayoutEntry layout[] = {
    parameter("ozop", 3),  parameter("oprz", 4),  parameter("ovfx", 5),  parameter("oavp", 6),
    parameter("obas", 8),  parameter("ofdr", 9),  parameter("ohol", 10), parameter("ospe", 11),
    parameter("okft", 12), parameter("okap", 13), parameter("ovar", 15), parameter("oart", 16),
    parameter("oapz", 17), parameter("oast", 18),
};

/// An optimisation in stages needs its first stage and its step. 0 when nothing is missing.
int missing_parameter(const RecordTable& data) {
    const DataRecord& series = data[school_totals::position];
    // The type counts in either case, so 'c' and 'C' both ask for the two percentages; any other
    // type passes unchecked.
    if (char_upper(series.character(school_totals::optimisation_type)) != 'C')
        return 0;
    // A value below 1 counts as missing. The step is tested first, so when both are missing, its
    // message is the one shown.
    if (series.number(school_totals::increase_percentage) < 1)
        return msg::increase_missing;
    if (data[optimisation_settings::position].number(optimisation_settings::stop_percentage) < 1)
        return msg::start_percentage_missing;
    return 0;
}

}  // namespace

bool optimisation_parameters_edit(Workspace& workspace) {
    Console& console = workspace.console();
    workspace.screen_heading_show(msg::optimise);
    console.key_bar().function_key_bar_show({entry_msg::form_bar}, help_key_functions());
    console.key_bar().function_set(start_function);
    console.key_bar().function_key_label_set(Key::confirm, msg::optimise);

    FormOptions options;
    // The form gets a copy of `options`, but the key hook calls `shown` through this local one,
    // which therefore has to outlive the run.
    options.hooks.shown = [&](RecordForm&) {
        console.prompt_buttons_show(button_place.row, button_place.column,
                                    {.confirm_text = msg::optimise, .confirm_line = 1});
    };
    options.hooks.key_handle = [&](RecordForm& form, Key key) {
        // Keys other than confirm pass unchecked, so the form can be left with parameters missing.
        const int missing = key == Key::confirm ? missing_parameter(workspace.data()) : 0;
        if (missing == 0)
            return key;
        field_message_show(console, missing);
        // Draws the buttons again after the message; the Enter returned below then keeps the form
        // going.
        options.hooks.shown(form);
        return Key::enter;
    };
    const Key key = RecordForm(workspace, header_field_map(layout), options).record_form_run();
    // Taken away for whichever key ended the form, as the buttons belong to the console and not to
    // the form.
    console.prompt_buttons_remove();
    return key == Key::confirm;
}

}  // namespace kadro::records
