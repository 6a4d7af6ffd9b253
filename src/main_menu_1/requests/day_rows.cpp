/*
 * Converts an element's time requests into eight small records, one for each weekday and one for
 * the counts, and back again. The daily summary edits these records in place of the requests
 * themselves. Both directions walk through the same parts and weights, so a field is read where it
 * was written.
 */
#include "main_menu_1/requests/day_rows.h"

#include "data_format/text.h"
#include "records/fields/number_text.h"
#include "records/requests/time_requests.h"

#include <algorithm>

namespace kadro::main_menu_1 {
namespace {

// A last character from 'A' on stands for 10 and up, so "B" gives 11. "X" has to be tested first,
// or it would be taken for such a letter. The text must not be empty, because back() reads its
// last character.
int weight_parse(std::string_view text) {
    if (trimmed(text) == "X")
        return absolute_request_weight;
    return text.back() >= 'A' ? text.back() - 'A' + 10 : records::number_parse(text);
}

// Zero counts are passed on as well; skipping them would leave an earlier count standing after the
// user has cleared it.
void counts_take(const DataRecord& row, records::TimeRequests& requests) {
    for (std::size_t weight = 0; weight < day_row::counted_weights.size(); ++weight) {
        for (std::size_t part = 0; part < day_row::parts.size(); ++part) {
            requests.day_part_request_set(day_row::counted_weights[weight], records::no_fixed_day,
                                          row.number(day_row::count(weight, part)),
                                          day_row::parts[part]);
        }
    }
}

}  // namespace

std::vector<DataRecord> menu1_day_rows_put(const records::TimeRequests& requests) {
    std::vector<DataRecord> rows;
    for (int day = 1; const std::string_view code : day_row::day_codes) {
        // The reference holds until the next emplace_back, which may move the records.
        DataRecord& row = rows.emplace_back(code);
        for (std::size_t part = 0; part < day_row::parts.size(); ++part)
            row.set(day_row::weight(part),
                    records::request_weight_text(requests.weight(day, day_row::parts[part])));
        ++day;
    }
    DataRecord& counts = rows.emplace_back(day_row::counts_code);
    for (std::size_t weight = 0; weight < day_row::counted_weights.size(); ++weight) {
        for (std::size_t part = 0; part < day_row::parts.size(); ++part) {
            const int count =
                requests.count(day_row::counted_weights[weight], day_row::parts[part]);
            if (count > 0)
                counts.set_number_blanked(day_row::count(weight, part), count);
        }
    }
    return rows;
}

void menu1_day_rows_take(std::span<const DataRecord> rows, records::TimeRequests& requests) {
    for (const DataRecord& row : rows) {
        if (row.is(day_row::counts_code))
            counts_take(row, requests);
        // A record that is not a day, such as TU or the element's head, is not found and gets day
        // 7 + 1 = 8. That lies beyond the days of a week, so the loop below does nothing for it.
        const auto code = std::ranges::find(day_row::day_codes, row.type());
        const int day = static_cast<int>(code - day_row::day_codes.begin()) + 1;
        for (std::size_t part = 0; day <= requests.days() && part < day_row::parts.size(); ++part) {
            requests.day_part_request_set(weight_parse(row.text(day_row::weight(part))), day, 0,
                                          day_row::parts[part]);
        }
    }
}

}  // namespace kadro::main_menu_1
