#include "timetable_screens/interactive/swap_proposals/proposal_window.h"

#include <algorithm>

#include "data_format/text.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/program/status_line.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

constexpr int window_layout = 3047;
constexpr int heading_row = 2;
constexpr int lesson_width = 4;
constexpr int cost_width = 5;
/// The window stays above the key bar; the first teachers are those of the current lesson.
constexpr std::size_t max_blockers = 8;

namespace column {
constexpr int lesson = 2;
constexpr int from = 7;
constexpr int proposal_number = 12;
constexpr int to = 19;
constexpr int total_label = 20;
constexpr int gain = 31;
}  // namespace column

/// Rows of the screen that the window, which ends six rows above the bottom, cannot have: those
/// six, the header line and its frame.
constexpr int rows_not_for_the_window = 8;
/// A move that carries several lessons keeps two rows, so that a cut list can say so.
constexpr std::size_t fewest_rows_of_a_list = 2;
constexpr std::string_view more_lessons = " ...";

/// How many rows each move has: one for each lesson it carries, as far as `room` allows.
std::vector<std::size_t> move_rows_fit(std::span<const engine::SwapMove> moves, std::size_t room) {
    std::vector<std::size_t> rows;
    std::size_t used = 0;
    for (const engine::SwapMove& move : moves) {
        rows.push_back(std::clamp<std::size_t>(move.lessons.size(), 1, fewest_rows_of_a_list));
        used += rows.back();
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::size_t wanted = std::max(moves[i].lessons.size(), rows[i]) - rows[i];
        const std::size_t more = std::min(wanted, room > used ? room - used : 0);
        rows[i] += more;
        used += more;
    }
    return rows;
}

/// One row for each lesson that the move carries, within `rows`; only the first row values the
/// move, which is that of all its lessons together. A move of an empty period still has its row,
/// with lesson 0, and the last row of a list cut short says that more go.
int move_rows_show(Workbench& workbench, const engine::SwapMove& move, std::size_t rows, int row) {
    Console& console = workbench.console();
    const engine::Model& model = workbench.model();
    const auto period = [&](engine::PeriodIndex index) { return model.periods[index].name(); };
    const auto valued = [&](engine::PeriodIndex index, int cost) {
        return period(index) + '/' + number_left_format(cost, cost_width);
    };
    for (std::size_t i = 0; i < rows; ++i, ++row) {
        const int number = i < move.lessons.size() ? model[move.lessons[i]].number : 0;
        const bool cut = i + 1 == rows && move.lessons.size() > rows;
        console.window_text_show(cut ? std::string(more_lessons)
                                     : decimal_format_blanked(number, lesson_width),
                                 row, column::lesson);
        console.window_text_show(i == 0 ? valued(move.from, move.cost_before) : period(move.from),
                                 row, column::from);
        console.window_text_show(i == 0 ? valued(move.to, move.cost_after) : period(move.to), row,
                                 column::to);
        if (i == 0)
            console.window_text_show(decimal_format_blanked(move.gain(), cost_width), row,
                                     column::gain);
    }
    return row;
}

}  // namespace

void proposal_window_show(Workbench& workbench, std::span<const engine::SwapProposal> proposals,
                          std::size_t shown) {
    Console& console = workbench.console();
    const std::vector<engine::SwapMove>& moves = proposals[shown].moves;
    const bool worse = proposals[shown].total() < 0;
    // Besides the moves: the heading, the total and the warning of a worse timetable.
    const int other_rows = worse ? 3 : 2;
    const int room = console.windows().rows() - rows_not_for_the_window - other_rows;
    const std::vector<std::size_t> rows_of_moves =
        move_rows_fit(moves, static_cast<std::size_t>(std::max(room, 0)));
    std::size_t move_rows = 0;
    for (const std::size_t rows : rows_of_moves)
        move_rows += rows;
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        window_layout, {.slot = proposal_window_slot,
                        .row = -6,
                        .column = 2,
                        .height = static_cast<int>(move_rows) + other_rows,
                        .width = 35,
                        .title = console.message_line(moves_msg::proposal_title)});

    int row = heading_row;
    console.window_text_show(console.message_text_copy(moves_msg::proposal_heading), row++,
                             column::lesson, Colour::highlight);
    for (std::size_t i = 0; i < moves.size(); ++i)
        row = move_rows_show(workbench, moves[i], rows_of_moves[i], row);
    console.window_message_show(moves_msg::proposal_number, row, column::lesson);
    console.window_text_show(decimal_format_blanked(static_cast<int>(shown) + 1, 2) + '/' +
                                 decimal_format_blanked(static_cast<int>(proposals.size()), 2),
                             row, column::proposal_number);
    console.window_message_show(moves_msg::proposal_total, row, column::total_label);
    console.window_text_show(decimal_format_blanked(proposals[shown].total(), cost_width), row,
                             column::gain, Colour::highlight);
    // A trailing minus alone is easily missed.
    if (worse)
        console.window_message_show(moves_msg::proposal_worse, row + 1, column::lesson,
                                    Colour::selected);
}

void blockers_window_show(Workbench& workbench, std::span<const engine::SwapBlocker> blockers,
                          engine::PeriodIndex target) {
    Console& console = workbench.console();
    console.windows().text_window_close(proposal_window_slot);
    if (blockers.empty())
        return;
    const StatusLine& status = workbench.status();
    std::vector<std::string> lines{status.text(moves_msg::blockers_heading, {.period = target})};
    for (const engine::SwapBlocker& blocker :
         blockers.first(std::min(blockers.size(), max_blockers))) {
        std::string line =
            status.text(moves_msg::teacher_not_available, {.element = blocker.teacher});
        if (blocker.lesson)
            line += ' ' + status.text(moves_msg::lesson_in_the_way, {.lesson = blocker.lesson});
        lines.push_back(line);
    }
    if (blockers.size() > max_blockers)
        lines.emplace_back("...");
    std::size_t width = 0;
    for (const std::string& line : lines)
        width = std::max(width, line.size());

    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        window_layout, {.slot = proposal_window_slot,
                        .row = -6,
                        .column = 2,
                        .height = static_cast<int>(lines.size()) + 2,
                        .width = static_cast<int>(width) + 3,
                        .title = console.message_line(moves_msg::proposal_title)});
    for (std::size_t i = 0; i < lines.size(); ++i)
        console.window_text_show(lines[i], heading_row + static_cast<int>(i), column::lesson,
                                 i == 0 ? Colour::highlight : Colour::normal);
}

}  // namespace kadro::timetable_screens
