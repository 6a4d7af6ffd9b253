/*
 * Lets the user edit the optimiser's weights screen by screen and print them all.
 * menu1_weighting_edit finds the first screen by its command and then loops: screen_run draws a
 * screen and runs its form, and the key that ends the form decides whether to page, print or
 * leave. The form and the printout use the same tables and the same label arguments, so both show
 * the same wording.
 */
#include "main_menu_1/settings/weighting.h"

#include "data_format/weights.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "main_menu_1/settings/weight_screens.h"
#include "records/entry/key_bars.h"
#include "records/entry/record_form.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::main_menu_1 {
namespace {

using records::Workspace;

namespace msg {
constexpr int key_bar = 3506;
constexpr int print_title = 3616;
constexpr int paging_hint = 3621;
}  // namespace msg

// A constant, because its key also serves as a case label in the loop below.
constexpr KeyFunction print_function{Key::f8, 3622, 4622};
constexpr int title_row = 2;
constexpr int hint_row = 17;
constexpr int label_column = 4;

// The boundary is stored in a header record in the program's numbering; position picks the record
// and field the place within it.
int boundary_shown(const Workspace& workspace) {
    const auto [position, field] = weight_field::main_subject_boundary;
    return workspace.settings().period_shown(workspace.data()[position].number(field));
}

/// The rules for main subjects name the periods between which they hold.
MessageArguments label_arguments(const Workspace& workspace) {
    // Handed to every label on the form and on paper.
    return {.numbers = {boundary_shown(workspace), workspace.settings().first_period_number}};
}

// Prints all the screens, not just the one from which it was called.
void menu1_weighting_print(Workspace& workspace) {
    Console& console = workspace.console();
    PrintDriver& printer = workspace.printer();
    if (!print_start(printer, {.heading_text = msg::print_title}))
        return;
    char control = carriage::next_line;
    for (const WeightScreen& screen : weight_screens()) {
        printer.print_line_emit(
            PrintLine().carriage_set(control).put(1, console.message_line(screen.title)));
        printer.print_line_emit(PrintLine());
        for (const records::FieldDescriptor& field : screen.fields) {
            // The boundary goes through the school's numbering, as on the form. The other values
            // are printed as the text that stands in their header record.
            const std::string digit(
                field.check == records::CheckCode::period
                    ? std::to_string(boundary_shown(workspace))
                    : workspace.data()[header_position(field.record)].text(field.place));
            printer.print_line_emit(PrintLine().put(1, digit).put(
                label_column, console.message_line(field.label, label_arguments(workspace))));
        }
        // From the second screen on, the title is set off from the rules above it.
        control = carriage::skip_one;
    }
    printer.print_close();
}

// Draws title, key bar and hint before the form takes over, and returns the key that ended the
// form.
Key screen_run(Workspace& workspace, const WeightScreen& screen) {
    Console& console = workspace.console();
    workspace.screen_heading_show(screen.title);
    console.key_bar().function_key_bar_show({msg::key_bar}, records::help_key_functions());
    console.key_bar().function_set(print_function);
    console.window_text_show(console.message_line(msg::print_title) + ": " +
                                 console.message_line(screen.title),
                             title_row, 2, Colour::highlight, TextFlow::prose);
    console.window_message_show(msg::paging_hint, hint_row, 2);
    // The labels are given as a function and not as fixed values, because the boundary they quote
    // can be changed on the form itself.
    const records::FormOptions options{
        .pages = true, .hooks = {.label_arguments = [&] { return label_arguments(workspace); }}};
    return records::RecordForm(workspace, menu1_weighting_fields_select(screen), options)
        .record_form_run();
}

}  // namespace

int menu1_weighting_edit(Workspace& workspace, int command) {
    records::menu_bar_offer(workspace.console(), records::main_menu_bar,
                            {Key::f2, print_function.key});
    const std::span screens = weight_screens();
    // An unknown command gives an index equal to the number of screens, which the remainder below
    // turns into the first screen.
    auto index = static_cast<std::size_t>(
        std::ranges::find(screens, command, &WeightScreen::command) - screens.begin());
    for (;;) {
        const WeightScreen& screen = screens[index % screens.size()];
        switch (screen_run(workspace, screen)) {
        case Key::page_down: ++index; break;
        // Adding 5 with six screens is one step back under the remainder, and it keeps the
        // unsigned index from going below zero: from 0 it leads to 5, the last screen.
        case Key::page_up: index += screens.size() - 1; break;
        case print_function.key: menu1_weighting_print(workspace); break;
        // Returns the command of the screen on show, which after paging may differ from the one
        // passed in.
        case Key::escape: return screen.command;
        default: break;
        }
    }
}

}  // namespace kadro::main_menu_1
