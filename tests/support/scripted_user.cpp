/*
 * Drives a program by turns. A step checks what the program waits for, leaves an event or an
 * answer in the scripted window or dialogs, and gives the program the turn; control returns when
 * the program waits again or has ended. What it waits for decides how the same key or menu item is
 * delivered: as an event, as the result of a pop-up or as the answer to a box. A step that does
 * not fit ends in fail, which throws with the screen as it stands.
 */
#include "support/scripted_user.h"

#include "data_format/code_page.h"
#include "support/keyboard.h"

#include <algorithm>

namespace kadro {
namespace {

using MouseKind = MouseAction::Kind;

std::string name_of(Awaited what) {
    // The order must match the enumerators of Awaited, whose value is the index.
    constexpr std::array names{"nothing",      "keys or the mouse", "nothing but polls",
                               "a pop-up",     "a message box",     "a file dialog",
                               "a font dialog"};
    return names.at(static_cast<std::size_t>(what));
}

bool has_button(const MessageBox& box, BoxButton button) {
    if (button == BoxButton::cancel)
        return box.has_cancel;
    // A question has Yes and No but no OK, and any other box has OK alone. For OK on a question,
    // both sides are true, so the result is false.
    return box.is_question != (button == BoxButton::ok);
}

// The separator in front of both makes the match start at a whole label: "Turmas" fits "Listas >
// Turmas" but not "Listas > Novas Turmas".
bool path_ends_with(const std::string& path, std::string_view end) {
    return (" > " + path).ends_with(" > " + std::string(end));
}

}  // namespace

ScriptedUser& ScriptedUser::program_run(std::function<int()> program) {
    // Comes first, so that the earlier program is gone before its exit code and window are
    // cleared.
    stop();
    exit_code_.reset();
    platform_.window().content = {};
    platform_.window().events.clear();
    // The program is moved into the closure because it runs on after this call returns. The exit
    // code is set only when the program returns, which is what has_ended goes by.
    platform_.turns().start([this, program = std::move(program)] { exit_code_ = program(); });
    texts_check();
    return *this;
}

ScriptedUser& ScriptedUser::turn_give() {
    platform_.turns().resume();
    texts_check();
    return *this;
}

// Runs after each turn, so a missing text fails the step that brought it up.
void ScriptedUser::texts_check() {
    std::string numbers;
    for (const int number : platform_.window().missing_texts)
        numbers += ' ' + std::to_string(number);
    if (!numbers.empty() && !missing_texts_allowed_)
        fail("There is no text for" + numbers + '.');
}

ScriptedUser& ScriptedUser::type(std::string_view text) {
    std::vector<KeyPressed> keys;
    while (!text.empty())
        keys.push_back(key_typing(code_page::utf8_take(text)));
    return keys_press(keys);
}

ScriptedUser& ScriptedUser::press(Key key, int times) {
    return keys_press(std::vector(times, key_giving(key)));
}

ScriptedUser& ScriptedUser::press(PhysicalKey key, Modifier modifier) {
    return key_press({key, modifier});
}

ScriptedUser& ScriptedUser::press_control(char letter) {
    return key_press({PhysicalKey::character, Modifier::control, to_unicode(letter)});
}

ScriptedUser& ScriptedUser::keys_press(std::span<const KeyPressed> keys) {
    // A polling run gets all the keys in one turn. Otherwise each key has a turn of its own,
    // because one key may change what the next one meets: the first may open a box that the
    // second, Enter, then answers.
    if (awaited() == Awaited::poll) {
        std::ranges::copy(keys, std::back_inserter(platform_.window().events));
        return turn_give();
    }
    for (const KeyPressed& key : keys)
        key_press(key);
    return *this;
}

// While the program takes events, a key is simply an event. In a box Enter gives the preset
// button, in a pop-up a key from f1 on becomes its result, and Escape cancels. What is left goes
// to send, which fails with the reason.
ScriptedUser& ScriptedUser::key_press(const KeyPressed& key) {
    if (takes_events())
        return send(key);
    if (awaited() == Awaited::message_box && key.key == PhysicalKey::enter)
        return answer(box().preset);
    // Relies on the order of PhysicalKey: the keys that may leave a pop-up are f1 and those
    // declared after it.
    if (awaited() == Awaited::popup && key.key >= PhysicalKey::f1) {
        platform_.window().popup_result = {.key = key};
        return turn_give();
    }
    return key.key == PhysicalKey::escape ? cancel() : send(key);
}

std::span<const MenuItem> ScriptedUser::menu_shown() {
    return awaited() == Awaited::popup ? window().popup : window().menu_bar;
}

// An exact path is taken as soon as it is met; otherwise the label must be the end of a path.
// Several matches are fine if they share an id: "Turmas" under two menus gives 12 if both have id
// 12, but fails if one has 30.
int ScriptedUser::menu_id_of(std::string_view label) {
    std::optional<int> id;
    for (const MenuChoice& choice : menu_items()) {
        if (choice.path == label)
            return choice.id;
        if (!path_ends_with(choice.path, label))
            continue;
        if (id && id != choice.id)
            fail("Several menu items are called \"" + std::string(label) + "\":\n" +
                 menu_text(menu_shown()));
        id = choice.id;
    }
    if (!id)
        fail("There is no menu item \"" + std::string(label) + "\" in:\n" +
             menu_text(menu_shown()));
    return *id;
}

ScriptedUser& ScriptedUser::menu(std::string_view label) {
    return menu(menu_id_of(label));
}

// One enabled item with this id is enough, even if another with the same id is grey. The choice
// reaches an open pop-up as its result, and the menu bar as a command event.
ScriptedUser& ScriptedUser::menu(int id) {
    const auto is_it = [id](const MenuChoice& choice) { return choice.id == id && choice.enabled; };
    if (std::ranges::none_of(menu_items(), is_it))
        fail("No menu item " + std::to_string(id) + " can be chosen in:\n" +
             menu_text(menu_shown()));
    if (awaited() != Awaited::popup)
        return send(CommandChosen{id});
    platform_.window().popup_result = {.id = id};
    return turn_give();
}

ScriptedUser& ScriptedUser::menu_hover(std::string_view label) {
    // Unlike a choice, hovering also works on a grey item.
    return send(MenuItemHovered{menu_id_of(label)});
}

ScriptedUser& ScriptedUser::answer(BoxButton button) {
    // The call of box() also fails the step if no message box is open.
    if (!has_button(box(), button))
        fail("The box has no such button.");
    platform_.dialogs().button_answer = button;
    return turn_give();
}

ScriptedUser& ScriptedUser::cancel() {
    if (awaited() == Awaited::message_box)
        return answer(box().has_cancel || box().is_question ? BoxButton::cancel : BoxButton::ok);
    if (awaited() == Awaited::nothing || takes_events())
        fail("Nothing is open that could be cancelled.");
    // Clears both answers, since one given to an earlier dialog would otherwise be returned again.
    platform_.dialogs().file_answer.reset();
    platform_.dialogs().font_answer.reset();
    return turn_give();
}

ScriptedUser& ScriptedUser::choose_file(const Path& file) {
    expect(Awaited::file_dialog);
    platform_.dialogs().file_answer = files().working_folder() / file;
    return turn_give();
}

ScriptedUser& ScriptedUser::choose_font(const Font& font) {
    expect(Awaited::font_dialog);
    platform_.dialogs().font_answer = font;
    return turn_give();
}

ScriptedUser& ScriptedUser::click(CellPosition cell) {
    return drag(cell, cell);
}

ScriptedUser& ScriptedUser::right_click(CellPosition cell) {
    return send(MouseAction{MouseKind::right_press, cell});
}

// Moves one cell at a time towards the goal, diagonally while both row and column differ. From {2,
// 1} to {4, 2} it passes {3, 2} and {4, 2}. With equal ends there is no move, only press and
// release, which makes a click.
ScriptedUser& ScriptedUser::drag(CellPosition from, CellPosition to) {
    const auto step = [](int at, int goal) { return at + (goal > at) - (goal < at); };
    std::vector<MouseAction> actions{{MouseKind::left_press, from}};
    for (CellPosition at = from; at != to;) {
        at = {step(at.row, to.row), step(at.column, to.column)};
        actions.push_back({MouseKind::move, at});
    }
    actions.push_back({MouseKind::left_release, to});
    return mouse_use(actions);
}

/// A press that opens a box or ends the program takes the rest of the gesture with it.
ScriptedUser& ScriptedUser::mouse_use(std::span<const MouseAction> actions) {
    // The press is sent unconditionally, so the gesture fails if the program takes no events at
    // all; only the later actions may be dropped.
    send(actions.front());
    for (const MouseAction& action : actions.subspan(1))
        if (takes_events())
            send(action);
    return *this;
}

ScriptedUser& ScriptedUser::push_button(std::string_view label) {
    for (const PushButton& button : window().push_buttons)
        if (button.label == label)
            return send(CommandChosen{button.id});
    fail("There is no push button \"" + std::string(label) + "\".");
}

ScriptedUser& ScriptedUser::tool_button(std::string_view hint) {
    // Gathers the hints passed over, for the message if none fits.
    std::string hints;
    for (const ToolButton& button : window().tool_buttons) {
        if (button.hint.find(hint) != std::string::npos)
            return send(CommandChosen{button.id});
        hints += "  " + button.hint + '\n';
    }
    fail("There is no tool button \"" + std::string(hint) + "\" among:\n" + hints);
}

ScriptedUser& ScriptedUser::tool_button(int id) {
    if (std::ranges::count(window().tool_buttons, id, &ToolButton::id) == 0)
        fail("There is no tool button " + std::to_string(id) + '.');
    return send(CommandChosen{id});
}

ScriptedUser& ScriptedUser::scroll(Scrolled::Kind kind, int position) {
    if (window().scroll_bars.empty())
        fail("There is no scroll bar.");
    return send(Scrolled{window().scroll_bars.back().id, kind, position});
}

ScriptedUser& ScriptedUser::resize(int rows_that_fit) {
    // Set before the event is sent, so that the program finds the new size when it handles it.
    platform_.window().rows_that_fit = rows_that_fit;
    return send(Resized{});
}

ScriptedUser& ScriptedUser::send(const Event& event) {
    // Here the program neither waits for input nor polls, so expect always throws and names what
    // it waits for instead.
    if (!takes_events())
        expect(Awaited::input);
    platform_.window().events.push_back(event);
    return turn_give();
}

ScriptedUser& ScriptedUser::at_poll(int n, Key key) {
    return at_poll(n, key_giving(key));
}

ScriptedUser& ScriptedUser::at_poll(int n, const Event& event) {
    // Stored under the absolute number of the poll: after 40 polls, n = 3 means poll 43. No turn
    // is given, so the plan takes effect only in a later step.
    platform_.window().planned_events.emplace(platform_.window().polls + n, event);
    return *this;
}

ScriptedUser& ScriptedUser::halt_at_poll(int n) {
    platform_.window().halting_poll = platform_.window().polls + n;
    return *this;
}

ScriptedUser& ScriptedUser::resume() {
    expect(Awaited::poll);
    return turn_give();
}

// Must not call expect, box or fail, because fail itself calls it for its message. An open pop-up
// is already in the text of the window.
ScreenText ScriptedUser::screen() {
    const ScriptedDialogs& dialogs = platform_.dialogs();
    std::string text = window_text(window());
    if (awaited() == Awaited::message_box)
        text += box_text(dialogs.boxes.back());
    else if (awaited() == Awaited::file_dialog)
        text += "[file dialog: " + dialogs.file_dialog.title + "]\n" +
                dialogs.file_dialog.preset.string() + '\n';
    else if (awaited() == Awaited::font_dialog)
        text += "[font dialog]\n" + dialogs.font_preset.face + '\n';
    return {text};
}

CellPosition ScriptedUser::position_of(std::string_view text) {
    if (const auto position = text_position(window(), text))
        return *position;
    fail("The screen does not show \"" + std::string(text) + "\".");
}

const MessageBox& ScriptedUser::box() {
    expect(Awaited::message_box);
    return platform_.dialogs().boxes.back();
}

int ScriptedUser::exit_code() {
    if (!exit_code_)
        fail("The program has not ended.");
    return *exit_code_;
}

bool ScriptedUser::takes_events() {
    return awaited() == Awaited::input || awaited() == Awaited::poll;
}

// A program that has ended, or was never started, gets a message of its own, as there is nothing
// it could be waiting for.
void ScriptedUser::expect(Awaited what) {
    if (awaited() == Awaited::nothing)
        fail("The step is for " + name_of(what) + ", but no program runs.");
    if (awaited() != what)
        fail("The step is for " + name_of(what) + ", but the program waits for " +
             name_of(awaited()) + '.');
}

void ScriptedUser::fail(const std::string& reason) {
    throw ScriptFailure(reason + "\nThe screen:\n" + screen());
}

}  // namespace kadro
