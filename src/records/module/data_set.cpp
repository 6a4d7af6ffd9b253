/*
 * Opens, creates and saves data sets and keeps their header records in step with the week grid and
 * the school year. Opening and reading both turn to `data_set_create` when the user wants a new
 * file. The week grid is edited apart from the record table, so creating and saving first build
 * its record from it. The remaining functions set and check the dates of the school year and put
 * the texts of lessons in order.
 */
#include "records/module/data_set.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/calendar/school_calendar.h"
#include "framework/console.h"
#include "records/files/access_key.h"
#include "records/module/home_screen.h"
#include "records/week/week_grid_editor.h"
#include "records/week/week_records.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::records {
namespace {

using Outcome = OpenedFile::Outcome;

constexpr int august = 8;
constexpr std::string_view default_first_day = "0901";
constexpr std::string_view default_last_day = "0830";

/// yymmdd as a number that sorts: 80 to 99 are years of the last century.
int sortable_date(std::string_view date) {
    // Years below 80 get 100 added, so that 000830 becomes 1000830 and sorts behind 990901.
    const int year = decimal_parse(date.substr(0, 2));
    return (year < 80 ? year + 100 : year) * 10'000 + decimal_parse(date.substr(2, 4));
}

/// A window that settles on its size interrupts the screen, but the user has not left it.
void first_week_edit(Workspace& workspace) {
    CommandQueue& commands = workspace.console().commands();
    const int running = commands.pending;
    // `waiting` is cleared before each round, so that only a new interruption counts. The editor
    // starts again if the waiting command is the one already running; a different command means
    // that the user went elsewhere, and ends the loop.
    do {
        commands.waiting = false;
        week_grid_edit(workspace);
    } while (commands.waiting && commands.pending == running);
}

}  // namespace

OpenedFile data_set_first_open(Workspace& workspace) {
    const OpenedFile opened = data_file_open(workspace);
    if (opened.outcome == Outcome::cancelled)
        workspace.console().program_end(ModuleCode::end_unsaved);
    if (opened.outcome == Outcome::create)
        data_set_create(workspace, opened.file);
    return opened;
}

OpenedFile data_set_read(Workspace& workspace, int home_title) {
    const OpenedFile opened = data_file_choose(workspace);
    // A created data set is normalised by `data_set_create` itself. After `cancelled` neither
    // branch runs, and the open data stay untouched.
    if (opened.outcome == Outcome::create)
        data_set_create(workspace, opened.file);
    if (opened.outcome == Outcome::loaded) {
        home_screen_show(workspace, home_title);
        access_key_check(workspace);
        workspace.header_records_normalise(Normalise::afresh);
    }
    return opened;
}

void data_set_create(Workspace& workspace, const Path& file) {
    // The empty data set must be opened first, since all later steps write into it. The grid's
    // record is built only after the user has described the week, or it would not hold that week.
    workspace.data_set_open({});
    new_file_stamp(workspace);
    data_file_name_store(workspace, file);
    first_week_edit(workspace);
    week_grid_record_build(workspace.data(), workspace.week_grid());
    school_year_default_set(workspace);
    workspace.header_records_normalise(Normalise::afresh);
    workspace.data().changed_set(true);
    // The file becomes the source only once it has been written. If writing fails, the new data
    // set stays open in memory under its old source name.
    if (data_file_write(workspace, file) && !workspace.view_only())
        workspace.file_names().source = file;
}

bool data_set_save(Workspace& workspace, SaveMode mode) {
    week_grid_record_build(workspace.data(), workspace.week_grid());
    return data_file_save(workspace, mode);
}

void school_year_default_set(Workspace& workspace) {
    RecordTable& data = workspace.data();
    // A first day that is already filled in is kept, and the last day with it.
    if (data[school_year::position].character(school_year::first_day) != ' ')
        return;
    const DateTime now = workspace.console().platform().clock().now();
    // School years are counted from August: March 2025 belongs to the year that began in 2024,
    // while August 2025 already gets the one that begins in 2025.
    const int first_year = now.month >= august ? now.year : now.year - 1;
    header_stamp(data, school_year::position, school_year::first_day,
                 decimal_format(first_year, 2).append(default_first_day));
    header_stamp(data, school_year::position, school_year::last_day,
                 decimal_format(first_year + 1, 2).append(default_last_day));
    workspace.day_sets_setup();
}

bool school_year_valid(const RecordTable& data) {
    // Equal dates are refused too. The calendar is built only if the dates are in order.
    const DataRecord& year = data[school_year::position];
    // The calendar of every module is built from these dates, and calls a year wrong that is
    // longer than a year: the form must not let such dates through either.
    return sortable_date(year.text(school_year::first_day)) <
               sortable_date(year.text(school_year::last_day)) &&
           !SchoolCalendar(data.records()).dates_wrong();
}

// Works on a copy of each lesson and writes it back to the same positions. The number of records
// does not change, so the heads still to come stay valid.
void lesson_texts_reorder(RecordTable& data) {
    const auto is = [](std::string_view code) {
        return [code](const DataRecord& record) { return record.is(code); };
    };
    for (const int head : data.heads(ElementKind::lesson)) {
        std::vector lesson = data.entity_read(head);
        auto anchor = std::ranges::find_if(lesson, is(lesson_line::code));
        // A lesson without a `lesson_line` record has no place for its texts and is left as it is.
        if (anchor == lesson.end())
            continue;
        if (++anchor != lesson.end() && anchor->is(lesson_line_values::code))
            ++anchor;
        // The values record stays with its line, and the partition keeps the order within both
        // groups: line, values, A, text 1, B, text 2 becomes line, values, text 1, text 2, A, B.
        std::stable_partition(anchor, lesson.end(), is(text_line::code));
        for (int position = head; const DataRecord& record : lesson)
            data.record_store(record, position++);
    }
}

}  // namespace kadro::records
