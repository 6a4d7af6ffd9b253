/*
 * Lets the user name the destination of a print in a small form, and opens that destination on the
 * workbench's printer. The constructor loads the printer settings and opens the window, `show`
 * draws the form in it, `print_device_prepare` runs the form until a destination opens, and the
 * destructor closes the window slot. While the graphic printer is in use there is no form, and its
 * start menu takes the form's place. The destination name is kept in the printer's own choices, so
 * it carries over from one run of the form to the next, while the other answers go into the
 * caller's `OutputChoices`.
 */
#include "timetable_screens/printing/output_target.h"

#include "data_format/text.h"
#include "framework/keybar/screen_functions.h"
#include "framework/print/messages.h"
#include "framework/print/print_start.h"
#include "framework/print/printer_menus.h"
#include "timetable_screens/forms/timetable_fields.h"
#include "timetable_screens/printing/messages.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

constexpr int destination_layout = 3022;
constexpr int name_width = 29;
// With this print option letter the colour question comes up even if the printer type is no colour
// printer.
constexpr char colour_for_any_printer = 'C';
constexpr std::string_view usual_destination = "PRN:";

constexpr KeyFunction form_functions[] = {
    function_list_function,
    {Key::f8, print_text::start_function, print_text::destination_help},
};

std::string destination_name(PrintDriver& printer) {
    const std::string& name = printer.choices().destination;
    return is_blank(name) ? std::string(usual_destination) : name;
}

// The form writes into `name` and `choices` while it runs, so both must outlive the returned
// entries.
std::vector<FieldFormEntry> destination_form(Workbench& workbench, std::string& name,
                                             OutputChoices& choices, bool asks_colour) {
    Console& console = workbench.console();
    FormField name_field = text_field(console, name, name_width, {.lower_case = true});
    name_field.enter_ends_form = true;
    std::vector<FieldFormEntry> form{
        {print_text::destination_question, 2, 3},
        {print_text::destination_examples, 3, 3},
        {print_text::destination, 4, 3, name_field},
        {print_msg::left_margin, 6, 3, text_field(console, choices.left_margin, 2),
         LabelPlace::behind},
        {print_msg::sequence_name, 7, 2, control_sequence_field(workbench, choices.sequence),
         LabelPlace::behind},
    };
    // The question stands in row 8, for which the constructor makes the window one line higher, 7
    // instead of 6. Without it `in_colour` keeps the value that the caller gave.
    if (asks_colour)
        form.push_back({print_msg::print_in_colour, 8, 3, yes_no_field(console, choices.in_colour),
                        LabelPlace::behind});
    return form;
}

}  // namespace

OutputTarget::OutputTarget(Workbench& workbench, bool has_colours) : workbench_(workbench) {
    Console& console = workbench.console();
    PrintDriver& printer = workbench.printer();
    printer.settings_load();
    if (!has_form())
        return;
    asks_colour_ =
        has_colours && (printer.printer_type().is_colour_printer() ||
                        console.configuration().print_option_letter == colour_for_any_printer);
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        destination_layout, {.slot = slot,
                             .row = 13,
                             .column = 2,
                             .height = asks_colour_ ? 7 : 6,
                             .width = 76,
                             .title = console.message_line(print_text::destination_question)});
}

// Also reached when the constructor returned early for the graphic printer and opened no window.
OutputTarget::~OutputTarget() {
    workbench_.console().windows().text_window_close(slot);
}

bool OutputTarget::has_form() const {
    return !workbench_.printer().uses_graphic_printer();
}

// Works on a copy of the choices and a local name, so drawing the form changes nothing for the
// caller or the printer.
void OutputTarget::show(OutputChoices choices) const {
    if (!has_form())
        return;
    const WindowScope scope(workbench_.console().windows(), slot);
    std::string name = destination_name(workbench_.printer());
    field_form_show(workbench_.console(),
                    destination_form(workbench_, name, choices, asks_colour_));
}

bool OutputTarget::print_device_prepare(OutputChoices& choices) const {
    PrintDriver& printer = workbench_.printer();
    printer.choices().emphasis = Emphasis::none;
    if (!has_form()) {
        const bool started = print_start_menu_run(printer);
        // Read back after the menu, even if the user gave up there. The margin and the sequence in
        // `choices` play no part on this path.
        choices.in_colour = printer.graphic().prints_in_colour();
        return started;
    }
    // A destination that fails to open brings the form back with the name just typed, since
    // `destination_ask` has stored it by then. Only Escape leaves the loop without an open
    // destination.
    do {
        if (!destination_ask(choices))
            return false;
    } while (!printer.destination_open(printer.choices().destination));
    if (!printer_ready_wait(printer))
        return false;
    print_size_load(printer, max_print_width);
    // A margin of "12" is stored as 12, while a blank one must not reach the parser, as it stands
    // for no change.
    if (!is_blank(choices.left_margin))
        printer.choices().left_margin = decimal_parse(choices.left_margin);
    printer.control_sequence_send(choices.sequence);
    return true;
}

bool OutputTarget::destination_ask(OutputChoices& choices) const {
    Console& console = workbench_.console();
    console.windows().text_window_raise(slot);
    const WindowScope scope(console.windows(), slot);
    console.key_bar().function_key_bar_show({print_text::destination_key_bar}, form_functions);
    std::string name = destination_name(workbench_.printer());
    const auto help = console.help_lend(print_text::destination_help);
    const Key key =
        field_form_run(console, destination_form(workbench_, name, choices, asks_colour_));
    console.key_bar().function_key_bar_show({});
    // Escape keeps the destination stored before, though the fields for margin, sequence and
    // colour work directly on the caller's `choices`.
    if (key != Key::escape)
        workbench_.printer().choices().destination = trimmed(name);
    return key != Key::escape;
}

}  // namespace kadro::timetable_screens
