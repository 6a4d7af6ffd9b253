/*
 * Fills the model in stages that build on each other: record store, settings, calendar, periods,
 * weights, then elements, lessons and grids, and last the checks and links across them. All stages
 * share the one `Model` and pass results only through it. A missing header block or an empty week
 * ends the build early, while data errors let it run to the end. The full load then lays the
 * stored timetable over the result.
 */
#include "engine/load/timetable_load.h"

#include "engine/grid/class_groups.h"
#include "engine/grid/grids.h"
#include "engine/grid/lunch.h"
#include "engine/load/element_build.h"
#include "engine/load/item_links.h"
#include "engine/load/lesson_build.h"
#include "engine/load/lesson_finish.h"
#include "engine/load/lesson_validity.h"
#include "engine/load/messages.h"
#include "engine/load/stored_timetable.h"
#include "engine/load/time_requests_read.h"
#include "engine/model/model.h"

#include <utility>

namespace kadro::engine {
namespace {

void calendar_load(Model& model) {
    model.calendar = SchoolCalendar(model.store.records());
    // Wrong dates only raise a notice; the load goes on with the calendar as built.
    if (model.calendar.dates_wrong())
        model.notice_show({msg::school_year_dates_wrong}, {});
    const DataRecord& year = model.store.header(school_year::code);
    model.weeks.chosen_day = year.number(school_year::selected_day);
    model.weeks.chosen_first = year.number(school_year::selected_first);
    model.weeks.chosen_last = year.number(school_year::selected_last);
    model.weeks.selected = {model.calendar.whole_year()};
}

void periods_load(Model& model) {
    model.periods = time_grid_build(model.store);
    day_labels_load(model);
    // The grid that was built stays in force; a differing stated number only gives a warning.
    if (model.periods.size() != model.settings.stated_periods)
        model.warn(msg::week_periods_wrong, {});
}

void weights_load(Model& model) {
    model.weights = weights_init(model.store);
    if (trace_settings::weights_listed.set_in(model.settings.trace))
        for (const std::string& line : weights_trace_list(model.weights))
            model.host.print_line_send(model, line);
}

void records_build(Model& model) {
    elements_build(model);
    lessons_build(model);
    // The grids come before the requests, because reading these blocks the cells of forbidden
    // periods.
    grids_init(model);
    time_requests_read(model);
    lessons_finish(model);
}

}  // namespace

LoadError model_build(Model& model, std::vector<DataRecord> records,
                      std::optional<StartLetter> start_letter) {
    model.store = RecordStore(std::move(records));
    if (!model.store.has_header_block())
        return LoadError::no_model;
    model.settings = settings_records_scan(model.store);
    // Must follow the scan, which replaces the settings as a whole. Without an argument the
    // scanned letter stays.
    model.settings.start_letter = start_letter.value_or(model.settings.start_letter);
    model.host.title_show(model, msg::building_tables);

    calendar_load(model);
    periods_load(model);
    // Leaves before weights and records, so the model stays partly filled.
    if (model.periods.size() == 0)
        return LoadError::no_model;
    weights_load(model);
    records_build(model);
    lesson_weeks_check(model);
    class_groups_build(model);
    model_links_complete(model);
    // Tested last, so that errors noted by any earlier stage count.
    return model.data_errors ? LoadError::master_data : LoadError::none;
}

LoadError timetable_load(Model& model, std::vector<DataRecord> records,
                         std::optional<StartLetter> start_letter) {
    const LoadError error = model_build(model, std::move(records), start_letter);
    // `master_data` passes too: that model is complete enough to take its stored placements.
    if (error != LoadError::no_model) {
        stored_timetable_restore(model);
        lunch_load_update(model);
    }
    return error;
}

void day_labels_load(Model& model) {
    for (PeriodEntry& period : model.periods)
        period.day_label = model.host.day_label(period.day);
}

}  // namespace kadro::engine
