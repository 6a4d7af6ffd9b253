/*
 * Splits the lines given to line_print into pages, with headings at the top and a footer, if set,
 * at the end. When a line needs a new page, page_finish closes the open one and page_begin starts
 * the next under a number one higher. page_open_ tells that a page is waiting to be finished,
 * page_due_ that the next line must begin one. After the last line the caller has to call
 * page_finish, or the footer is not printed.
 */
#include "framework/print/page_keeper.h"

#include "data_format/text.h"

namespace kadro {
namespace {

constexpr int lines_kept_for_footer = 2;
constexpr int feeds_after_headings = 2;

}  // namespace

void PageKeeper::headings_clear() {
    headings_.fill(std::nullopt);
    heading_count_ = 0;
    header_.reset();
}

void PageKeeper::header_set(const PrintHeader& header) {
    headings_clear();
    heading_set(1, header.first);
    heading_set(2, header.second);
    header_ = header;
    page_number = {PageNumberColumn::From::header, header.page_number_column()};
}

void PageKeeper::heading_set(int number, const PrintLine& line) {
    if (number < 1 || number > max_heading_lines)
        return;
    headings_[number - 1] = line.text.empty() ? std::nullopt : std::optional(line);
    heading_count_ = number;
    if (number == 1)
        header_.reset();
}

void PageKeeper::print_restart() {
    numbering_restart();
    page_open_ = false;
}

void PageKeeper::numbering_restart() {
    // page_begin counts up before it prints, so 0 makes the next page number 1.
    page_number_ = 0;
    page_due_ = true;
}

void PageKeeper::line_print(PrintDevice& device, const PrintLine& line, const LineStyle& style,
                            int page_length) {
    if (page_due_ || line.carriage() == carriage::new_page ||
        page_is_full(device, line_feeds_of(line.carriage()), page_length)) {
        page_finish(device, style, true);
        page_begin(device, style);
        // page_begin has already moved to the place of this line, so the line's own feeds are left
        // out.
        device.text_put(line, style);
    } else {
        feed_and_put(device, line, style);
    }
}

// An overprinting line has no feeds and so never fills a page. With a length of 66 the page is
// full once line_count_ reaches 64, or earlier if the device lacks room for the line and the
// footer.
bool PageKeeper::page_is_full(const PrintDevice& device, int feeds, int page_length) const {
    return feeds > 0 && page_length <= longest_page &&
           (line_count_ + lines_kept_for_footer >= page_length ||
            !device.has_room(feeds + (footer ? line_feeds_of(footer->carriage()) : 0)));
}

void PageKeeper::page_finish(PrintDevice& device, const LineStyle& style, bool with_form_feed) {
    if (!page_open_)
        return;
    if (footer)
        feed_and_put(device, *footer, style);
    device.line_feed();
    if (with_form_feed)
        device.form_feed();
    page_open_ = false;
    page_due_ = true;
}

void PageKeeper::page_begin(PrintDevice& device, const LineStyle& style) {
    page_open_ = true;
    page_due_ = false;
    line_count_ = 0;
    ++page_number_;
    if (heading_count_ == 0)
        return;

    if (header_)
        device.text_put(header_->first_line(carriage::next_line, page_number_), style);
    else if (headings_.front())
        device.text_put(numbered(*headings_.front()), style);
    for (int index = 1; index < heading_count_; ++index)
        if (headings_[index])
            feed_and_put(device, *headings_[index], style);
    feed(device, feeds_after_headings);
}

// Works on a copy, so the stored heading stays free of the numbers of earlier pages.
PrintLine PageKeeper::numbered(PrintLine heading) const {
    if (page_number.from != PageNumberColumn::From::nothing)
        heading.put(page_number.column, decimal_format_blanked(page_number_, page_number_width));
    return heading.carriage_set(carriage::next_line);
}

void PageKeeper::feed_and_put(PrintDevice& device, const PrintLine& line, const LineStyle& style) {
    feed(device, line_feeds_of(line.carriage()));
    device.text_put(line, style);
}

void PageKeeper::feed(PrintDevice& device, int lines) {
    for (; lines > 0; --lines, ++line_count_)
        device.line_feed();
}

}  // namespace kadro
