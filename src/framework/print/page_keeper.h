// Cuts a stream of lines into pages with headings, a page number and a footer.
#pragma once

#include <array>
#include <optional>

#include "framework/print/print_device.h"
#include "framework/print/print_header.h"

namespace kadro {

inline constexpr int max_heading_lines = 6;
inline constexpr int usual_page_length = 66;

/// A page longer than this never fills: the headings come once.
inline constexpr int longest_page = 990;

/// Where the three digits of a page number begin, in the page's own columns: as a header of 80
/// columns has them, or on lines of 100 columns and more.
inline constexpr int usual_page_number_column = usual_line_width - page_number_width;
inline constexpr int wide_page_number_column = 97;

/// Where a first heading line of the caller's own gets its page number, and what put it there.
struct PageNumberColumn {
    enum class From { nothing, usual_width, wide_width, header };

    From from = From::nothing;
    int column = 0;  ///< 0 while from nothing

    /// Whether a header put it beyond the usual column, short of the wide one, and within lines
    /// of that width. A header's column from 78 on is its own; lines narrower than it would cut
    /// the number off.
    bool is_header_column_within(int width) const {
        return from == From::header && column > usual_page_number_column &&
               column != wide_page_number_column && column + page_number_width - 1 <= width;
    }
};

class PageKeeper {
public:
    std::optional<PrintLine> footer;
    /// For a first heading line that is not the header.
    PageNumberColumn page_number;

    /// Makes the header heading lines 1 and 2, and the only ones.
    void header_set(const PrintHeader& header);
    void headings_clear();
    /// Makes the line the last heading line; a number outside 1 to 6 is ignored.
    void heading_set(int number, const PrintLine& line);

    /// The next line begins a page; `numbering_restart` makes that page 1.
    void page_break_request() { page_due_ = true; }
    void numbering_restart();
    /// Forgets the open page as well.
    void print_restart();

    int lines_used() const { return page_due_ ? 0 : line_count_; }

    void line_print(PrintDevice& device, const PrintLine& line, const LineStyle& style,
                    int page_length);

    /// Ends the page that is open, if one is.
    void page_finish(PrintDevice& device, const LineStyle& style, bool with_form_feed);

private:
    bool page_is_full(const PrintDevice& device, int feeds, int page_length) const;
    void page_begin(PrintDevice& device, const LineStyle& style);
    /// A first heading line of the caller's own, with the page number, as it is printed.
    PrintLine numbered(PrintLine heading) const;
    void feed_and_put(PrintDevice& device, const PrintLine& line, const LineStyle& style);
    void feed(PrintDevice& device, int lines);

    std::optional<PrintHeader> header_;  ///< while heading line 1 has room for a page number
    std::array<std::optional<PrintLine>, max_heading_lines> headings_;
    int heading_count_ = 0;
    int page_number_ = 0;
    int line_count_ = 0;
    bool page_due_ = true;
    bool page_open_ = false;
};

}  // namespace kadro
