#include "timetable_screens/interactive/swap_proposals/proposal_window.h"

#include "data_format/text.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

constexpr int window_layout = 3047;
constexpr int heading_row = 2;
constexpr int lesson_width = 4;
constexpr int cost_width = 5;

namespace column {
constexpr int lesson = 2;
constexpr int from = 7;
constexpr int proposal_number = 12;
constexpr int to = 19;
constexpr int total_label = 20;
constexpr int gain = 31;
}  // namespace column

void move_row_show(Workbench& workbench, const engine::SwapMove& move, engine::ClassId school_class,
                   int row) {
    Console& console = workbench.console();
    const engine::Model& model = workbench.model();
    const auto valued = [&](engine::PeriodIndex period, int cost) {
        return model.periods[period].name() + '/' + number_left_format(cost, cost_width);
    };
    const engine::LessonId lesson = model[school_class].cell(move.from).lesson;
    console.window_text_show(
        decimal_format_blanked(lesson ? model[lesson].number : 0, lesson_width), row,
        column::lesson);
    console.window_text_show(valued(move.from, move.cost_before), row, column::from);
    console.window_text_show(valued(move.to, move.cost_after), row, column::to);
    console.window_text_show(decimal_format_blanked(move.gain(), cost_width), row, column::gain);
}

}  // namespace

void proposal_window_show(Workbench& workbench, std::span<const engine::SwapProposal> proposals,
                          std::size_t shown, engine::ClassId school_class) {
    Console& console = workbench.console();
    const std::vector<engine::SwapMove>& moves = proposals[shown].moves;
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        window_layout, {.slot = proposal_window_slot,
                        .row = -6,
                        .column = 2,
                        .height = static_cast<int>(moves.size()) + 2,
                        .width = 35,
                        .title = console.message_line(moves_msg::proposal_title)});

    int row = heading_row;
    console.window_text_show(console.message_text_copy(moves_msg::proposal_heading), row++,
                             column::lesson, Colour::highlight);
    int total = 0;
    for (const engine::SwapMove& move : moves) {
        move_row_show(workbench, move, school_class, row++);
        total += move.gain();
    }
    console.window_message_show(moves_msg::proposal_number, row, column::lesson);
    console.window_text_show(decimal_format_blanked(static_cast<int>(shown) + 1, 2) + '/' +
                                 decimal_format_blanked(static_cast<int>(proposals.size()), 2),
                             row, column::proposal_number);
    console.window_message_show(moves_msg::proposal_total, row, column::total_label);
    console.window_text_show(decimal_format_blanked(total, cost_width), row, column::gain,
                             Colour::highlight);
}

}  // namespace kadro::timetable_screens
