/*
 * Shows the functions of the key bar as a scrolling list, with the help of the function under the
 * cursor in a second window, and returns the key that was chosen. The lines are collected once
 * from the bar, with a rule between rows of keys, and the window is sized from them. Each pass of
 * `run` draws the lines, reads a key and then moves the cursor, returns or ignores the key.
 * `top_`, `cursor_` and `height_` together determine the lines on view.
 */
#include "framework/keybar/function_key_list.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/messages.h"

#include <algorithm>

namespace kadro {
namespace {

/// A function, or without a key the rule between two rows of keys.
using ListLine = KeyFunction;

/// Beyond the screen's rows less these, the list scrolls.
constexpr int rows_left_to_the_screen = 10;
/// Its frame's bottom stands six rows above the screen's bottom edge.
constexpr int window_row = -7;
/// Of the label column: room for "Shift+F10" where the bar has more rows than the plain one.
constexpr int label_width_of_plain_keys = 7;
constexpr int label_width_of_all_keys = 11;
/// The list's place in its window, inside the frame.
constexpr int first_line_row = 2;
constexpr int text_column = 2;

std::vector<ListLine> lines_collect(const FunctionKeyBar& bar) {
    std::vector<ListLine> lines;
    for (const KeyFunction& function : bar.functions()) {
        // The last line is a function whenever this is tested, since each rule is followed at once
        // by one. So a rule never stands first, last or next to another, which `cursor_move`
        // relies on.
        if (!lines.empty() && function_row(lines.back().key) != function_row(function.key))
            lines.emplace_back();
        lines.push_back(function);
    }
    return lines;
}

std::string key_label(Key key) {
    constexpr std::string_view prefixes[] = {"F", "Shift+F", "Ctrl+F"};
    // The key's row, 0 to 2, picks the prefix: number 10 of row 1 becomes "Shift+F10".
    return std::string(prefixes[function_row(key)]) + std::to_string(function_number_in_row(key));
}

/// Without the key's name, with which some function texts begin.
std::string function_text(Console& console, int number) {
    std::string text = console.message_line(number);
    // A text such as "F3: Details" becomes "Details". The digit test spares words that merely
    // begin with F, and a text made up of nothing but such characters ends up empty.
    if (text.size() > 1 && text[0] == 'F' && is_digit(text[1]))
        text.erase(0, text.find_first_not_of("0123456789=: ", 1));
    return std::string(trimmed(double_blanks_squeeze(text)));
}

/// The usual room for the texts, or more when one of them needs it.
int text_width(Console& console, const std::vector<ListLine>& lines) {
    constexpr int usual_width = 59;
    int width = usual_width;
    for (const ListLine& line : lines)
        if (line.key != Key::none)
            width = std::max(width, length_of(function_text(console, line.text)));
    return width;
}

class FunctionKeyList {
public:
    // The members are computed from ones declared before them, so their declaration order matters:
    // `count()` needs `lines_`, and the window needs height and width. On a screen of 25 rows at
    // most 15 lines show. A bar with one row gives 7 + 59 = 66 columns, unless a text is longer or
    // the screen narrower.
    FunctionKeyList(Console& console, std::vector<ListLine> lines)
        : console_(console), lines_(std::move(lines)),
          height_(std::min(count(), console.rows() - rows_left_to_the_screen)),
          label_width_(console.key_bar().rows_present() > 1 ? label_width_of_all_keys
                                                            : label_width_of_plain_keys),
          width_(std::min(label_width_ + text_width(console, lines_), console.columns() - 2)),
          window_(console.windows(),
                  {.slot = window_slot::help,
                   .row = window_row,
                   .height = height_,
                   .width = width_,
                   .title = console.message_line(framework_msg::function_list)}) {}

    // The help box that `draw` puts up has a slot of its own, so it is closed apart from the
    // list's window.
    ~FunctionKeyList() { console_.windows().text_window_close(window_slot::notice); }

    Key run() {
        for (;;) {
            draw();
            const int row = cursor_ - top_ + first_line_row;
            const Key key = console_.key_read(row, text_column, {.passes_help_keys = true}).key;
            switch (key) {
            case Key::enter: return lines_[cursor_].key;
            case Key::escape: return Key::none;
            case Key::click: return clicked_key();
            case Key::up: cursor_move(-1); break;
            case Key::down: cursor_move(1); break;
            case Key::page_up: cursor_move(-height_); break;
            case Key::page_down: cursor_move(height_); break;
            default:
                // A function key ends the list and goes back to the caller; any other key just
                // leads to another pass.
                if (is_function_key(key))
                    return key;
            }
        }
    }

private:
    int count() const { return static_cast<int>(lines_.size()); }

    void draw() {
        // The index needs no check against the number of lines: `height_` is at most the count,
        // and `cursor_move` never raises `top_` above count minus height.
        for (int index = top_; index < top_ + height_; ++index) {
            const ListLine& line = lines_[index];
            const std::string text = line.key == Key::none
                                         ? std::string(width_, U'─'_cp)
                                         : padded(' ' + key_label(line.key), label_width_) +
                                               function_text(console_, line.text);
            console_.field_show(text, index - top_ + first_line_row, text_column, width_,
                                index == cursor_ ? Colour::selected : Colour::normal,
                                TextFlow::prose);
        }
        // Closed on each pass, so that a line without help does not keep the box of the line
        // before it.
        console_.windows().text_window_close(window_slot::notice);
        if (const int help = lines_[cursor_].help; help != 0)
            console_.message_show({.messages = {help},
                                   .kind = BoxKind::show_only,
                                   .slot = window_slot::notice,
                                   .row = 0,
                                   .title = framework_msg::help_title});
    }

    void cursor_move(int lines) {
        // Stops at either end of the list. One more step in the same direction gets the cursor off
        // a rule and onto a function.
        cursor_ = std::clamp(cursor_ + lines, 0, count() - 1);
        if (lines_[cursor_].key == Key::none)
            cursor_ += lines > 0 ? 1 : -1;
        // Scrolls only as far as needed: with a height of 15, moving down to index 15 raises
        // `top_` from 0 to 1.
        top_ = std::clamp(top_, cursor_ - height_ + 1, cursor_);
    }

    Key clicked_key() const {
        const MouseRequest& click = console_.click();
        const int line = click.row - first_line_row;
        const bool on_line = click.window == window_slot::help && line >= 0 && line < height_;
        // A rule has no key, so a click on it gives `Key::none` like one outside the lines, and
        // the list closes either way.
        return on_line ? lines_[top_ + line].key : Key::none;
    }

    Console& console_;
    std::vector<ListLine> lines_;
    int height_;
    int label_width_;
    int width_;
    OpenWindow window_;
    int top_ = 0;
    int cursor_ = 0;
};

}  // namespace

Key function_key_list_show(Console& console) {
    std::vector<ListLine> lines = lines_collect(console.key_bar());
    if (!lines.empty())
        return FunctionKeyList(console, std::move(lines)).run();

    // Reached only when no key of the bar has a function text. The message stands until a key is
    // read, and that key is dropped.
    const WindowScope scope(console.windows(), window_slot::notice);
    console.message_show({.messages = {framework_msg::no_function_help},
                          .kind = BoxKind::show_only,
                          .slot = window_slot::notice});
    console.key_read(2, 2, {.passes_help_keys = true});
    console.windows().text_window_close(window_slot::notice);
    return Key::none;
}

}  // namespace kadro
