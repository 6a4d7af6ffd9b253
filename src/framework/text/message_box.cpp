// The console's boxes: those of the desktop, and those drawn on the character screen.

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/messages.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace kadro {
namespace {

constexpr int narrowest_box = 8;
constexpr int widest_box = 78;
constexpr int answer_column = 3;
// Each answer is three columns wide, its letter between two rules: yes takes columns 4 to 6, and
// no takes 9 to 11. The string drawn in yes_no_answer_wait and its click checks both depend on
// this.
constexpr int yes_column = 4;
constexpr int no_column = 9;

bool is_question(BoxKind kind) {
    return kind != BoxKind::notice && kind != BoxKind::show_only;
}

// The messages' lines come first, each message up to its first missing line, then the caller's own
// lines.
std::vector<std::string> lines_collect(Console& console, const BoxRequest& request) {
    std::vector<std::string> lines;
    for (const int message : request.messages) {
        if (message == 0)
            continue;
        // Line 1 is always taken, so that a missing message shows its number.
        for (int line = 1; line == 1 || console.texts().message_text_get(message, line); ++line)
            lines.push_back(console.message_line(message, request.arguments, line));
    }
    lines.insert(lines.end(), request.lines.begin(), request.lines.end());
    return lines;
}

/// Opens the box with its last line, or with all lines, moved right to leave room for a field.
/// Gives the row of the last line.
int box_open(Console& console, const BoxRequest& request, int last_line_indent, int indent = 0) {
    std::vector<std::string> lines = lines_collect(console, request);
    // At least one line is needed, because the field for an answer stands on the last one.
    if (lines.empty())
        lines.emplace_back();
    const std::string title = request.title != 0 ? console.message_line(request.title) : "";
    int width = std::max(narrowest_box, length_of(title));
    for (const std::string& line : lines)
        width = std::max(width, length_of(line));

    const int height = static_cast<int>(lines.size());
    console.windows().window_open_at({.slot = request.slot,
                                      .row = request.row,
                                      .column = request.column,
                                      .height = height,
                                      .width = std::min(width + last_line_indent, widest_box),
                                      .title = title});
    for (int line = 1; line <= height; ++line)
        console.window_text_show(lines[line - 1], line + 1,
                                 2 + (line == height ? last_line_indent : indent), Colour::normal,
                                 TextFlow::prose);
    return height + 1;
}

char answer_letter(Console& console, int message) {
    // The padding gives an empty text a blank to take, since front() needs a character.
    return char_upper(padded(console.message_text_copy(message), 1).front());
}

Answer yes_no_answer_wait(Console& console, const BoxRequest& request, int row) {
    const char yes = answer_letter(console, framework_msg::yes_answer);
    const char no = answer_letter(console, framework_msg::no_answer);
    const char preset = request.kind == BoxKind::yes_preset  ? yes
                        : request.kind == BoxKind::no_preset ? no
                                                             : ' ';
    constexpr char rule = U'─'_cp;
    if (is_question(request.kind))
        console.window_text_show(std::string{rule, yes, rule, rule, rule, rule, no, rule}, row + 1,
                                 yes_column);

    for (;;) {
        // Each pass starts again from the preset, so a letter that is neither answer is replaced
        // and the question goes on.
        std::string letter(1, preset);
        const Key key =
            console.field_input(letter, row, answer_column, {.auto_exit = true}).raw_key;
        const MouseRequest& click = console.click();
        const bool clicked_inside = key == Key::click && click.window == request.slot;
        if (clicked_inside && click.row == row + 1 && click.column >= yes_column &&
            click.column < yes_column + 3)
            return Answer::yes;
        // A notice has nothing to decline, so a click here confirms it as well.
        if (clicked_inside && click.row == row + 1 && click.column >= no_column &&
            click.column < no_column + 3)
            return is_question(request.kind) ? Answer::no : Answer::yes;

        // A click on the answer's row counts as Enter and accepts the letter in the field.
        const bool entered = key == Key::enter || (clicked_inside && click.row == row);
        // This comes before the check for a notice, so that a notice with can_cancel can be
        // cancelled too. Without can_cancel, Escape leaves a question open unless a command is
        // waiting.
        if (!entered && (key == Key::escape || key == Key::click) && request.can_cancel)
            return Answer::cancel;
        if (request.kind == BoxKind::notice || (entered && letter.front() == yes))
            return Answer::yes;
        // A menu command would answer Escape for ever, so it declines.
        if ((entered && letter.front() == no) || console.commands().waiting)
            return Answer::no;
    }
}

}  // namespace

Answer Console::message_show(int message, BoxKind kind, const MessageArguments& arguments) {
    return message_show({.messages = {message}, .kind = kind, .arguments = arguments});
}

Answer Console::message_show(std::initializer_list<int> messages, BoxKind kind,
                             const MessageArguments& arguments) {
    return message_show({.messages = messages, .kind = kind, .arguments = arguments});
}

// All kinds but show_only go to a desktop dialog, which is not given the request's slot, place or
// title. message_box_show puts the same request on the character screen.
Answer Console::message_show(const BoxRequest& request) {
    if (request.kind == BoxKind::show_only)
        return message_box_show(request);

    std::string text;
    // The break goes before a line, and only once there is text: "", "A", "", "B" become "A", an
    // empty line and "B", without the blank line at the top.
    for (const std::string& line : lines_collect(*this, request))
        text += (text.empty() ? "" : "\n") + to_utf8(trimmed(line));
    const bool question = is_question(request.kind);
    // With nothing_preset the dialog starts on No, whereas the box on the character screen starts
    // with a blank field.
    const BoxButton preset = !question                             ? BoxButton::ok
                             : request.kind == BoxKind::yes_preset ? BoxButton::yes
                                                                   : BoxButton::no;
    screen_refresh();
    const BoxButton button =
        platform_.dialogs().message_box_run({.caption = to_utf8(trimmed(identity_.version_text)),
                                             .text = text,
                                             .is_question = question,
                                             .has_cancel = request.can_cancel,
                                             .preset = preset});
    return button == BoxButton::cancel ? Answer::cancel
           : button == BoxButton::no   ? Answer::no
                                       : Answer::yes;
}

// With show_only it returns at once and leaves the box open, and the answer has no meaning.
// Otherwise the box is opened, answered and closed here.
Answer Console::message_box_show(const BoxRequest& request) {
    const WindowScope scope(windows_);
    if (request.kind == BoxKind::show_only) {
        box_open(*this, request, 0);
        screen_refresh();
        return Answer::no;
    }
    const CommandHold hold(commands_);
    // The box is open before the wait starts, as its row is an argument. Its last line moves from
    // column 2 to 5, which frees column 3 for the answer.
    const Answer answer =
        yes_no_answer_wait(*this, request, box_open(*this, request, answer_column));
    windows_.text_window_close(request.slot);
    return answer;
}

FieldResult Console::message_box_input(const BoxRequest& request, std::string& text,
                                       const FieldOptions& options) {
    const WindowScope scope(windows_);
    // The length of text on entry sets the room for the field: five characters give an indent of
    // 7, so the lines start at column 9, and columns 3 to 7 are free for input with one blank
    // after them.
    const int indent = length_of(text) + 2;
    const FieldResult result =
        field_input(text, box_open(*this, request, indent, indent), answer_column, options);
    windows_.text_window_close(request.slot);
    return result;
}

}  // namespace kadro
