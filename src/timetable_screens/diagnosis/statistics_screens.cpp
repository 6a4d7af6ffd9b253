/*
 * Shows two statistics, both drawn over a common frame of title, subtitle and prompt. The lunch
 * table reads its figures from the periods of the model, so the load must be computed for the
 * chosen kind of count before each drawing. F3 and F4 switch between classes and pupils, and any
 * other key ends it. The free-day statistics are computed once and then turned page by page, with
 * each page built from one set of counters.
 */
#include "timetable_screens/diagnosis/statistics_screens.h"

#include <algorithm>

#include "data_format/text.h"
#include "engine/diagnosis/free_day_statistics.h"
#include "engine/grid/lunch.h"
#include "framework/console.h"
#include "framework/keybar/screen_functions.h"
#include "timetable_screens/diagnosis/messages.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

using engine::LunchCount;

namespace statistics_msg {
constexpr int classes = 601;
constexpr int teacher_requests = 10308;
constexpr int whole_days = 10309;
constexpr int mornings = 10310;
constexpr int afternoons = 10311;
constexpr int requests_against = 10312;  ///< a line for each weight
constexpr int requests_wanted = 10315;   ///< likewise
constexpr int sums = 10318;              ///< see `SumLine`
constexpr int classes_at_lunch = 10321;
constexpr int pupils = 10322;
constexpr int pupils_at_lunch = 10323;
constexpr int lunch_help = 10324;
constexpr int lunch_key_bar = 10692;
}  // namespace statistics_msg

enum SumLine { other_day_line = 1, without_request_line, total_line };

constexpr KeyFunction lunch_functions[] = {
    function_list_function,
    {Key::f3, 10653, 10663},
    {Key::f4, 10654, 10664},
};

constexpr int title_row = 3;
constexpr int subtitle_row = 5;
constexpr int table_row = 8;
constexpr int mode_row = 19;
constexpr int prompt_row = 21;
constexpr int text_column = 3;

constexpr int lunch_layout = 3061;
constexpr int lunch_slot = 9;
/// In the trace settings, this letter adds the balance that the optimiser draws from each count.
constexpr char balance_letter = 'M';

void statistics_screen_show(Workbench& workbench, int title, int subtitle) {
    Console& console = workbench.console();
    workbench.menu2_header_show(title);
    console.window_message_show(title, title_row, text_column, Colour::highlight);
    console.window_message_show(subtitle, subtitle_row, text_column);
    console.window_message_show(msg::press_enter, prompt_row, text_column);
}

/// Right-aligned; blank for 0.
std::string figure_text(int figure, int width) {
    // In a width of 4, 7 becomes three blanks and the digit. A figure wider than its cell is kept
    // whole: the maximum with 0 prevents a negative count of blanks, which would turn into a huge
    // size.
    const std::string digits = figure == 0 ? "" : std::to_string(figure);
    return std::string(static_cast<std::size_t>(std::max(width - length_of(digits), 0)), ' ') +
           digits;
}

void lunch_table_show(Console& console, const engine::Model& model, int title) {
    const engine::TimeGrid& grid = model.periods;
    const bool with_balance =
        model.settings.trace.character(trace_settings::sweeps) == balance_letter;
    // With the balance, each day takes two rows, demand above balance, and the cells are wider.
    // Period 2 then starts in column 4 + 6 = 10, without it in column 8.
    const int day_rows = with_balance ? 2 : 1;
    const int cell_width = with_balance ? 6 : 4;
    const auto column_of = [&](int number_in_day) { return 4 + (number_in_day - 1) * cell_width; };
    // One row for the period labels and one or two for each day, so five days with balance need 1
    // + 2 * 5 = 11. The width is held to the screen, less two columns.
    console.windows().window_layout_open(
        lunch_layout,
        {.slot = lunch_slot,
         .row = table_row,
         .column = text_column,
         .height = 1 + day_rows * static_cast<int>(grid.days.size()),
         .width = std::min(4 + grid.periods_per_day * cell_width, console.columns() - 2),
         .title = console.message_line(title)});

    // The labels are written along with every cell: each day writes the period labels again, and
    // each period the label of its day, at the same places.
    for (const engine::PeriodEntry& period : grid) {
        // Row 2 holds the period labels, so day index 0 starts in row 3, and index 1 in row 4, or
        // in row 5 with the balance.
        const int row = 3 + period.day_index * day_rows;
        const int column = column_of(period.number_in_day);
        const auto figure_show = [&](int figure, int at_row) {
            console.window_text_show(figure_text(figure, cell_width), at_row, column,
                                     Colour::normal, TextFlow::cells);
        };
        console.window_text_show(period.period_label, 2, column + cell_width - 2, Colour::highlight,
                                 TextFlow::cells);
        console.window_text_show(period.day_label, row, 2, Colour::highlight);
        figure_show(period.lunch_demand, row);
        if (with_balance)
            figure_show(period.lunch_balance, row + 1);
    }
}

/// The lines of the table, without those that hold nothing but zeros.
std::vector<std::string> free_day_lines(Console& console, const engine::FreeDayCounters& counters) {
    std::vector<std::string> lines;
    const auto line_add = [&](int message, int line, engine::RequestCount count) {
        // A line is dropped only when both numbers are zero; requests of which none was fulfilled
        // still show.
        if (count != engine::RequestCount{})
            lines.push_back(text_placeholders_fill(console.message_text_copy(message, line),
                                                   {.numbers = {count.wished, count.fulfilled}},
                                                   Spacing::kept));
    };
    const auto weights_add = [&](int message, const std::array<engine::RequestCount, 3>& counts) {
        int line = 0;
        for (const engine::RequestCount count : counts)
            line_add(message, ++line, count);
    };
    // Requests against come first, with the other days, those without request and the total; the
    // requests wanted follow after a blank line.
    weights_add(statistics_msg::requests_against, counters.against);
    line_add(statistics_msg::sums, other_day_line, {counters.other_day});
    line_add(statistics_msg::sums, without_request_line, {counters.without_request});
    line_add(statistics_msg::sums, total_line, counters.against_total());
    // Added even when one of the two blocks is empty.
    lines.emplace_back();
    weights_add(statistics_msg::requests_wanted, counters.wanted);
    line_add(statistics_msg::sums, total_line, counters.wanted_total());
    return lines;
}

/// Any key, Escape too, turns to the next page: each is short, and read in turn.
void free_day_page_show(Workbench& workbench, int title, const engine::FreeDayCounters& counters) {
    Console& console = workbench.console();
    statistics_screen_show(workbench, diagnosis_msg::free_days_title,
                           statistics_msg::teacher_requests);
    console.key_bar().function_key_bar_show({});
    console.window_message_show(title, table_row - 1, 1, Colour::highlight);
    // At most 11 lines come: six for the requests against, the blank one and four for those
    // wanted. They fill rows 8 to 18 and stay clear of the prompt in row 21.
    int row = table_row;
    for (const std::string& line : free_day_lines(console, counters))
        console.window_text_show(line, row++, 1, Colour::normal, TextFlow::cells);
    console.key_wait();
}

}  // namespace

void lunch_break_statistics_show(Workbench& workbench) {
    Console& console = workbench.console();
    const auto help = console.help_lend(statistics_msg::lunch_help);
    // Starts as if F3 had been pressed, so the classes are shown first.
    Key key = Key::f3;
    while (key == Key::f3 || key == Key::f4) {
        const bool pupils = key == Key::f4;
        // Writes the figures into the periods of the model, from which the table then reads them;
        // drawn before this call, the table would show the previous count.
        engine::lunch_load_update(workbench.model(),
                                  pupils ? LunchCount::pupils : LunchCount::classes);
        statistics_screen_show(workbench, diagnosis_msg::lunch_title,
                               pupils ? statistics_msg::pupils_at_lunch
                                      : statistics_msg::classes_at_lunch);
        const int counted = pupils ? statistics_msg::pupils : statistics_msg::classes;
        console.window_message_show(counted, mode_row, 5, Colour::highlight);
        console.key_bar().function_key_bar_show({statistics_msg::lunch_key_bar}, lunch_functions);
        lunch_table_show(console, workbench.model(), counted);
        key = console.key_read(2, 2).key;
    }
    // The figures stay in the model after the screen closes, so they are computed once more with
    // the default count instead of being left as the last view set them.
    engine::lunch_load_update(workbench.model());
}

void free_day_statistics_show(Workbench& workbench) {
    const engine::FreeDayStatistics totals = engine::free_day_statistics_compute(workbench.model());
    free_day_page_show(workbench, statistics_msg::whole_days, totals.whole_days);
    free_day_page_show(workbench, statistics_msg::mornings, totals.mornings);
    // Without afternoon periods the third page is left out.
    if (workbench.model().periods.afternoon_periods > 0)
        free_day_page_show(workbench, statistics_msg::afternoons, totals.afternoons);
}

}  // namespace kadro::timetable_screens
