// The 40 header records of a data file: their defaults, and what is derived from and for them.
#pragma once

#include "data_format/header_records.h"

#include <string_view>
#include <vector>

namespace kadro::records {

class RecordTable;
class WeekGrid;

enum class Country { other, austria, ireland };

/// What the screens need of the header records at every turn.
struct SchoolSettings {
    int days = 0;
    int periods_per_day = 0;
    int first_period_number = 1;  ///< What the user calls period 1.
    int afternoon_periods = 0;
    bool school_days_only = false;  ///< The three rules for valuing a teacher's load.
    bool without_subject_factor = false;
    bool annual_periods = false;
    Country country = Country::other;

    int period_shown(int stored) const { return stored + first_period_number - 1; }
    int period_stored(int shown) const { return shown - first_period_number + 1; }
};

/// The records with all 40 header records in front, each in its place: the file's own where it
/// has them, the defaults for the rest. No records at all give a new data set.
std::vector<DataRecord> header_block_complete(const std::vector<DataRecord>& records,
                                              std::string_view version_text);

/// Writes into the header block what follows from the rest: the numbers of elements, the periods
/// of the week, the longest afternoon, and two defaults of B5.
void header_counts_store(RecordTable& data, const WeekGrid& week);

SchoolSettings school_settings_read(const RecordTable& data);
Country country_variant_read(const RecordTable& data);

/// Sets a field as bookkeeping of the program, which does not count as a change of the data.
void header_stamp(RecordTable& data, int position, Field field, std::string_view text);
void header_stamp(RecordTable& data, int position, Field field, char character);

}  // namespace kadro::records
