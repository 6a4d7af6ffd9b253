// What the header records of the data file tell the engine.
#pragma once

#include "data_format/data_record.h"
#include "data_format/header_records.h"

namespace kadro::engine {

enum class RunMode : char { single_series = 'A', until_no_gain = 'B', growing_share = 'C' };

/// Read at every load. What a series of runs changes between its runs, it changes in the store.
struct ModelSettings {
    StartLetter start_letter = StartLetter::none;

    // The school.
    int stated_periods = 0;       ///< a week, as record B1 has it; the time grid holds
    int first_period_number = 1;  ///< what the first period of a day is called
    int first_lunch_period = 0;   ///< 0 = the school has no lunch window
    int last_lunch_period = 0;
    int classes_at_lunch = 0;  ///< at most; 0 = no limit
    int print_line_width = 0;
    bool travel_in_breaks = false;

    // The optimisation.
    int intensity = 0;        ///< 0 to 9
    int stop_percentage = 0;  ///< 0 = all lessons
    RunMode run_mode = RunMode::single_series;
    int similarity_digit = 0;
    int double_errors_digit = 0;
    int class_lunch_digit = 0;
    int teacher_lunch_digit = 0;
    int last_morning_period_limit = 0;
    bool print_messages = false;
    bool check_room_capacities = false;
    bool fix_previous = false;  ///< a run starts from the stored timetable
    bool harden_day_requests = false;
    bool avoid_more_free_days = false;

    char language_letter = ' ';

    DataRecord trace;  ///< record B9

    bool optimising() const { return start_letter == StartLetter::optimise; }
};

class RecordStore;

/// Reads the settings, and mends a printer letter or first period number that is none.
ModelSettings settings_records_scan(RecordStore& store);

}  // namespace kadro::engine
