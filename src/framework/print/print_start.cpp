/*
 * Starts a printout by settling the destination, then the page size and frame, and then the
 * heading lines. For a text printer the question is repeated until a destination opens or the user
 * gives up, with function keys leading to margin, sequence and colour; the graphic printer has its
 * start menu instead. The answers are kept in the driver's choices, which each pass of the
 * question reads for its presets. Settings are loaded before anything is asked, because the kind
 * of printer decides which way is taken.
 */
#include "framework/print/print_start.h"

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/messages.h"
#include "framework/print/printer_menus.h"

namespace kadro {
namespace {

constexpr int narrowest_stored_width = 20;
constexpr int width_for_too_narrow = 75;
constexpr int shortest_stored_page = 10;
constexpr int first_own_heading = 3;
constexpr int own_heading_count = 3;

constexpr std::string_view default_destination = "PRN";
constexpr int destination_width = 30;
const WindowRequest question_window{
    .slot = window_slot::message, .row = -7, .column = 1, .height = 3, .width = 78};

constexpr std::array destination_functions{
    KeyFunction{Key::f5, print_msg::margin_function, print_msg::margin_help},
    KeyFunction{Key::f6, print_msg::sequence_function, print_msg::sequence_help},
    KeyFunction{Key::f7, print_msg::colour_function, print_msg::colour_help},
};

void emphasis_choose(PrintDriver& printer, EmphasisRequest request, bool has_colour) {
    // No request leaves the emphasis as it was chosen before.
    if (request == EmphasisRequest::none)
        return;
    const bool may_highlight = request == EmphasisRequest::highlight_or_colour;
    // A printer without colour falls back to highlighting, but for a request of colour only it
    // falls back to no emphasis at all.
    printer.choices().emphasis = has_colour      ? Emphasis::colour
                                 : may_highlight ? Emphasis::highlight
                                                 : Emphasis::none;
}

FieldResult value_ask(Console& console, int message, std::string& text) {
    const WindowScope scope(console.windows());
    return console.message_box_input({.messages = {message}, .slot = window_slot::notice}, text);
}

void left_margin_ask(PrintDriver& printer) {
    std::string digits = number_left_format(printer.choices().left_margin, 2);
    // Escape keeps the old margin; any other key takes over the digits as they stand.
    if (value_ask(printer.console(), print_msg::left_margin, digits).key != Key::escape)
        printer.choices().left_margin = decimal_parse(digits);
}

void sequence_ask(PrintDriver& printer) {
    std::string name = printer.choices().sequence;
    Key key = Key::none;
    do {
        // Done on every pass, since a name picked from the list may be shorter than the field.
        name = padded(name, sequence_name::width);
        key = value_ask(printer.console(), print_msg::sequence_name, name).key;
        // F4 offers the list of the user's sequences and then asks again with the chosen name as
        // preset. If none is chosen, the name typed so far stays.
        if (key == Key::f4)
            name = user_sequence_choose(printer).value_or(name);
    } while (key == Key::f4);
    if (key != Key::escape)
        printer.choices().sequence = trimmed(name);
}

void colour_ask(PrintDriver& printer) {
    // A No turns colour into highlighting, and the next pass of the question then no longer offers
    // F7.
    if (printer.console().message_show(print_msg::print_in_colour, BoxKind::yes_preset) ==
        Answer::no)
        printer.choices().emphasis = Emphasis::highlight;
}

/// One pass of the question; the answer is left in the choices.
Key destination_ask(PrintDriver& printer) {
    Console& console = printer.console();
    PrintChoices& choices = printer.choices();
    console.key_bar().function_key_bar_show({print_msg::destination_bar}, destination_functions);
    if (choices.emphasis != Emphasis::colour)
        console.key_bar().function_remove(Key::f7);

    const OpenWindow window(console.windows(), question_window);
    // Declared outside the loop because the length of the last line decides where the input field
    // begins.
    std::string line;
    for (int number = 1; number <= question_window.height; ++number) {
        line = console.message_line(print_msg::destination_question, {}, number);
        console.window_text_show(line, number + 1, 3, Colour::normal, TextFlow::prose);
    }
    std::string name =
        padded(is_blank(choices.destination) ? default_destination : choices.destination,
               destination_width);
    // The text starts at column 3, so length + 4 leaves one blank after it. The limit of 78 - 30 +
    // 2 = 50 keeps room for the whole field, which then ends at column 79.
    const int column = std::min(length_of(line) + 4, question_window.width - destination_width + 2);
    const Key key =
        console.field_input(name, question_window.height + 1, column, {.lower_case = true}).key;
    // Taken off again before the answer is acted on, so that these keys are not offered in the
    // boxes that follow.
    for (const KeyFunction& function : destination_functions)
        console.key_bar().function_remove(function.key);
    // The name is kept after F5 to F7 too, so what was typed is there again on the next pass.
    // Escape leaves the earlier destination.
    if (key != Key::escape)
        choices.destination = is_blank(name) ? default_destination : trimmed(name);
    return key;
}

bool destination_confirmed(PrintDriver& printer) {
    for (;;) {
        switch (destination_ask(printer)) {
        case Key::escape: return false;
        case Key::f5: left_margin_ask(printer); break;
        case Key::f6: sequence_ask(printer); break;
        case Key::f7:
            // The key is ignored without colour, and the question simply comes again.
            if (printer.choices().emphasis == Emphasis::colour)
                colour_ask(printer);
            break;
        default: return true;
        }
    }
}

void page_size_set(PrintDriver& printer, int widest_line) {
    const DataRecord stored = printer.headers().header_record(week_settings::position);
    const int width = stored.number(week_settings::print_line_width);
    const int length = stored.number(week_settings::print_page_length);
    // A stored length of 9 gives the usual length, one of 10 is taken as it is.
    printer.page_length_set(length < shortest_stored_page ? usual_page_length : length);
    // Nothing stored, or 0, gives 80 columns; 1 to 19 give 75; from 20 on the stored width is
    // passed on, together with the widest line the caller allows.
    printer.line_width_set(width < 1                        ? usual_line_width
                           : width < narrowest_stored_width ? width_for_too_narrow
                                                            : width,
                           widest_line);
}

std::vector<PrintLine> own_headings(Console& console, const PrintStart& request) {
    std::vector<std::string> texts = request.headings;
    // The condition tests the caller's headings and not the growing list, which would end the loop
    // after its first line.
    for (int line = 1;
         request.headings.empty() && request.heading_text != 0 && line <= own_heading_count; ++line)
        texts.push_back(
            console.message_line(request.heading_text, request.arguments, line, Spacing::kept));

    std::vector<PrintLine> lines;
    for (const std::string& text : texts)
        lines.push_back({(lines.empty() ? carriage::skip_one : carriage::next_line) + text});
    return lines;
}

}  // namespace

bool print_start(PrintDriver& printer, const PrintStart& request) {
    // Comes first because the page size and the headings below belong to the printer that is
    // settled here.
    if (request.asks_destination && !print_destination_query(printer, request.emphasis))
        return false;
    page_size_set(printer, request.widest_line);
    printer.page_frame_set();

    const std::vector<PrintLine> headings = own_headings(printer.console(), request);
    if (request.asks_destination)
        for (const PrintLine& line : headings)
            printer.print_line_emit(line);
    int number = first_own_heading;
    for (const PrintLine& line : headings)
        printer.heading_set(number++, line, true);
    return true;
}

void print_size_load(PrintDriver& printer, int widest_line) {
    printer.settings_load();
    page_size_set(printer, widest_line);
}

bool print_destination_query(PrintDriver& printer, EmphasisRequest emphasis) {
    // A print that is still open is closed before the settings are loaded anew.
    printer.print_close();
    printer.settings_load();
    if (printer.uses_graphic_printer()) {
        if (!print_start_menu_run(printer))
            return false;
        // Asked after the menu, since the user may have chosen another printer there.
        emphasis_choose(printer, emphasis, printer.graphic().prints_in_colour());
        return true;
    }

    // Has to come before the question, which offers F7 only while the emphasis is colour.
    emphasis_choose(printer, emphasis, printer.printer_type().is_colour_printer());
    do {
        if (!destination_confirmed(printer))
            return false;
    } while (!printer.destination_open(printer.choices().destination));
    if (!printer_ready_wait(printer))
        return false;
    // Waits until the destination is open and the printer ready. For the graphic printer the start
    // menu has already applied the sequence.
    printer.control_sequence_send(printer.choices().sequence);
    return true;
}

bool printer_ready_wait(PrintDriver& printer) {
    const BoxRequest not_ready{.messages = {print_msg::printer_not_ready,
                                            print_msg::switch_printer_on,
                                            print_msg::escape_gives_up},
                               .can_cancel = true};
    // The status is checked before the first message, so a printer that is ready causes none. Any
    // answer but cancel checks again.
    while (!printer.printer_status_check())
        if (printer.console().message_show(not_ready) == Answer::cancel)
            return false;
    return true;
}

}  // namespace kadro
