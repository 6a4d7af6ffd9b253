/*
 * Deals the lines of a print out to pages, with a header of two lines at the top of each.
 * `timetable_page_advance` comes before a timetable and either begins a page or leaves space below
 * the previous one; `line_print` then takes the lines and breaks the page when one does not fit.
 * `room_reserve` has to be called before `timetable_page_advance`, since it only resets the count
 * by which that method decides.
 */
#include "timetable_screens/printing/page_control.h"

#include <algorithm>
#include <utility>

namespace kadro::timetable_screens {
namespace {

/// The driver begins a page of its own rather than print on these.
constexpr int unused_last_lines = 2;
constexpr int repeated_header_lines = 4;

}  // namespace

PageControl::PageControl(PrintDriver& printer, std::string_view title, int width, PageRules rules)
    : printer_(printer), rules_(rules) {
    printer.page_frame_clear();
    // The driver builds its header line from its own title, so the new one stands there just for
    // that call and the former is put back afterwards.
    std::string other_title = std::exchange(printer.choices().title, std::string(title));
    header_ = printer.header_line_build(width);
    printer.choices().title = std::move(other_title);
}

void PageControl::timetable_page_advance() {
    if (page_due()) {
        on_page_ = 1;
        return page_begin();
    }
    ++on_page_;
    for (int line = 0; line < rules_.blank_lines && has_room(1); ++line)
        line_print({});
    if (rules_.header_per_timetable && has_room(repeated_header_lines)) {
        line_print(header_.first_line(carriage::skip_two));
        line_print(header_.second);
    }
}

void PageControl::room_reserve(int lines) {
    // With 2 blank lines and a repeated header, a timetable of 10 lines needs room for 10 + 2 + 4
    // = 16.
    if (!has_room(lines + std::max(rules_.blank_lines, 0) +
                  (rules_.header_per_timetable ? repeated_header_lines : 0)))
        page_break_request();
}

void PageControl::line_print(PrintLine line) {
    if (!has_room(line_feeds_of(line.carriage())))
        page_begin();
    bands_ += line.kind == LineKind::band ? 1 : 0;
    printer_.print_line_emit(std::move(line));
}

bool PageControl::has_room(int lines) const {
    int left = printer_.lines_left() - unused_last_lines;
    if (printer_.uses_graphic_printer()) {
        const PageMetrics& metrics = printer_.graphic().metrics();
        const int extra_height = bands_ * (metrics.band_height - metrics.line_height);
        // Rounded up to whole lines: 3 bands, each 4 units higher than a line of 10, cost (12 + 9)
        // / 10 = 2 lines.
        left -= (extra_height + metrics.line_height - 1) / metrics.line_height;
    }
    // A page length above `longest_page` counts as endless, so no break is ever due.
    return lines <= left || printer_.page_length() > longest_page;
}

void PageControl::page_begin() {
    bands_ = 0;
    printer_.print_line_emit(header_.first_line(carriage::new_page, ++page_));
    printer_.print_line_emit(header_.second);
}

}  // namespace kadro::timetable_screens
