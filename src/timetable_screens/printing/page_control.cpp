#include "timetable_screens/printing/page_control.h"

#include <utility>

namespace kadro::timetable_screens {

PageControl::PageControl(PrintDriver& printer, std::string_view title, int width, PageRules rules)
    : printer_(printer), rules_(rules) {
    printer.page_frame_clear();
    std::string other_title = std::exchange(printer.choices().title, std::string(title));
    header_ = printer.header_line_build(width);
    printer.choices().title = std::move(other_title);
}

void PageControl::timetable_page_advance() {
    if (page_due()) {
        on_page_ = 1;
        printer_.print_line_emit(header_.first_line(carriage::new_page, ++page_));
        printer_.print_line_emit(header_.second);
        return;
    }
    ++on_page_;
    for (int line = 0; line < rules_.blank_lines; ++line)
        printer_.print_line_emit({});
    if (rules_.header_per_timetable) {
        printer_.print_line_emit(header_.first_line(carriage::skip_two));
        printer_.print_line_emit(header_.second);
    }
}

}  // namespace kadro::timetable_screens
