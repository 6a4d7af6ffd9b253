/*
 * Gathers the engine's settings from the header records of the store. `settings_records_scan`
 * hands one record to each scan function and then fetches the weight digits separately. The store
 * is not const because two of the scans write a repaired value back, so that later readers of the
 * same record find it too.
 */
#include "engine/model/settings.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "data_format/weights.h"
#include "engine/model/weights.h"
#include "engine/storage/record_store.h"

namespace kadro::engine {
namespace {

// Only '1' means yes; a blank or any other character means no.
bool yes(const DataRecord& record, Field field) {
    return record.character(field) == '1';
}

/// A lunch window cannot begin or end with the first period; such a value means that there is none.
int lunch_period(const DataRecord& week, Field field) {
    // Each end is treated on its own: a window stored as 1 to 6 becomes 0 to 6, and the 0 as first
    // period means no window.
    const int period = week.number(field);
    return period == 1 ? 0 : period;
}

RunMode run_mode_of(char letter) {
    // The cast may yield a value that names no enumerator, which the fixed underlying type `char`
    // allows. The comparison then sorts it out: 'b' gives `until_no_gain`, while a blank or 'X'
    // falls back to `single_series`.
    const auto mode = static_cast<RunMode>(char_upper(letter));
    return mode == RunMode::until_no_gain || mode == RunMode::growing_share
               ? mode
               : RunMode::single_series;
}

void totals_scan(DataRecord& totals, ModelSettings& settings) {
    // Control codes below the blank are cleared. The cast matters where `char` is signed: a
    // character such as 0x84 would otherwise be negative and be wiped as well.
    if (static_cast<unsigned char>(totals.character(school_totals::printer_letter)) < ' ')
        totals.clear(school_totals::printer_letter);
    settings.stated_periods = totals.number(school_totals::week_periods);
    settings.language_letter = totals.character(school_totals::language_letter);
    settings.run_mode = run_mode_of(totals.character(school_totals::optimisation_type));
}

void week_scan(DataRecord& week, ModelSettings& settings) {
    // The repair must come before the number is read below. '0' is a digit and stays, so a school
    // may call its first period 0. The time grid takes its period labels from the same field, so
    // settings and labels agree once it is mended.
    if (!is_digit(week.character(week_settings::first_period_number)))
        week.set(week_settings::first_period_number, '1');
    settings.first_period_number = week.number(week_settings::first_period_number);
    settings.first_lunch_period = lunch_period(week, week_settings::first_lunch_period);
    settings.last_lunch_period = lunch_period(week, week_settings::last_lunch_period);
    settings.classes_at_lunch = week.number(week_settings::classes_at_lunch);
    settings.print_line_width = week.number(week_settings::print_line_width);
    settings.travel_in_breaks = yes(week, week_settings::travel_in_breaks);
}

// Takes its record as const: unlike the two scans above, it mends nothing and passes the numbers
// on as they are stored.
void optimisation_scan(const DataRecord& record, ModelSettings& settings) {
    namespace column = optimisation_settings;
    settings.intensity = record.number(column::intensity);
    settings.stop_percentage = record.number(column::stop_percentage);
    settings.print_messages = yes(record, column::print_errors);
    settings.check_room_capacities = yes(record, column::room_capacities);
    settings.fix_previous = yes(record, column::fix_previous);
    settings.harden_day_requests = yes(record, column::harden_day_requests);
    settings.avoid_more_free_days = yes(record, column::avoid_more_free_days);
}

}  // namespace

ModelSettings settings_records_scan(RecordStore& store) {
    ModelSettings settings;
    settings.start_letter = static_cast<StartLetter>(
        store.header(module_request::code).character(module_request::start_letter));
    totals_scan(store.header(school_totals::code), settings);
    week_scan(store.header(week_settings::code), settings);
    optimisation_scan(store.header(optimisation_settings::code), settings);
    // These digits come through `weight_digit`, which finds its record in the store by itself; the
    // last one is used as a period limit rather than as a weight.
    settings.similarity_digit = weight_digit(store, weight_field::similarity);
    settings.double_errors_digit = weight_digit(store, weight_field::double_period_errors);
    settings.class_lunch_digit = weight_digit(store, weight_field::class_lunch_break);
    settings.teacher_lunch_digit = weight_digit(store, weight_field::teacher_lunch_break);
    settings.last_morning_period_limit =
        weight_digit(store, weight_field::last_morning_period_limit);
    settings.trace = store.header(trace_settings::code);
    return settings;
}

}  // namespace kadro::engine
