/*
 * Completes the header records at the front of a data file, reads the school's settings from them
 * and writes derived values back. header_block_complete gives each header record its fixed
 * position, and the other functions rely on that, because they address records by position alone.
 * Writing follows one pattern: copy the record, change the copy and hand it to record_store.
 */
#include "records/header/header_block.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "data_format/weights.h"
#include "records/header/week_grid.h"
#include "records/table/record_table.h"

#include <algorithm>
#include <array>

namespace kadro::records {
namespace {

/// Header records are looked for this far into a file.
constexpr std::size_t header_search_limit = 100;

// Each line is placed by its first two characters, which must be one of header_codes, since the
// position found is used as an index unchecked. Codes without a line here start as a record of the
// bare code.
constexpr std::array<std::string_view, 7> default_lines{
    "A5HH:FFFFF/LLLLL/UUUU/RRRRR, ",
    "A6HH:FFFFF/KKKKK/UUUU/RRRRR, ",
    "A7HH:FFFFF/LLLLL/KKKKK/UUUU, ",
    "B1036",
    "B3060600 33333",
    "B42222222222222222222  2222222",
    "B511  3",
};

constexpr char default_main_subject_boundary = '4';

using school_totals::counted_kinds;

std::vector<DataRecord> default_block(std::string_view version_text) {
    std::vector<DataRecord> block;
    // header_codes strings the two-character codes together, hence the steps of 2. Its order
    // becomes the order of the block.
    for (std::size_t at = 0; at < header_codes.size(); at += 2)
        block.emplace_back(header_codes.substr(at, 2));
    for (const std::string_view line : default_lines)
        block[static_cast<std::size_t>(header_position(line.substr(0, 2)))] = DataRecord(line);
    block[file_identity::position].set(file_identity::version_text, version_text);
    return block;
}

void optimisation_defaults_store(RecordTable& data) {
    DataRecord settings = data[optimisation_settings::position];
    // A percentage that reads as 0 is turned into blanks, whereas the boundary below is filled
    // when blank and otherwise kept.
    if (settings.number(optimisation_settings::stop_percentage) == 0)
        settings.clear(optimisation_settings::stop_percentage);
    if (const Field boundary = weight_field::main_subject_boundary.field;
        settings.is_blank(boundary))
        settings.set(boundary, default_main_subject_boundary);
    data.record_store(settings, optimisation_settings::position);
}

}  // namespace

std::vector<DataRecord> header_block_complete(const std::vector<DataRecord>& records,
                                              std::string_view version_text) {
    std::vector<DataRecord> complete = default_block(version_text);
    complete.reserve(complete.size() + records.size());
    for (std::size_t at = 0; at < records.size(); ++at) {
        // Behind the first 100 records a header code is not looked for, and the record is appended
        // like the others. Within them, the later of two records with the same code wins. Appended
        // records keep their order.
        const int position = at < header_search_limit ? header_position(records[at].type()) : -1;
        if (position >= 0)
            complete[static_cast<std::size_t>(position)] = records[at];
        else
            complete.push_back(records[at]);
    }
    return complete;
}

// `week` must match the data, for its totals are stored as they are.
void header_counts_store(RecordTable& data, const WeekGrid& week) {
    DataRecord totals = data[school_totals::position];
    for (const auto& [kind, field] : counted_kinds)
        totals.set_number_blanked(field, data.record_type_count(kind));
    totals.set(school_totals::week_periods, std::to_string(week.week_periods_count()));
    data.record_store(totals, school_totals::position);

    // week_grid_load reads this field to divide days that have no bounds of their own, so the
    // value stored here shapes the next grid.
    header_stamp(data, week_settings::position, week_settings::afternoon_periods,
                 std::to_string(week.longest_afternoon()));
    optimisation_defaults_store(data);
}

SchoolSettings school_settings_read(const RecordTable& data) {
    const DataRecord& week = data[week_settings::position];
    const DataRecord& load = data[load_settings::position];
    return {
        .days = std::min(week.number(week_settings::days_digit), max_week_days),
        .periods_per_day = std::min(week.number(week_settings::periods_per_day), max_day_periods),
        .first_period_number = week.is_blank(week_settings::first_period_number)
                                   ? 1
                                   : week.number(week_settings::first_period_number),
        .afternoon_periods = week.number(week_settings::afternoon_periods),
        .school_days_only = load.character(load_settings::school_days_only) == '1',
        .without_subject_factor = load.character(load_settings::without_subject_factor) == '1',
        .annual_periods = load.character(load_settings::annual_periods) == '1',
        .country = country_variant_read(data),
    };
}

Country country_variant_read(const RecordTable& data) {
    // The symbol keeps its trailing blanks, so Austria is an A with two blanks behind it. Small
    // letters count as well.
    const std::string symbol = text_upper(data[country::position].text(country::symbol));
    if (symbol == "A  ")
        return Country::austria;
    return symbol == "IRL" ? Country::ireland : Country::other;
}

void header_stamp(RecordTable& data, int position, Field field, std::string_view text) {
    // The copy leaves the table's record untouched until record_store receives the new one.
    data.record_store(DataRecord(data[position]).set(field, text), position);
}

void header_stamp(RecordTable& data, int position, Field field, char character) {
    header_stamp(data, position, field, std::string_view(&character, 1));
}

}  // namespace kadro::records
