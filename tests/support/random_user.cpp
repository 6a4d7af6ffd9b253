/*
 * Turns a seeded stream of random numbers into gestures: each step looks at what the program
 * awaits, and a helper for that state picks the key, text, click, choice or answer. Every draw
 * goes through `below`, so a seed repeats its run only while the number and order of draws stay
 * the same. Settling brings the program back to plain input from wherever the gestures have led.
 */
#include "support/random_user.h"

#include "support/menu_sweep.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace kadro {
namespace {

constexpr int function_key_count = 30;
constexpr int plain_function_key_count = 10;
// Settling goes on for at least this many rounds, because a program that awaits input may still
// have a form open.
constexpr int deepest_nesting = 8;
constexpr int most_steps_to_settle = 500;

// clang-format off
constexpr Key cursor_keys[] = {
    Key::left, Key::right, Key::right, Key::up, Key::down, Key::down, Key::enter, Key::enter,
    Key::page_up, Key::page_down, Key::home, Key::end, Key::control_left, Key::control_right,
    Key::control_home, Key::control_end, Key::control_page_up, Key::control_page_down,
    Key::control_plus, Key::control_minus, control_key('A'), control_key('B'), control_key('Z'),
    Key::insert, Key::delete_forward, Key::escape};
// clang-format on

}  // namespace

std::vector<unsigned> random_seeds(unsigned count) {
    unsigned first = 1;
    unsigned last = count;
    if (const char* range = std::getenv("KADRO_SEEDS"))
        if (std::sscanf(range, "%u-%u", &first, &last) != 2 || last < first)
            throw ScriptFailure("KADRO_SEEDS must be a range such as 100-900.");
    // Both ends count, so 100-900 gives 801 seeds. A `count` of 0 gives none: 0 - 1 + 1 wraps
    // round to 0.
    std::vector<unsigned> seeds(last - first + 1);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

void RandomUser::step() {
    switch (user_.awaited()) {
    case Awaited::input: input_give(); break;
    case Awaited::message_box: box_answer(); break;
    case Awaited::popup: menu_choose(); break;
    case Awaited::file_dialog: file_choose(); break;
    default: user_.cancel();
    }
    diagnostics_check(user_);
}

void RandomUser::steps(int count) {
    for (int number = 0; number < count && !user_.has_ended(); ++number)
        step();
}

void RandomUser::settle() {
    for (int level = 0; level < deepest_nesting || user_.awaited() != Awaited::input; ++level) {
        if (user_.has_ended())
            return;
        // Reached only while something other than input is awaited, as the loop otherwise ends
        // after eight rounds.
        if (level == most_steps_to_settle)
            throw ScriptFailure("There is no way out of:\n" + user_.screen());
        if (user_.awaited() == Awaited::message_box)
            box_answer();
        else if (user_.awaited() == Awaited::input && level % 2 == 1)
            // Escape stores what was typed, and a refused value keeps its field until it is
            // corrected: Ctrl+U puts back the value from before it.
            user_.press_control('U').press(Key::escape);
        else
            user_.press(Key::escape);
    }
}

// One draw shares out the gestures: 30% cursor keys, 25% texts, 22% function keys, 18% mouse, 4%
// controls, 1% menu. `habits_.texts` must not be empty, since `one_of` takes a remainder by its
// size.
void RandomUser::input_give() {
    const int percentile = below(100);
    if (percentile < 30)
        user_.press(one_of(cursor_keys));
    else if (percentile < 55)
        text_type(one_of(habits_.texts));
    else if (percentile < 77)
        function_key_press();
    else if (percentile < 95)
        mouse_use();
    else if (percentile < 99)
        control_use();
    else if (habits_.uses_menus)
        menu_choose();
}

// Without a favourite, each of the first ten keys has a chance of 1/20 + 1/60 = 1/15, and each of
// the others 1/60.
void RandomUser::function_key_press() {
    if (habits_.favourite_key != Key::none && one_in(2))
        user_.press(habits_.favourite_key);
    else
        user_.press(
            function_key(1 + below(one_in(2) ? plain_function_key_count : function_key_count)));
}

// Any character may open a box or a pop-up; the rest of the text is then dropped instead of typed
// into it.
void RandomUser::text_type(std::string_view text) {
    for (const char character : text)
        if (user_.awaited() == Awaited::input)
            user_.type({&character, 1});
}

void RandomUser::mouse_use() {
    // Two times in three the drag ends where it began, which makes it a click.
    const CellPosition from = some_cell();
    user_.drag(from, one_in(3) ? some_cell() : from);
}

/// A button, the scroll bar or the window's edge.
void RandomUser::control_use() {
    const WindowContent& window = user_.window();
    if (one_in(8))
        user_.resize(20 + below(30));
    else if (!window.push_buttons.empty() && one_in(2))
        user_.send(CommandChosen{one_of(window.push_buttons).id});
    else if (!window.scroll_bars.empty() && one_in(2))
        user_.scroll(Scrolled::Kind::to_position, below(window.scroll_bars.back().maximum + 1));
    else if (!window.tool_buttons.empty())
        user_.tool_button(one_of(window.tool_buttons).id);
}

// Serves an open pop-up as well as the menu bar. The test for an empty list must come before
// `one_of`, which cannot pick from nothing.
void RandomUser::menu_choose() {
    std::vector<MenuChoice> items = user_.menu_items();
    std::erase_if(items, [](const MenuChoice& item) { return !item.enabled; });
    if (habits_.uses_menus && !items.empty() && !one_in(10))
        user_.menu(one_of(items).id);
    else
        user_.press(Key::escape);
}

void RandomUser::box_answer() {
    if (!user_.box().is_question)
        user_.ok();
    else
        user_.answer(one_in(3) ? BoxButton::no : BoxButton::yes);
}

void RandomUser::file_choose() {
    if (habits_.uses_menus && !one_in(3))
        user_.choose_file(one_in(2) ? "ZODAT.ZOK" : "COPIA.ZOK");
    else
        user_.cancel();
}

CellPosition RandomUser::some_cell() {
    const WindowContent& window = user_.window();
    // With 25 rows this covers rows 2 to 25; the first row is left out.
    const CellArea whole{2, 1, static_cast<int>(window.rows.size()) - 1, window.grid.columns};
    const CellArea area = one_in(4) ? whole : habits_.busy_area;
    // Braces evaluate from left to right, so the row is always drawn before the column.
    return {area.row + below(area.height), area.column + below(area.width)};
}

}  // namespace kadro
