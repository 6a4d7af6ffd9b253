/*
 * Runs a menu in a window and hands back the command of the entry the user takes.
 * vertical_list_run strips a leading title and turns away lists with nothing to choose; a
 * VerticalList then alternates between drawing, reading a key and acting on it. The preset search
 * and move_from both pass over disabled entries, so current_ rests on one that can be taken. The
 * entries are only borrowed through the span and must outlive the call.
 */
#include "timetable_screens/program/vertical_list.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/files/data_file_dialogs.h"
#include "timetable_screens/program/data_commands.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int longest_text = 60;
constexpr int status_row = 24;

bool is_selectable(const ListEntry& entry) {
    return entry.kind != ListEntry::Kind::disabled;
}

class VerticalList {
public:
    VerticalList(Workbench& workbench, std::span<const ListEntry> entries)
        : workbench_(workbench), console_(workbench.console()), entries_(entries) {
        for (const ListEntry& entry : entries) {
            // The cut applies to the bare text, before the brackets of a disabled entry go round
            // it. The width is measured on the bare text too; its 3 extra columns cover the two
            // brackets.
            const std::string text = console_.message_line(entry.text).substr(0, longest_text);
            texts_.push_back(is_selectable(entry) ? text : '(' + text + ')');
            width_ = std::max(width_, length_of(text) + 3);
        }
    }

    int run(int preset_command) {
        console_.key_bar().function_key_bar_show({msg::list_key_bar});
        workbench_.autosave_check();
        const OpenWindow window(console_.windows(),
                                {.row = 5, .column = 22, .height = count(), .width = width_});
        // Starting one before the list makes entry 0 the first one tried. The preset search comes
        // after it and changes current_ only for a selectable match; if several match, the last
        // one wins.
        move_from(-1, +1);
        for (int index = 0; index < count(); ++index)
            if (entries_[index].command == preset_command && is_selectable(entries_[index]))
                current_ = index;
        for (;;) {
            draw();
            const KeyPress press = console_.key_read(row_of(current_), 2);
            if (leaves(press.key))
                return command::none;
            // After a declined question confirmed() is false, and the loop draws the list again
            // with the cursor where it was.
            if (key_handle(press) && confirmed())
                return entries_[current_].command;
        }
    }

private:
    static int row_of(int index) { return index + 2; }
    static bool leaves(Key key) {
        return key == Key::escape || key == Key::control_end || key == Key::f5 || key == Key::f6;
    }
    int count() const { return static_cast<int>(entries_.size()); }

    void draw() {
        for (int index = 0; index < count(); ++index)
            console_.field_show(texts_[index], row_of(index), 3, width_ - 1,
                                index == current_ ? Colour::selected : Colour::normal);
    }

    /// True when the key takes the current entry.
    bool key_handle(KeyPress press) {
        switch (press.key) {
        case Key::enter: return true;
        case Key::click: return console_.click().row == row_of(current_);
        case Key::down:
        case Key::right:
        case Key::control_right: move_from(current_, +1); break;
        case Key::up:
        case Key::left:
        case Key::control_left: move_from(current_, -1); break;
        case Key::home: move_from(-1, +1); break;
        case Key::end: move_from(count(), -1); break;
        case Key::character: character_handle(press.character); break;
        case Key::f4: data_file_list_choose(console_); break;
        case Key::f7: data_save_run(workbench_); break;
        default: break;
        }
        return false;
    }

    void character_handle(char character) {
        if (!is_digit(character))
            return move_from(current_, +1, char_upper(character));
        // The hint goes to a row of the whole screen, not of the list's window, hence the change
        // of scope.
        const WindowScope screen(console_.windows(), whole_screen);
        workbench_.status().status_line_show(msg::num_lock_hint, {}, status_row);
    }

    /// To the next selectable entry in a direction, round the ends; with a hot key, to the next
    /// that begins so.
    void move_from(int index, int step, char hot_key = 0) {
        // Adding count() keeps the sum from going negative before the remainder: among 5 entries,
        // up from 0 gives (0 - 1 + 5) % 5 = 4. The starting values -1 and count() work the same
        // way and give 0 and 4. After count() tries the round is complete; without a match
        // current_ stays as it was.
        for (int tried = 0; tried < count(); ++tried) {
            index = (index + step + count()) % count();
            if (is_selectable(entries_[index]) &&
                (hot_key == 0 || char_upper(texts_[index][0]) == hot_key)) {
                current_ = index;
                return;
            }
        }
    }

    bool confirmed() {
        const ListEntry& entry = entries_[current_];
        return entry.kind != ListEntry::Kind::confirmed ||
               console_.message_show(entry.text, BoxKind::no_preset) == Answer::yes;
    }

    Workbench& workbench_;
    Console& console_;
    std::span<const ListEntry> entries_;
    std::vector<std::string> texts_;
    int width_ = 0;
    int current_ = 0;
};

}  // namespace

int vertical_list_run(Workbench& workbench, std::span<const ListEntry> entries,
                      int preset_command) {
    if (!entries.empty() && entries.front().kind == ListEntry::Kind::title) {
        workbench.menu2_header_show(entries.front().text);
        entries = entries.subspan(1);
    }
    // Also true for an empty list. It guarantees run() an entry to put the cursor on; without it
    // entries_[0] could be disabled or not exist.
    if (std::ranges::none_of(entries, is_selectable))
        return command::none;
    return VerticalList(workbench, entries).run(preset_command);
}

}  // namespace kadro::timetable_screens
