/*
 * Carries the page set-up, the header texts and the footer between the header records of the data
 * file and the structures that printing works with. Loading reads the fields afresh on each call.
 * Storing passes through one comparison with the record already there, so that unchanged records
 * are not written again.
 */
#include "framework/print/print_settings.h"

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/program/time_of_day.h"

namespace kadro {
namespace {

PageSetupRecords page_setup_records(const HeaderAccess& headers) {
    return {.page = headers.header_record(page_settings::position),
            .font = headers.header_record(printer_font::position),
            .layout = headers.header_record(lesson_table_layout::position)};
}

void record_store(HeaderAccess& headers, int position, const DataRecord& record) {
    if (record != headers.header_record(position))
        headers.header_record_store(position, record);
}

// Returns a string of its own, so the text does not depend on how long the record lives.
std::string field_text(const HeaderAccess& headers, int position, Field field) {
    return std::string(headers.header_record(position).text(field));
}

}  // namespace

PageSetup page_setup_load(const HeaderAccess& headers) {
    return page_setup_read(page_setup_records(headers));
}

void page_setup_store(HeaderAccess& headers, const PageSetup& setup) {
    PageSetupRecords records = page_setup_records(headers);
    // Compares what the records mean, not their characters: records that read as the same set-up
    // are left as they are, even if they would be written differently.
    if (page_setup_read(records) == setup)
        return;
    // The set-up is written over the records as loaded. Each of the three is then compared by
    // itself, so a change of font alone need not store the other two.
    page_setup_write(setup, records);
    record_store(headers, page_settings::position, records.page);
    record_store(headers, printer_font::position, records.font);
    record_store(headers, lesson_table_layout::position, records.layout);
}

void header_field_store(HeaderAccess& headers, int position, Field field, std::string_view text) {
    record_store(headers, position, headers.header_record(position).set(field, text));
}

HeaderParts header_parts_load(Console& console, const HeaderAccess& headers,
                              std::string_view title) {
    // Date and time come from a single reading of the clock, so they cannot fall on different
    // sides of midnight.
    const DateTime now = console.platform().clock().now();
    HeaderParts parts{
        .version = std::string(console.identity().version_text),
        .header = {field_text(headers, page_header::position, page_header::text),
                   field_text(headers, page_header::second_position, page_header::text)},
        .title = std::string(title.substr(0, print_title_width)),
        .date = date_today_text(now),
        .time = time_now_text(now)};
    // In other modules the school stays empty, and the header then gives it no room.
    if (const bool timetable_module = console.identity().program_letter == 'U'; timetable_module) {
        // As the file holds them: three characters, blanks included.
        parts.version += field_text(headers, module_request::position, module_request::counter);
        parts.school = {field_text(headers, school_name::position, school_name::text),
                        field_text(headers, school_name::second_position, school_name::text)};
    }
    return parts;
}

std::string footer_load(const HeaderAccess& headers) {
    // The two footer texts follow each other directly; a blank is added only before the file name.
    return carriage::next_line + field_text(headers, page_footer::position, page_footer::text) +
           field_text(headers, page_footer::second_position, page_footer::text) + ' ' +
           field_text(headers, file_access::position, file_access::base_name);
}

}  // namespace kadro
