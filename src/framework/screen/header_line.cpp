/*
 * Gathers and writes the texts at the head and the foot of a screen. The names come from a data
 * file's header records; screen_heading_show clears the screen first, lets header_title_set write
 * row 1, and then adds the footer and the file name. The header line goes to the whole screen
 * whatever window is in use, under a scope that ends with the function.
 */
#include "framework/screen/header_line.h"

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/program/time_of_day.h"

#include <algorithm>

namespace kadro {
namespace {

constexpr int last_row = -1;
// Columns 11 to 66; the file name takes 68 to 79, which leaves 67 free between them.
constexpr Field footer_place{.column = 11, .width = 56};
constexpr Field file_name_place{.column = 68, .width = 12};

}  // namespace

ScreenHeading header_school_name_get(std::span<const DataRecord> header, char program_letter) {
    // A header too short to hold the record gives an empty name.
    const auto text = [header](std::size_t position, Field field) {
        return std::string(position < header.size() ? header[position].text(field) : "");
    };
    const bool is_timetable_module = program_letter == 'U' || program_letter == 'T';
    return {.school = is_timetable_module ? text(school_name::position, school_name::text)
                                          : text(page_header::position, page_header::text),
            .footer = text(page_footer::position, page_footer::text) +
                      text(page_footer::second_position, page_footer::text),
            .file_name = text(file_access::position, file_access::base_name_area)};
}

void header_title_set(Console& console, int title, const std::string& school) {
    const std::string left = std::string(console.identity().version_text) + ' ' +
                             padded(text_until_end(school), school_name::text.width);
    const std::string middle(trimmed(title != 0 ? console.message_line(title) : ""));
    const std::string date = date_today_text(console.platform().clock().now());

    // The school's field gives up its filling before the title or the date would be cut.
    std::string line(trimmed_right(left));
    const auto spare = [&](int used) {
        return console.columns() - used - length_of(middle) - length_of(date);
    };
    // Half of the spare columns go before the title. With 80 columns, a left part of 40 of which
    // 20 are text, a title of 40 and a date of 8, spare is -8 and start 36; spare(36) is still
    // negative, so the title follows the text after one blank, and the date fits from column 73.
    const int start = std::max(length_of(left) + spare(length_of(left)) / 2, length_of(line) + 1);
    line = padded(line, spare(start) > 0 ? start : length_of(line) + 1) + middle + ' ';
    // A date that would run into the title is left out whole.
    if (const int before_date = console.columns() - length_of(date); length_of(line) <= before_date)
        line = padded(line, before_date) + date;

    const WindowScope scope(console.windows(), whole_screen);
    console.field_show(line, 1, 1, console.columns());
}

void screen_heading_show(Console& console, int title, const ScreenHeading& heading) {
    console.screen_clear();
    header_title_set(console, title, heading.school);
    console.field_show(heading.footer, last_row, footer_place.column, footer_place.width,
                       Colour::normal, TextFlow::prose);
    console.field_show(heading.file_name, last_row, file_name_place.column, file_name_place.width);
}

}  // namespace kadro
