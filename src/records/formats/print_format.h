// The timetable print formats and period times that a school starts with.
#pragma once

#include <vector>

#include "data_format/data_record.h"
#include "data_format/print_format.h"

namespace kadro::records {

/// The record of a period's times, with the times blank.
DataRecord period_times_record(int period);

/// A new file: the 24 period records and nine class timetable formats.
std::vector<DataRecord> print_formats_default_create();

}  // namespace kadro::records
