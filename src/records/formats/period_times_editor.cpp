/*
 * Shows the start and end times of the periods in two columns and lets the user change them in
 * place. period_times_edit first sees to it that the period records stand at the front of the
 * table, because the fields are addressed by position, then repeats three steps: draw the times,
 * ask for one field, move on by the key that ended it. A changed time goes into the table at once;
 * writing the file is left to the caller.
 */
#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "records/entry/key_bars.h"
#include "records/fields/character_input.h"
#include "records/formats/messages.h"
#include "records/formats/print_format.h"
#include "records/formats/print_format_editor.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int heading_row = 2;
constexpr int first_row = 4;
constexpr int periods_per_column = 12;
constexpr int left_column = 1;
constexpr int right_column = 31;
constexpr int end_time_offset = 7;
constexpr int number_offset = 14;

/// One of the 48 fields.
struct TimeField {
    int period = 1;
    bool end = false;

    int position() const { return period - 1; }
    Field place() const { return end ? period_times::end : period_times::start; }
    // Period 15 stands in row 4 + 14 % 12 = 6 of the right column, its start at column 31 and its
    // end at 38.
    int row() const { return first_row + (period - 1) % periods_per_column; }
    int column() const {
        return (period > periods_per_column ? right_column : left_column) +
               (end ? end_time_offset : 0);
    }
};

// A missing record is inserted at its own position and pushes the rest back, so a table that
// begins with a format's head gets the period records in front of it. Records already inserted
// stay when a later insertion fails.
bool period_records_complete(RecordTable& formats) {
    for (int period = 1; period <= max_day_periods; ++period)
        if (formats[period - 1].letter() != period_times::letter &&
            !formats.record_insert(period - 1, period_times_record(period)))
            return false;
    return true;
}

// Runs before each question, so an input that was refused gives way to the stored time again.
void times_draw(Workspace& workspace, const RecordTable& formats) {
    Console& console = workspace.console();
    for (const int column : {left_column, right_column})
        for (int line = 1; line <= 2; ++line)
            console.window_text_show(console.message_line(format_msg::times_heading, {}, line),
                                     heading_row + line - 1, column, Colour::highlight,
                                     TextFlow::prose);
    for (int period = 1; period <= max_day_periods; ++period) {
        const TimeField start{period};
        for (const TimeField field : {start, TimeField{period, true}})
            console.window_text_show(formats[field.position()].text(field.place()), field.row(),
                                     field.column());
        console.window_text_show(
            decimal_format_blanked(workspace.settings().period_shown(period), 2), start.row(),
            start.column() + number_offset);
    }
}

// The reverse of row() and column(). A click at row 6, column 40 gives period 3 + 12 = 15 and its
// end time. Clicks above or below the rows are taken for the nearest period of that column.
TimeField field_at(CellPosition cell) {
    const bool right = cell.column >= right_column;
    return {.period = std::clamp(cell.row - first_row + 1, 1, periods_per_column) +
                      (right ? periods_per_column : 0),
            .end = cell.column >= (right ? right_column : left_column) + end_time_offset};
}

Key time_input(Workspace& workspace, RecordTable& formats, TimeField field) {
    const std::string stored{formats[field.position()].text(field.place())};
    std::string text = stored;
    const Key key = field_asked_until_right(workspace.console(), text, field.row(), field.column(),
                                            {}, any_text_taken)
                        .key;
    // change_refused is asked just for a text that differs, so stepping through the fields writes
    // nothing.
    if (text != stored && !workspace.change_refused())
        formats.field_write(field.position(), field.place(), text);
    return key;
}

}  // namespace

void period_times_edit(Workspace& workspace, RecordTable& formats) {
    if (!period_records_complete(formats))
        return;
    Console& console = workspace.console();
    workspace.screen_heading_show(format_msg::times_title);
    console.key_bar().function_key_bar_show({format_msg::plain_key_bar}, help_key_functions());
    console.field_help_line_show(format_msg::times_title, format_msg::times_help);

    for (TimeField field;;) {
        times_draw(workspace, formats);
        const Key key = time_input(workspace, formats, field);
        if (leaves_screen(key))
            return;
        // Up and down keep to start or end and stop at the first and last period; a key that is
        // none of these switches between start and end.
        if (key == Key::click)
            field = field_at(console.click().screen);
        else if (leads_down(key))
            field.period = std::min(field.period + 1, max_day_periods);
        else if (leads_up(key))
            field.period = std::max(field.period - 1, 1);
        else
            field.end = !field.end;
    }
}

}  // namespace kadro::records
