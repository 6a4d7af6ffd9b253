/*
 * Writes the trace of the cost evaluation to the host, as messages and as a table with one line
 * per day. Output passes two filters in trace_write: the switch for traced costs and a window
 * around a chosen evaluation number. What passes is shown as a message, and the table follows only
 * if the evaluated lesson is the one named in the settings. The functions keep no state of their
 * own; they read the settings and the running evaluation number from the model.
 */
#include "engine/cost/trace.h"

#include <cstdlib>
#include <string>

#include "data_format/text.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

// As a window size this value means no window at all: only the evaluation with the exact number is
// traced.
constexpr int only_the_trace_number = 999;

// The four sizes depend on each other. Column 14 starts at 8 + 9 * 13 = 125 and is 9 wide, which
// fills the 134 characters exactly, so more periods or wider columns need a wider table.
constexpr int table_width = 134;
constexpr int table_periods = 14;
constexpr int cost_width = 5;
constexpr int column_width = 9;

constexpr int table_column(int number_in_day) {
    return 8 + column_width * (number_in_day - 1);
}

// The sign stands behind the digits, and the flags follow as two hexadecimal digits: bits of 26
// print as 1A. The bits must stay below 256, or the first index would run past the digits.
std::string entry_text(const CostEntry& entry) {
    constexpr std::string_view hexadecimal = "0123456789ABCDEF";
    return decimal_format_blanked(std::abs(entry.cost), cost_width) + (entry.cost < 0 ? '-' : ' ') +
           hexadecimal[entry.flags.bits() / 16] + hexadecimal[entry.flags.bits() % 16];
}

std::string header_line() {
    std::string line(table_width, ' ');
    for (int number = 1; number <= table_periods; ++number)
        text_place(line, table_column(number), decimal_format(number, 2));
    return line;
}

// The day must have at least one period, since its label comes from the first. The loop stops at
// the first period beyond the table, so the periods must be in ascending order.
std::string day_line(std::span<const PeriodEntry> day, const CostArray& costs,
                     PeriodIndex reference) {
    std::string line = padded(day.front().day_label, table_width);
    for (const PeriodEntry& period : day) {
        if (period.number_in_day > table_periods)
            break;
        const int column = table_column(period.number_in_day);
        text_place(line, column, entry_text(costs[period.index]));
        if (period.index == reference) {
            // An entry fills 8 of the 9 characters of its column, so both stars fall on separators
            // and overwrite no neighbouring entry.
            text_place(line, column - 1, "*");
            text_place(line, column + column_width - 1, "*");
        }
    }
    return line;
}

}  // namespace

bool trace_has(const Model& model, Field field, char letter) {
    return model.settings.trace.character(field) == letter;
}

bool trace_has(const Model& model, trace_settings::Switch on) {
    return on.set_in(model.settings.trace);
}

bool trace_within(const Model& model, Field field, char first, char last) {
    const char letter = model.settings.trace.character(field);
    return letter >= first && letter <= last;
}

LessonId trace_lesson(const Model& model) {
    if (!trace_has(model, trace_settings::lesson_traced))
        return {};
    return lesson_search(model, model.settings.trace.number(trace_settings::lesson_number));
}

bool trace_number_reached(const Model& model) {
    return model.run.evaluation_number == model.settings.trace.number(trace_settings::number);
}

// A number or window of 0 selects every evaluation. Number 500 with window 20 selects 480 to 520.
bool trace_selected(const Model& model) {
    const int number = model.settings.trace.number(trace_settings::number);
    const int window = model.settings.trace.number(trace_settings::window);
    const int distance = std::abs(model.run.evaluation_number - number);
    return number == 0 || window == 0 || distance == 0 ||
           (window != only_the_trace_number && distance <= window);
}

// Any count that the caller has put into the values is overwritten.
void trace_message_show(Model& model, int message, MessageValues values) {
    values.count = model.run.evaluation_number;
    model.progress_show(message, values, Severity::at_once);
}

void trace_table_print(Model& model, const CostArray& costs, PeriodIndex reference) {
    const auto send = [&](const std::string& line) {
        model.host.print_line_send(model, ' ' + line);
    };
    send(header_line());
    for (const GridDay& day : model.periods.days)
        send(day_line(model.periods.day_of(day.first), costs, reference));
    send({});
}

void trace_write(Model& model, const Evaluation& evaluation, const CostArray& costs, int message,
                 MessageValues values) {
    if (!trace_has(model, trace_settings::costs_traced) || !trace_selected(model))
        return;
    values.lesson = evaluation.lesson;
    trace_message_show(model, message, values);
    // The first test is needed because trace_lesson returns an empty id when no lesson is traced,
    // which would equal an empty lesson here.
    if (evaluation.lesson && evaluation.lesson == trace_lesson(model))
        trace_table_print(model, costs, evaluation.reference);
}

void trace_write(Model& model, const Evaluation& evaluation, const CostArray& costs,
                 std::string_view step_name) {
    trace_write(model, evaluation, costs, trace_msg::after_step, {.text = step_name});
}

}  // namespace kadro::engine
