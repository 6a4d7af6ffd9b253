/*
 * Runs the printer menus: the settings menu, the start menu of the graphic printer, and the list
 * of the user's sequences. Both menus load the stored settings, show their pop-up again after each
 * graphic command, and store the settings once the loop ends. Commands for the graphic printer are
 * carried out inside that loop; the rest are handed back to the settings menu, which chooses a
 * printer type, sends a test sequence or edits the page size. The command numbers steer this, as
 * whole ranges of them are compared.
 */
#include "framework/print/printer_menus.h"

#include <algorithm>

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/stop_button_aside.h"
#include "framework/lists/pick_list.h"
#include "framework/print/messages.h"
#include "framework/print/print_settings.h"
#include "framework/print/print_start.h"
#include "framework/screen/header_line.h"

namespace kadro {
namespace {

namespace item {
constexpr int compressed = 3803;
constexpr int normal = 3804;
constexpr int lines_per_page = 3805;
constexpr int columns_per_line = 3806;
// Numbers from here on choose a printer type, up to the graphic range that begins at 3870. A new
// item has to keep to its range, or the comparisons below send it the wrong way.
constexpr int first_type = 3820;
constexpr int graphic_printer = 3870;
constexpr int printer_dialog = 3871;
constexpr int font = 3872;
constexpr int page_setup = 3873;
constexpr int start = 3874;
constexpr int sequence = 3875;
constexpr int last_graphic = 3899;
}  // namespace item

constexpr int metrics_layout = 101;
// The height of 5 matches the five rows of measures; another row needs a taller window.
const WindowRequest metrics_window{.slot = 19, .row = 15, .column = 18, .height = 5, .width = 61};
constexpr int sequence_layout = 102;
const WindowRequest sequence_window{
    .slot = 18, .row = 4, .column = 60, .height = 10, .width = 8, .scroll_bar = true};
constexpr int printer_name_row = 20;
constexpr int narrowest_line = 20;

std::string size_text(int width, int height) {
    return std::to_string(millimetres_of(width)) + " x " + std::to_string(millimetres_of(height));
}

/// Into the current window.
void page_metrics_show(PrintDriver& printer) {
    const PageMetrics& metrics = printer.graphic().metrics();
    const std::pair<int, std::string> rows[] = {
        {print_msg::paper_size, size_text(metrics.paper.width, metrics.paper.height)},
        {print_msg::printable_size, size_text(metrics.printable.width, metrics.printable.height)},
        {print_msg::chars_per_line, std::to_string(metrics.chars_per_line)},
        {print_msg::lines_per_page, std::to_string(metrics.lines_per_page)},
        {print_msg::chosen_sequence, printer.choices().sequence},
    };
    Console& console = printer.console();
    int row = 2;
    for (const auto& [label, value] : rows) {
        console.window_text_show(console.message_line(label), row, 3, Colour::normal,
                                 TextFlow::prose);
        // The row advances only here, so that label and value share one line.
        console.window_text_show(value, row++, -3, Colour::normal, TextFlow::cells);
    }
}

/// One showing of a pop-up, with the page's measures beside it for the graphic printer. The stop
/// button of the work that prints would stand over the measures' last lines.
int popup_run(PrintDriver& printer, int popup) {
    Console& console = printer.console();
    const StopButtonAside stop_button(console);
    std::vector<MenuItem> items = console.menus().popup(popup);
    // Lives until the pop-up has been answered, so the measures stay beside it. The next showing
    // opens the window anew and thus shows what the last command changed.
    std::optional<OpenWindow> measures;
    if (printer.uses_graphic_printer()) {
        measures.emplace(console.windows(), metrics_layout, metrics_window);
        page_metrics_show(printer);
    } else if (MenuItem* current = menu_item_find(items, printer.printer_type().menu_id)) {
        // A text printer has no measures to show; its own type is ticked in the menu instead.
        current->checked = true;
    }
    return console.popup_menu_run(items).command;
}

/// The settings as stored, changed by the page set-up that the user has chosen by name.
void graphic_settings_load(PrintDriver& printer) {
    printer.print_close();
    printer.settings_load();
    if (printer.uses_graphic_printer())
        printer.control_sequence_send(printer.choices().sequence);
}

/// False when the user cancelled the printer dialog.
bool printer_menu_command(PrintDriver& printer, int command) {
    GraphicPrinter& graphic = printer.graphic();
    // Any command that arrives here switches to the graphic printer, even if its dialog is
    // cancelled afterwards.
    graphic.path_set(true);
    // The dialog is also forced when no printer has been chosen yet, for example before the page
    // set-up. Only the font can be chosen without one.
    const bool needs_dialog = command == item::printer_dialog || command == item::start ||
                              (!graphic.is_chosen() && command != item::font);
    if (needs_dialog && !graphic.printer_dialog_run(command == item::start))
        return false;
    graphic.font_fit_once();

    if (command == item::font) {
        graphic.printer_font_choose();
    } else if (command == item::page_setup) {
        graphic.page_setup_dialog_run();
    } else if (command == item::sequence) {
        if (const auto name = user_sequence_choose(printer))
            printer.control_sequence_send(printer.choices().sequence = *name);
    }
    return true;
}

void settings_screen_show(PrintDriver& printer) {
    Console& console = printer.console();
    std::vector<DataRecord> header;
    for (int position = 0; position < header_record_count; ++position)
        header.push_back(printer.headers().header_record(position));
    screen_heading_show(console, print_msg::settings_title,
                        header_school_name_get(header, console.identity().program_letter));
    console.key_bar().function_key_bar_show({print_msg::settings_bar});
    printer_name_show(printer, printer_name_row);
}

void sequence_test_send(PrintDriver& printer, std::string_view name) {
    Console& console = printer.console();
    console.window_text_show(console.message_line(print_msg::sequence_sent) + ": " +
                                 std::string(name),
                             printer_name_row - 2, 3);
    // The name is on the screen before any wait for the printer begins. As the menu has closed the
    // print, the driver opens a text printer just for this sequence.
    if (printer_ready_wait(printer))
        printer.control_sequence_send(name);
}

/// Nothing after Escape.
std::optional<int> page_size_ask(PrintDriver& printer, int label, Field field, int usual) {
    const int stored = printer.headers().header_record(week_settings::position).number(field);
    // A stored size of 0 or less counts as not set, and the usual one is offered. The answer is
    // not checked here; that is left to the callers.
    std::string digits = number_left_format(stored > 0 ? stored : usual, field.width);
    if (printer.console().message_box_input({.messages = {label}, .row = centred}, digits).key ==
        Key::escape)
        return std::nullopt;
    return decimal_parse(digits);
}

void page_size_store(PrintDriver& printer, Field field, int value) {
    header_field_store(printer.headers(), week_settings::position, field,
                       decimal_format_blanked(value, field.width));
}

void page_length_edit(PrintDriver& printer) {
    constexpr Field field = week_settings::print_page_length;
    if (const auto lines =
            page_size_ask(printer, print_msg::lines_per_page, field, usual_page_length))
        page_size_store(printer, field, *lines);
}

void line_width_edit(PrintDriver& printer) {
    constexpr Field field = week_settings::print_line_width;
    const auto width = page_size_ask(printer, print_msg::chars_per_line, field, usual_line_width);
    if (!width)
        return;
    // Too wide a line is reported and then cut to the limit: 300 is stored as 255, while 10 is
    // stored as 80 without a message.
    if (*width > widest_list_line)
        printer.console().message_show(print_msg::line_too_wide, BoxKind::notice);
    page_size_store(printer, field,
                    *width < narrowest_line ? usual_line_width
                                            : std::min(*width, widest_list_line));
}

}  // namespace

void printer_settings_menu(PrintDriver& printer, PageSizeItems page_size) {
    const int command = printer_menu_run(printer);
    if (command == command::none)
        return;
    // Chosen before the screen is drawn, because the screen shows the printer's name.
    if (command >= item::first_type)
        printer_type_choose(printer, command);
    settings_screen_show(printer);

    if (command == item::compressed)
        sequence_test_send(printer, sequence_name::compressed);
    else if (command == item::normal)
        sequence_test_send(printer, sequence_name::normal);
    else if (command == item::lines_per_page && page_size == PageSizeItems::edit)
        page_length_edit(printer);
    else if (command == item::columns_per_line && page_size == PageSizeItems::edit)
        line_width_edit(printer);
}

int printer_menu_run(PrintDriver& printer) {
    graphic_settings_load(printer);
    int command = command::none;
    // Commands from 3870 to 3899 are carried out here and the menu comes back; closing it or
    // choosing anything else ends the loop. A cancelled dialog also leads back to the menu.
    while ((command = popup_run(printer, printer_popup)) >= item::graphic_printer &&
           command <= item::last_graphic)
        printer_menu_command(printer, command);
    printer.settings_store();
    // An item outside the graphic range means a text printer, so the graphic path is left, but
    // only after its settings are stored. Closing the menu without a choice keeps the path.
    if (command != command::none)
        printer.graphic_path_leave();
    return command;
}

bool print_start_menu_run(PrintDriver& printer) {
    graphic_settings_load(printer);
    bool started = false;
    for (int command = command::none; command != item::start;) {
        command = popup_run(printer, print_start_popup);
        if (command == command::none)
            break;
        // Stays false after a font or page set-up command, and also when the dialog for the start
        // is cancelled. The loop ends in that last case too, and the print is given up.
        started = printer_menu_command(printer, command) && command == item::start;
    }
    // Changes made in the menu are stored even if no print follows.
    printer.settings_store();
    return started && printer.destination_open({});
}

void printer_type_choose(PrintDriver& printer, int command) {
    // The graphic printer is a path beside the text printer types, so it is switched on and stored
    // here; the other commands are translated into a type.
    if (command == item::graphic_printer) {
        printer.graphic().path_set(true);
        printer.settings_store();
    } else {
        printer.printer_type_set(printer_type_of_menu_item(command));
    }
}

void printer_name_show(PrintDriver& printer, int row) {
    const int name = printer.uses_graphic_printer() ? print_msg::graphic_printer
                                                    : printer.printer_type().name_text;
    printer.console().window_message_show(name, row, -2, Colour::selected);
}

std::optional<std::string> user_sequence_choose(PrintDriver& printer) {
    Console& console = printer.console();
    const std::vector<UserSequence> sequences = printer.sequences();
    // An empty list gives the same result as a list left without a choice, so callers treat both
    // alike and keep the name they had.
    if (sequences.empty()) {
        console.message_show(print_msg::no_user_sequences, BoxKind::notice);
        return std::nullopt;
    }
    const WindowScope scope(console.windows());
    // The layout has to be defined before the list below refers to it by number.
    console.windows().window_layout_define(sequence_layout, sequence_window);
    const ListResult result =
        pick_list_run(console, {.layout = sequence_layout,
                                .count = static_cast<int>(sequences.size()),
                                .text = [&](int index) { return sequences[index].name; }});
    return result.chosen() ? std::optional(sequences[result.entry].name) : std::nullopt;
}

}  // namespace kadro
