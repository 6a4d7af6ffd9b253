/*
 * Lets the user choose a teacher for a break from candidates that are already rated, and gives
 * back the key of the one chosen. Each line is composed from its candidate alone; the edit step
 * for the line under the cursor also opens that teacher's supervision timetable. Nothing here
 * scores, sorts or enters a supervision, so the caller has to act on the answer.
 */
#include "allocation/supervision/candidate_list.h"

#include "allocation/program/screen_functions.h"
#include "allocation/supervision/messages.h"
#include "allocation/timetables/element_timetable.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/lists/selection_list.h"
#include "framework/messages.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int heading = 5465;
constexpr int hint = 7468;
constexpr int bar = 7513;
constexpr int help = 8513;
}  // namespace msg

constexpr KeyFunction functions[] = {function_list_function, field_help_function,
                                     timetable_function};
constexpr int list_layout = 1006;
// The window and the drawn field share this width. The fixed parts of a line take 20 columns (2
// for the brackets, 7 for the marks, 4 + 3 + 4 for the points), which leaves 8 for the key and the
// request.
constexpr int line_width = 28;

/// "*S*" for a lesson in the zone, " S " for one elsewhere, " - " for a forbidden period.
std::string side_text(const SupervisionCandidate::Side& side, char yes) {
    const char edge = side.in_zone ? '*' : ' ';
    // A lesson outranks a ban, so a period with both shows the letter and not the dash.
    return {edge, side.has_lesson ? yes : side.forbidden ? '-' : ' ', edge};
}

// A teacher ABC who already supervises at this time, inside a double lesson with just its first
// half in the zone, starts as "(ABC)*S*= S ". The '=' hides an 'X' when both apply.
std::string candidate_text(const SupervisionCandidate& candidate, char yes) {
    return (candidate.supervises_this_break ? '(' + candidate.teacher + ')'
                                            : ' ' + candidate.teacher + ' ') +
           side_text(candidate.before, yes) +
           (candidate.inside_double  ? '='
            : candidate.is_elsewhere ? 'X'
                                     : ' ') +
           side_text(candidate.after, yes) + decimal_format_blanked(candidate.points, 4) + "   " +
           number_left_format(candidate.most_points, 4) +
           records::request_weight_text(candidate.request);
}

}  // namespace

std::optional<std::string>
supervision_candidates_list(records::Workspace& workspace,
                            const std::vector<SupervisionCandidate>& candidates) {
    Console& console = workspace.console();
    const char yes = padded(console.message_text_copy(framework_msg::yes_answer), 1).front();
    const auto draw = [&](int index, int row, Colour colour) {
        console.field_show(candidate_text(candidates[index], yes), row, 2, line_width, colour,
                           TextFlow::cells);
    };
    const auto edit = [&](int index, int row) {
        console.key_bar().function_key_bar_show({msg::bar}, functions);
        console.field_help_line_show(msg::hint, msg::help);
        draw(index, row, Colour::selected);
        teacher_supervision_timetable_show(workspace, candidates[index].teacher, ViewMode::display);
        const Key key = console.key_read(row, 3).key;
        // F9 opens for editing the timetable that was just displayed. The candidates are not rated
        // again afterwards, so their marks and points stay as they were.
        if (key == Key::f9)
            teacher_supervision_timetable_show(workspace, candidates[index].teacher,
                                               ViewMode::edit);
        return key;
    };

    // The window starts one column further left for each period: at 38 with 6 periods, at 34 with
    // 10.
    const ListResult result = selection_list_run(
        console, {.layout = list_layout,
                  .window = {.slot = 9,
                             .row = 3,
                             .column = 44 - workspace.week_grid().periods,
                             .height = 6,
                             .width = line_width,
                             .title = console.message_line(supervision_msg::title)},
                  .header_text = msg::heading,
                  .header_lines = 1,
                  .next =
                      [&](int index) {
                          return index + 1 < std::ssize(candidates) ? index + 1
                                                                    : SelectionList::no_entry;
                      },
                  .draw = [&](int index, int row) { draw(index, row, Colour::normal); },
                  .edit = edit});
    // The key is copied, so the answer outlives the candidates. Leaving without a choice gives
    // nullopt.
    return result.chosen() ? std::optional(candidates[result.entry].teacher) : std::nullopt;
}

}  // namespace kadro::allocation
