/*
 * Searches for the groups of lessons that exclude each other and shows them in a table while the
 * search is still going on. The search belongs to the engine, which calls back into the screen
 * object: to ask whether to go on, to name the chain it is working on, and to hand over the groups
 * found so far. These callbacks keep their data in members, so that a pause can redraw the table
 * with more detail than the running search shows. The entry function paints the heading and the
 * explanation first and starts the search only once the weeks have been chosen.
 */
#include "timetable_screens/diagnosis/coupling_screen.h"

#include "data_format/text.h"
#include "engine/diagnosis/coupling_analysis.h"
#include "framework/console.h"
#include "framework/input/stop_button.h"
#include "framework/program/signals.h"
#include "framework/program/time_of_day.h"
#include "timetable_screens/diagnosis/week_choice.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/cell_text.h"

namespace kadro::timetable_screens {
namespace {

using engine::ConflictGroup;

namespace coupling_msg {
constexpr int stop = 7301;
constexpr int title = 9300;
constexpr int running = 10650;
constexpr int paused = 10651;
constexpr int finished = 10652;
constexpr int explanation = 10800;
constexpr int none_found = 10801;
constexpr int column_header = 10810;
}  // namespace coupling_msg

constexpr int explanation_row = 3;
constexpr int explanation_lines = 4;
constexpr int progress_row = -3;
constexpr int prompt_row = -2;
constexpr int rows_around_table = 12;
constexpr int table_slot = 9;
constexpr int first_group_row = 4;
constexpr int members_column = 9;
/// Room for the widest member, and for the number of the coupling at the end of the line.
constexpr int line_reserve = 20;

// Calls of goes_on() for each step of the progress mark.
constexpr int ticks_per_mark = 5;
constexpr int first_mark_column = 10;
constexpr int mark_columns = 20;
constexpr int chain_column = 60;
constexpr Key stop_key = Key::f10;

enum class Teachers { hidden, shown };

std::string number_text(const engine::LessonRecord& lesson) {
    return std::string(trimmed(lesson_number_text(lesson)));
}

// With teachers shown, a lesson 12 of 3 periods whose binding teacher has the key MEI gives
// "12(MEI/3)". Without a binding teacher the key stays empty, as in "12(/3)".
std::string member_text(const engine::Model& model, const ConflictGroup& group,
                        engine::LessonId member, Teachers teachers) {
    const std::string number = number_text(model[member]);
    if (teachers == Teachers::hidden)
        return number;
    const engine::TeacherId teacher = engine::binding_teacher(model, group, member);
    return number + '(' + (teacher ? model[teacher].key : "") + '/' +
           std::to_string(model[member].periods) + ')';
}

// Each group starts a line with its rank and total, padded to 8 characters, and its members
// follow. Long groups go on in further lines that begin with 8 blanks, so the members stay in one
// column.
std::vector<std::string> table_lines(const engine::Model& model,
                                     std::span<const ConflictGroup> groups, Teachers teachers,
                                     int width) {
    std::vector<std::string> lines;
    int rank = 0;
    for (const ConflictGroup& group : groups) {
        // Kept as an index, because later push_backs may move the strings, and the number at the
        // right edge belongs to the first line of the group, not the last.
        const std::size_t first_line = lines.size();
        lines.push_back(
            padded(decimal_format_blanked(++rank, 2) + decimal_format_blanked(group.total, 4),
                   members_column - 1));
        for (const engine::LessonId member : group.members) {
            // Checked before a member is added: with a width of 78 a line that has reached 58
            // characters takes no more, which leaves the reserve for the last member and the
            // closing number.
            if (length_of(lines.back()) >= width - line_reserve)
                lines.push_back(padded({}, members_column - 1));
            lines.back() += member_text(model, group, member, teachers) + ' ';
        }
        // Needs a group with at least one member, since front() is taken without a check.
        lines[first_line] = padded(lines[first_line], width - key_width) +
                            number_text(model[group.members.front()]);
    }
    return lines;
}

class CouplingScreen : public engine::CouplingWatch {
public:
    explicit CouplingScreen(Workbench& workbench)
        : console_(workbench.console()), model_(workbench.model()),
          ticker_(console_.platform().clock()), width_(console_.columns() - 2),
          height_(console_.rows() - rows_around_table),
          table_(console_.windows(), {.slot = table_slot,
                                      .row = explanation_row + explanation_lines,
                                      .column = 1,
                                      .height = height_,
                                      .width = width_}) {
        for (int line = 1; line + 1 < first_group_row; ++line)
            console_.window_text_show(console_.message_line(coupling_msg::column_header, {}, line),
                                      line + 1, 2, Colour::highlight, TextFlow::cells);
    }

    void run() {
        {
            // The button lives only in this inner block, so it is gone before the result is shown.
            const StopButton button(console_, coupling_msg::stop, stop_key);
            prompt_show(coupling_msg::running);
            // During the call groups_show() fills groups_ with interim results; the returned
            // groups then replace them.
            groups_ = engine::conflict_groups_find(model_, *this);
        }
        // After a stop the screen is left at once, without the final table, tone or wait for a
        // key.
        if (stopped_)
            return;
        screen_row_show({}, progress_row);
        table_show(Teachers::shown);
        if (groups_.empty())
            console_.window_message_show(coupling_msg::none_found, first_group_row + 1,
                                         members_column + 1);
        tone_play(console_, Tone::brief);
        prompt_show(coupling_msg::finished);
        console_.key_wait();
    }

private:
    bool goes_on() override {
        // The ticker is asked only on every fifth call, and without a tick neither the screen nor
        // the keyboard is touched, which keeps this cheap for the search.
        if (++ticks_ % ticks_per_mark != 0 || !ticker_.ticked())
            return true;
        std::string progress = padded({}, chain_column - 1) + chain_text_;
        // The mark runs through 20 columns and starts again: at tick 115 the step is 23, 23 % 20
        // is 3, and the star stands in column 13.
        text_place(progress, first_mark_column + ticks_ / ticks_per_mark % mark_columns, "*");
        screen_row_show(progress, progress_row);
        const Key key = console_.key_poll().key;
        // F10 stops at once. Another key pauses, and the pause decides; no key at all lets the
        // search go on.
        stopped_ = key == stop_key || (key != Key::none && !pause());
        return !stopped_;
    }

    void chain_show(engine::LessonId start, int length) override {
        chain_text_ = number_text(model_[start]) + ' ' + std::to_string(length);
    }

    void groups_show(std::span<const ConflictGroup> groups) override {
        // Copied, because pause() draws the groups again after this call has ended.
        groups_.assign(groups.begin(), groups.end());
        table_show(Teachers::hidden);
    }

    /// Lets the user read what has been found so far. False when that is enough.
    bool pause() {
        table_show(Teachers::shown);
        prompt_show(coupling_msg::paused);
        const bool continues = console_.key_wait().key == Key::enter;
        prompt_show(coupling_msg::running);
        return continues;
    }

    void table_show(Teachers teachers) {
        std::vector<std::string> lines = table_lines(model_, groups_, teachers, width_);
        // Fixes the number of lines to the rows inside the frame: missing ones become empty and
        // wipe what an earlier table left there, surplus ones are cut. A height of 13 gives 11
        // lines, in rows 4 to 14. The height must be at least 2, as a negative count would turn
        // into a huge size.
        lines.resize(static_cast<std::size_t>(height_ + 2 - first_group_row));
        int row = first_group_row;
        for (const std::string& line : lines)
            console_.field_show(line, row++, 2, width_, Colour::normal, TextFlow::cells);
    }

    void screen_row_show(std::string_view text, int row) {
        // The table window is open meanwhile, but progress and prompt rows count on the whole
        // screen.
        const WindowScope screen(console_.windows(), whole_screen);
        console_.field_show(text, row, 1, console_.columns(), Colour::normal, TextFlow::prose);
    }

    void prompt_show(int message) { screen_row_show(console_.message_line(message), prompt_row); }

    Console& console_;
    const engine::Model& model_;
    SecondTicker ticker_;
    // Width and height must stay declared before table_, which is built from them; members are
    // initialised in the order of declaration.
    int width_;
    int height_;
    OpenWindow table_;
    std::vector<ConflictGroup> groups_;
    std::string chain_text_;
    int ticks_ = 0;
    bool stopped_ = false;
};

}  // namespace

void coupling_analysis_run(Workbench& workbench) {
    Console& console = workbench.console();
    workbench.menu2_header_show(coupling_msg::title);
    console.key_bar().function_key_bar_show({});
    for (int line = 1; line <= explanation_lines; ++line)
        console.window_message_show(coupling_msg::explanation, explanation_row + line - 1, 1,
                                    Colour::normal, {}, line);
    if (weeks_ask(workbench))
        CouplingScreen(workbench).run();
}

}  // namespace kadro::timetable_screens
