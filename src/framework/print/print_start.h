// The standard start of a printout: where it goes, how large its pages are, and their headings.
#pragma once

#include <string>
#include <vector>

#include "framework/print/print_driver.h"
#include "framework/text/placeholders.h"

namespace kadro {

/// The widest line that record B3 can ask for.
inline constexpr int widest_list_line = 255;

enum class EmphasisRequest { none, highlight_or_colour, colour_only };

struct PrintStart {
    /// A message whose three lines stand below the header on every page; 0 for none.
    int heading_text = 0;
    MessageArguments arguments;
    /// Three lines that the caller has composed, in place of the message.
    std::vector<std::string> headings;
    /// False when the caller has opened the destination already.
    bool asks_destination = true;
    int widest_line = widest_list_line;
    /// What the attributes of plain lines are to become.
    EmphasisRequest emphasis = EmphasisRequest::none;
};

/// False when the user cancels or the destination cannot be opened; nothing is then printed.
[[nodiscard]] bool print_start(PrintDriver& printer, const PrintStart& request = {});

/// Only takes the settings and the size of the page from the header records, so that
/// `line_width` can be asked outside a print.
void print_size_load(PrintDriver& printer, int widest_line = widest_list_line);

/// Asks where to print and opens that; for the graphic printer, runs its start menu.
[[nodiscard]] bool print_destination_query(PrintDriver& printer,
                                           EmphasisRequest emphasis = EmphasisRequest::none);

/// Asks the user to switch the printer on until it is ready; false when the user gives up.
[[nodiscard]] bool printer_ready_wait(PrintDriver& printer);

}  // namespace kadro
