// Deals timetables out to pages, each of which begins with the school's header.
#pragma once

#include "framework/print/print_driver.h"

namespace kadro::timetable_screens {

struct PageRules {
    int timetables_per_page = 1;
    int blank_lines = 0;  ///< between the timetables of a page
    bool header_per_timetable = false;
};

/// Its pages are counted from 1.
class PageControl {
public:
    /// The driver's own headings and footer are switched off.
    PageControl(PrintDriver& printer, std::string_view title, int width, PageRules rules = {});

    /// Whether the next timetable begins a page.
    bool page_due() const { return on_page_ == 0 || on_page_ >= rules_.timetables_per_page; }
    void page_break_request() { on_page_ = 0; }

    /// Before each timetable: the header of a new page, or the space to the timetable above.
    void timetable_page_advance();
    /// A timetable of that many lines begins a page, where it would otherwise be cut in two.
    void room_reserve(int lines);

    /// What a page has no room for goes on below the header of the next.
    void line_print(PrintLine line);
    bool has_room(int lines) const;
    /// Begins a page in the middle of a timetable.
    void page_begin();

private:
    PrintDriver& printer_;
    PageRules rules_;
    PrintHeader header_;
    int page_ = 0;
    int on_page_ = 0;
    int bands_ = 0;  ///< on this page
};

}  // namespace kadro::timetable_screens
