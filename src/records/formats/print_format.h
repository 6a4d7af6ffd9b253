// The timetable print formats and period times that a school starts with.
#pragma once

#include <vector>

#include "data_format/data_record.h"
#include "data_format/print_format.h"

namespace kadro::records {

/// The record of a period's times, with the times blank.
DataRecord period_times_record(int period);

/// The school's week, as the default formats print it whole.
struct DefaultWeek {
    int days = 5;
    int periods_per_day = 6;  ///< of the longest day
    int first_period_number = 1;
};

/// A new file: the 24 period records and nine class timetable formats of the whole week.
std::vector<DataRecord> print_formats_default_create(const DefaultWeek& week);

}  // namespace kadro::records
