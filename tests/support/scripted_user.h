// Plays the user of a program, one step at a time:
//
//     user.files().put("ZODAT.ZOK", school);
//     user.start([](Platform& platform) { return MainMenu1(platform).run(); });
//     user.menu("Turmas").type("5A").press(Key::down);
//     EXPECT_THAT(user.screen(), Shows("Abrir nova linha?"));
//
// After each step the program has run until it waits again or has ended. A step that does not fit
// what the program waits for throws a ScriptFailure with the screen in it. All texts are UTF-8.
#pragma once

#include "framework/input/key.h"
#include "support/screen_text.h"
#include "support/scripted_platform.h"

#include <type_traits>

namespace kadro {

/// A program that still waits is unwound with its user: declare what it refers to before the user.
class ScriptedUser {
public:
    ~ScriptedUser() { stop(); }

    ScriptedPlatform& platform() { return platform_; }
    MemoryFiles& files() { return platform_.files(); }
    ScriptedClock& clock() { return platform_.clock(); }
    const WindowContent& window() { return platform_.window().content; }

    /// Runs `program(Platform&)` in an empty window; files and clock stay from the last one. What
    /// it returns, a number or an enum if anything, is its exit code.
    template <class Program>
    ScriptedUser& start(Program program) {
        return program_run([this, program]() mutable {
            if constexpr (std::is_void_v<decltype(program(platform_))>)
                return program(platform_), 0;
            else
                return static_cast<int>(program(platform_));
        });
    }
    void stop() { platform_.turns().stop(); }

    // The keyboard. In a box, pop-up or dialog, Enter and Escape do what they do on a desktop.

    /// '\n' is Enter, '\t' Tab and '\b' Backspace.
    ScriptedUser& type(std::string_view text);
    ScriptedUser& press(Key key, int times = 1);
    ScriptedUser& press(PhysicalKey key, Modifier modifier = Modifier::none);
    ScriptedUser& press_control(char letter);

    // Menus: the open pop-up if there is one, else the menu bar.

    /// A label without its '&', or the end of a path where that is ambiguous: "Listas > Turmas".
    ScriptedUser& menu(std::string_view label);
    ScriptedUser& menu(int id);
    ScriptedUser& menu_hover(std::string_view label);

    // Boxes and dialogs.

    ScriptedUser& answer(BoxButton button);
    ScriptedUser& ok() { return answer(BoxButton::ok); }
    ScriptedUser& yes() { return answer(BoxButton::yes); }
    ScriptedUser& no() { return answer(BoxButton::no); }
    /// Leaves the open box, pop-up or dialog without a choice.
    ScriptedUser& cancel();
    ScriptedUser& choose_file(const Path& file);
    ScriptedUser& choose_font(const Font& font);

    // The mouse.

    ScriptedUser& click(CellPosition cell);
    ScriptedUser& click(int row, int column) { return click(CellPosition{row, column}); }
    /// On the first character of a text.
    ScriptedUser& click(std::string_view text) { return click(position_of(text)); }
    ScriptedUser& right_click(CellPosition cell = {2, 1});
    ScriptedUser& drag(CellPosition from, CellPosition to);
    ScriptedUser& push_button(std::string_view label);
    /// The first button whose hint holds this text.
    ScriptedUser& tool_button(std::string_view hint);
    ScriptedUser& tool_button(int id);
    /// The last scroll bar, like the wheel.
    ScriptedUser& scroll(Scrolled::Kind kind, int position = 0);

    // The window.

    ScriptedUser& resize(int rows_that_fit);
    ScriptedUser& close() { return send(CloseRequested{}); }
    /// Any other event.
    ScriptedUser& send(const Event& event);

    // Long runs, which poll and never wait. Polls count from 1, from now on. Say these before the
    // step that starts the run; see also ScriptedClock::tick_set.

    ScriptedUser& at_poll(int n, Key key);
    ScriptedUser& at_poll(int n, const Event& event);
    /// Halts the run there. Look at the screen, then take one step or `resume`.
    ScriptedUser& halt_at_poll(int n);
    ScriptedUser& resume();

    // What the user sees.

    /// Line n is row n, the title first. Push buttons and the open box, pop-up or dialog follow.
    ScreenText screen();
    std::string row(int number) { return row_text(window(), number); }
    const Cell& cell(CellPosition at) { return window().rows.at(at.row - 1).at(at.column - 1); }
    const Cell& cell(std::string_view text) { return cell(position_of(text)); }
    CellPosition position_of(std::string_view text);
    std::vector<MenuChoice> menu_items() { return menu_choices(menu_shown()); }
    /// The open message box.
    const MessageBox& box();

    Awaited awaited() { return platform_.turns().awaited(); }
    bool has_ended() const { return exit_code_.has_value(); }
    int exit_code();

    /// For tests of the bare number that stands in for a missing text.
    void missing_texts_allow() { missing_texts_allowed_ = true; }

private:
    ScriptedUser& program_run(std::function<int()> program);
    ScriptedUser& turn_give();
    void texts_check();
    ScriptedUser& keys_press(std::span<const KeyPressed> keys);
    ScriptedUser& key_press(const KeyPressed& key);
    ScriptedUser& mouse_use(std::span<const MouseAction> actions);
    bool takes_events();
    std::span<const MenuItem> menu_shown();
    int menu_id_of(std::string_view label);
    void expect(Awaited what);
    [[noreturn]] void fail(const std::string& reason);

    ScriptedPlatform platform_;
    std::optional<int> exit_code_;
    bool missing_texts_allowed_ = false;
};

}  // namespace kadro
