/*
 * Draws the table of results, and ends the work with sounds and, if asked to, a wait for the user.
 * `valuation_window_show` fills the window from a report: a heading, the current timetable, and
 * one row for each run from 0 on. `run_end_announce` finds that window again by its slot number
 * and places its prompt by the window's recorded area, so with a prompt it expects the window to
 * have been shown before.
 */
#include "timetable_screens/optimisation/valuation_window.h"

#include "data_format/text.h"
#include "engine/model/model.h"
#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/program/signals.h"
#include "timetable_screens/program/messages.h"

namespace kadro::timetable_screens {

namespace msg {
namespace {
constexpr int valuation_heading = 8415;
constexpr int valuation_title = 8421;
constexpr int errors_title = 8427;
constexpr int valuation_legend = 8430;
constexpr int series_run = 9940;
}  // namespace
}  // namespace msg

namespace {

constexpr int valuation_slot = 1;
constexpr int errors_slot = 3;
constexpr int top_row = 3;
constexpr int valuation_width = 30;
constexpr int errors_width = 13;
constexpr int legend_column = valuation_width + 6;

constexpr int heading_row = 2;
constexpr int current_row = 3;
constexpr int best_run_row = 4;
constexpr int name_column = 2;

// One column of the table. The pointer to member names the figure to read, so a single loop can
// print all of them.
struct Figure {
    int engine::Valuation::*value;
    int column;
    int width;
};

// Points take columns 8 to 12 and the next figure starts at 13, so a wider field means moving its
// neighbour. The last one ends at column 28, within the window's width of 30.
constexpr Figure figures[] = {{&engine::Valuation::points, 8, 5},
                              {&engine::Valuation::unplaced, 13, 4},
                              {&engine::Valuation::gaps, 19, 4},
                              {&engine::Valuation::unmet_requests, 25, 4}};

struct Note {
    int pitch;
    int length;
};

constexpr Note closing_beeps[] = {{6, 4}, {6, 4}};
constexpr Note closing_tune[] = {{7, 4}, {9, 4}, {9, 4}, {7, 4}, {6, 4}, {4, 4}, {2, 4},
                                 {2, 4}, {4, 4}, {6, 4}, {6, 6}, {4, 2}, {4, 4}};

void line_show(Console& console, int row, const std::string& name, const engine::RunResult& result,
               bool best = false) {
    console.window_text_show(name, row, name_column);
    for (const Figure& figure : figures) {
        // A run that has no valuation yet shows a question mark at the right edge of each field: a
        // width of 5 gives four blanks and then '?'.
        const std::string text =
            result.valued ? decimal_format_blanked(result.valuation.*figure.value, figure.width)
                          : std::string(static_cast<std::size_t>(figure.width - 1), ' ') + '?';
        // Only the points of a best run are highlighted; its other figures keep the normal colour.
        const bool stands_out = best && figure.value == &engine::Valuation::points;
        console.window_text_show(text, row, figure.column,
                                 stands_out ? Colour::selected : Colour::normal, TextFlow::cells);
    }
}

// Expects at least one error, since the height of the window is their number, with one line for
// each.
void errors_show(Console& console, const engine::Model& model,
                 const std::vector<engine::ForbiddenHour>& errors) {
    console.windows().window_open_at({.slot = errors_slot,
                                      .row = top_row,
                                      .column = valuation_width + 4,
                                      .height = static_cast<int>(errors.size()),
                                      .width = errors_width,
                                      .title = console.message_line(msg::errors_title)});
    int row = 2;
    // Lesson number 17 appears as U17, followed by the name of the forbidden period.
    for (const engine::ForbiddenHour& error : errors)
        console.window_text_show('U' + std::to_string(model[error.lesson].number) + ' ' +
                                     model.periods[error.period].name(),
                                 row++, name_column);
}

void notes_play(Console& console, std::span<const Note> notes) {
    for (const Note note : notes)
        speaker_beep(console, note.pitch, note.length);
}

/// The window keeps only the last series of a repeated run, so the legend says how many ran.
void legend_show(Console& console, int series) {
    // The row is raised before each use, so the legend starts at row 4, and the line on the series
    // comes right under its last line, however many there are.
    int row = top_row;
    for (const std::string& line : console.texts().lines(msg::valuation_legend))
        console.window_text_show(line, ++row, legend_column, Colour::normal, TextFlow::prose);
    if (series > 0)
        console.window_text_show(console.message_line(msg::series_run, {.numbers = {series}}),
                                 ++row, legend_column, Colour::normal, TextFlow::prose);
}

}  // namespace

void valuation_window_show(Console& console, const engine::Model& model,
                           const engine::ValuationReport& report) {
    const WindowScope scope(console.windows());
    // Opened before the valuation window, so that the latter is the current one when the rows
    // below are written.
    if (!report.current.errors.empty())
        errors_show(console, model, report.current.errors);

    // The height counts the heading, the current timetable and the runs from 0 to `runs`: 5 runs
    // fill rows 2 to 9, which is eight lines.
    console.windows().window_open_at({.slot = valuation_slot,
                                      .row = top_row,
                                      .column = 1,
                                      .height = report.runs + 3,
                                      .width = valuation_width,
                                      .title = console.message_line(msg::valuation_title)});
    console.window_text_show(console.message_text_copy(msg::valuation_heading), heading_row,
                             name_column, Colour::highlight);
    // The current timetable counts as valued, so its row shows figures and no question marks. The
    // percentage stands in place of a name, as in 45%, and stays blank at zero.
    line_show(console, current_row,
              report.percentage > 0 ? std::to_string(report.percentage) + '%' : "",
              {.valued = true, .valuation = report.current.valuation});
    // The bound is inclusive, so the table needs at least `runs` + 1 entries: 5 runs read entries
    // 0 to 5. Entry 0 is the best run and stands first.
    for (int run = 0; run <= report.runs; ++run) {
        const engine::RunResult& result = report.table[static_cast<std::size_t>(run)];
        // Each valued run with as many points as entry 0 stands out along with it, so a tie
        // highlights several rows.
        line_show(console, best_run_row + run,
                  std::string(standard_base_name) + std::to_string(run), result,
                  result.valued && result.valuation.points == report.table[0].valuation.points);
    }
}

void valuation_window_close(Console& console) {
    console.windows().text_window_close(errors_slot);
    console.windows().text_window_close(valuation_slot);
}

void run_end_announce(Console& console, engine::RunEnd end) {
    const WindowScope scope(console.windows(), whole_screen);
    // The message window goes and the screen is refreshed before the notes, so that the final
    // picture already stands while they sound.
    console.windows().text_window_close(window_slot::message);
    console.screen_refresh();
    // The two beeps mark every end of work; the tune comes in addition to them.
    notes_play(console, closing_beeps);
    if (end.tune)
        notes_play(console, closing_tune);
    if (!end.prompt)
        return;

    legend_show(console, end.series);
    console.windows().text_window_raise(valuation_slot);
    // On the line under the window's frame, which a text would break.
    const CellArea window = console.windows().text_window_record_get(valuation_slot).area;
    // The sum turns a column of the window into one of the screen: for a window at column 1 it
    // gives 1 + 2 - 1 = 2, below the names.
    console.window_message_show(msg::press_enter, window.row + window.height,
                                window.column + name_column - 1, Colour::highlight);
    // Starting from `none` makes the loop wait for at least one key; anything but Enter and Escape
    // is read and dropped.
    for (Key key = Key::none; key != Key::enter && key != Key::escape;)
        key = console.key_wait().key;
}

}  // namespace kadro::timetable_screens
