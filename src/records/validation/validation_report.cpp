/*
 * Turns remarks into lines, counts them as errors or warnings, prints them if wanted and shows
 * them in rows 6 to 17, starting again at the top when these are full. The printer is started by
 * the first line and closed by finish, which must therefore come after the last add. Once the user
 * declines to go on, further remarks are dropped uncounted.
 */
#include "records/validation/validation_report.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "records/validation/messages.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

namespace msg = validation_msg;

constexpr int first_row = 6;
constexpr int last_row = 17;

constexpr int about_column = 2;
constexpr int error_mark_column = 9;
constexpr int text_column = 12;

}  // namespace

// Printing::wanted is just the wish; a run without remarks never starts the printer.
ValidationReport::ValidationReport(Workspace& workspace, bool printed)
    : workspace_(workspace), printing_(printed ? Printing::wanted : Printing::off),
      row_(first_row) {}

void ValidationReport::add(const Remarks& remarks, std::string_view about) {
    for (const Remark& remark : remarks) {
        // Tested for each remark, because line_show can set it in the middle of a batch.
        if (abandoned_)
            return;
        ++(remark.is_error ? errors_ : warnings_);
        // Eleven blanks, so that the message added below begins in column 12.
        std::string line(text_column - 1, ' ');
        text_place(line, about_column, about);
        text_place(line, error_mark_column, remark.is_error ? "*" : " ");
        line += workspace_.console().message_line(remark.message, remark.arguments);
        if (!remark.field.empty())
            line = std::string(trimmed_right(line)) + " (" + remark.field + ')';
        // Printed before it is shown, so the paper already has the line when line_show asks
        // whether to go on.
        line_print(line);
        line_show(line);
    }
}

void ValidationReport::line_show(const std::string& line) {
    Console& console = workspace_.console();
    console.field_show(line, row_, 1, console.columns(), Colour::normal, TextFlow::prose);
    // The row below is blanked to set the newest line apart from older ones. After row 17 there is
    // none to blank, and the next line goes to row 6.
    if (++row_ <= last_row) {
        console.field_show("", row_, 1, console.columns());
        return;
    }
    row_ = first_row;
    // With warnings alone no question is asked and the lines simply start again at the top.
    abandoned_ =
        errors_ > 0 && console.message_show(msg::go_on, BoxKind::yes_preset) != Answer::yes;
}

void ValidationReport::line_print(const std::string& line) {
    PrintDriver& printer = workspace_.printer();
    if (printing_ == Printing::wanted) {
        const bool started = print_start(printer, {.heading_text = msg::title});
        // A successful start falls through to the next test, so this first line is printed too. A
        // failed one turns printing off, and later lines don't try again.
        printing_ = started ? Printing::started : Printing::off;
    }
    if (printing_ == Printing::started)
        printer.print_line_emit(PrintLine().put(1, line));
}

void ValidationReport::finish(bool clean_shown) {
    if (printing_ == Printing::started)
        workspace_.printer().print_close();
    if (errors_ + warnings_ > 0 || clean_shown) {
        workspace_.console().message_show(msg::totals, BoxKind::notice,
                                          {.numbers = {errors_, warnings_}});
    }
}

}  // namespace kadro::records
