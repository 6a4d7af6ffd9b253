/*
 * Keeps the look of the timetable windows in two header records, one for the view and one for the
 * other screens. window_options_read fills a record without valid options with defaults, decodes
 * its fields and passes the result through limit, so callers get numbers in range.
 * window_options_write stores the options as they are given and leaves the limiting to the next
 * read.
 */
#include "timetable_screens/window/window_options.h"

#include "engine/storage/record_store.h"

#include <algorithm>
#include <utility>

namespace kadro::timetable_screens {
namespace {

namespace column = window_options;

/// Periods of the day that a window shows before the user has chosen.
constexpr int view_default_rows = 11;
constexpr int interactive_default_rows = 22;
/// Windows are counted from 0.
constexpr int second_window = 1;
constexpr int third_window = 2;

DataRecord& record_of(engine::RecordStore& store, OptionsRecord record) {
    return store.header(record == OptionsRecord::view ? view_window_options::position
                                                      : interactive_window_options::position);
}

// Both fields are needed: rows must be filled, and the window count must be '1' to '3'. A record
// that fails either test is overwritten with the defaults.
bool holds_options(const DataRecord& record) {
    return !record.is_blank(column::rows) &&
           is_window_count(record.character(column::window_count));
}

// Fields not named here take the initial values of TimetableWindowOptions, such as cells 3 wide
// and both followers on.
void defaults_write(engine::RecordStore& store, OptionsRecord record) {
    if (record == OptionsRecord::view) {
        window_options_write(store, record,
                             {.window_count = most_timetable_windows,
                              .rows = view_default_rows,
                              .shows_week_range = true});
    } else {
        window_options_write(store, record, {.window_count = 1, .rows = interactive_default_rows});
        store.header(school_details::position).clear(column::former_interactive_options);
    }
}

}  // namespace

CellDisplayMode& TimetableWindowOptions::mode_of(ElementKind timetable_kind) {
    return timetable_kind == ElementKind::school_class ? class_mode
           : timetable_kind == ElementKind::teacher    ? teacher_mode
                                                       : room_mode;
}

CellDisplayMode TimetableWindowOptions::mode_of(ElementKind timetable_kind) const {
    // Works on a copy, so that the choice of the mode is written only once, in the overload that
    // returns a reference.
    return TimetableWindowOptions(*this).mode_of(timetable_kind);
}

bool TimetableWindowOptions::follows(int window) const {
    // Window 1 follows by second_follows alone and window 2 by third_follows alone. Window 0
    // passes both comparisons, so it follows as soon as either is on.
    return (second_follows && window != third_window) || (third_follows && window != second_window);
}

void TimetableWindowOptions::limit(int periods_per_day) {
    window_count = std::clamp(window_count, 1, most_timetable_windows);
    // Not a clamp, because periods_per_day may be less than fewest_rows, and std::clamp is
    // undefined for crossed bounds. A day of 3 periods gives min(max(rows, 4), 3) = 3 rows.
    rows = std::min(std::max(rows, fewest_rows), periods_per_day);
    for (int& width : cell_widths)
        width = std::clamp(width, 1, key_width);
    detail_lines = std::clamp(detail_lines, fewest_detail_lines, most_detail_lines);
}

TimetableWindowOptions window_options_read(engine::RecordStore& store, OptionsRecord record,
                                           int periods_per_day) {
    const DataRecord& stored = record_of(store, record);
    // stored refers to the record itself, so the defaults written here are what the lines below
    // read.
    if (!holds_options(stored))
        defaults_write(store, record);
    const auto digit = [&](Field field) {
        // The character '3' is 0x33 and gives 3, while a blank is 0x20 and gives 0. A blank switch
        // is therefore off, and a blank width or line count is raised to its minimum by limit.
        return stored.character(field) & TimetableWindowOptions::digit_bits;
    };
    const auto is_on = [&](Field field) { return digit(field) % 2 == 1; };
    const auto mode_read = [&](Field field, CellDisplayMode& mode) {
        mode = display_mode_of_digit(stored.character(field), mode);
    };

    const int rows = stored.number(column::rows);
    // Too small a number of rows stands for the whole day: a stored 2 with 10 periods per day
    // shows 10 rows, not the minimum of 4.
    TimetableWindowOptions options{
        .window_count = digit(column::window_count),
        .rows = rows < TimetableWindowOptions::fewest_rows ? periods_per_day : rows,
        .second_follows = is_on(column::second_follows),
        .third_follows = is_on(column::third_follows),
        .lists_requests = is_on(column::lists_requests),
        .shows_week_range = record == OptionsRecord::view && is_on(column::shows_week_range),
        .detail_lines = digit(column::detail_lines)};
    std::ranges::transform(column::cell_widths, options.cell_widths.begin(), digit);
    // The modes are read after options is built, because each passes its initial value on to
    // display_mode_of_digit.
    mode_read(column::class_mode, options.class_mode);
    mode_read(column::teacher_mode, options.teacher_mode);
    mode_read(column::room_mode, options.room_mode);
    // Comes last, since the digits above may lie outside their ranges, for example 7 detail lines
    // where 6 are the most.
    options.limit(periods_per_day);
    return options;
}

void window_options_write(engine::RecordStore& store, OptionsRecord record,
                          const TimetableWindowOptions& options) {
    DataRecord& stored = record_of(store, record);
    // Switches are stored as 0 or 1, which is_on reads back as even or odd.
    stored.set_number(column::rows, options.rows)
        .set_number(column::window_count, options.window_count)
        .set_number(column::lists_requests, options.lists_requests)
        .set_number(column::class_mode, static_cast<int>(options.class_mode))
        .set_number(column::teacher_mode, static_cast<int>(options.teacher_mode))
        .set_number(column::room_mode, static_cast<int>(options.room_mode))
        .set_number(column::second_follows, options.second_follows)
        .set_number(column::third_follows, options.third_follows)
        .set_number(column::detail_lines, options.detail_lines);
    for (std::size_t window = 0; window < options.cell_widths.size(); ++window)
        stored.set_number(column::cell_widths[window], options.cell_widths[window]);
    // The interactive record has no week range of its own, so its column is left untouched, and
    // reading ignores it there too.
    if (record == OptionsRecord::view)
        stored.set_number(column::shows_week_range, options.shows_week_range);
}

}  // namespace kadro::timetable_screens
