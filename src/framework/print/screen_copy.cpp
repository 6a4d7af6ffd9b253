/*
 * Prints the screen's rows as lines of text, with unprintable characters replaced, then ends the
 * page and the job.
 */
#include "framework/print/screen_copy.h"

namespace kadro {
namespace {

std::string screen_row_printable(std::string row) {
    constexpr char arrow_up = 24;
    constexpr char arrow_down = 25;
    for (char& character : row) {
        if (character == arrow_up || character == arrow_down)
            character = ' ';
        else if (static_cast<unsigned char>(character) < 3)
            character = '*';
    }
    return row;
}

}  // namespace

void screen_copy_print(PrintDevice& printer, std::span<const std::string> rows) {
    for (const std::string& row : rows) {
        PrintLine line;
        line.put(1, screen_row_printable(row));
        // Compares addresses, so an earlier row with the same text is not marked.
        if (&row == &rows.back())
            line.put(1, "Win");
        printer.line_feed();
        printer.text_put(line, {.width = max_print_width});
    }
    printer.line_feed();
    printer.line_feed();
    printer.form_feed();
    printer.finish();
}

}  // namespace kadro
