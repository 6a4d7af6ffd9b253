// A user who presses, types, clicks and chooses at random, the same way for the same seed.
#pragma once

#include "support/scripted_user.h"

#include <random>

namespace kadro {

/// The seeds 1 to `count`, or for a longer hunt the range that KADRO_SEEDS names, such as 100-900.
std::vector<unsigned> random_seeds(unsigned count);

/// What makes random input reach far into one module's screens.
struct Habits {
    std::vector<std::string_view> texts;
    /// Most clicks and drags fall here.
    CellArea busy_area{.row = 2, .column = 1, .height = 20, .width = 78};
    /// Pressed as often as all other function keys together, unless it is `Key::none`.
    Key favourite_key = Key::none;
    /// Whether steps include the menu bar and the pop-ups, which otherwise are left at once.
    bool uses_menus = true;
};

class RandomUser {
public:
    RandomUser(ScriptedUser& user, unsigned seed, Habits habits)
        : user_(user), habits_(std::move(habits)), random_(seed) {}

    /// One gesture that fits what the program waits for. It may end the program.
    void step();
    /// Stops early when the program ends.
    void steps(int count);
    /// Leaves every box, form and list.
    void settle();

    template <class Items>
    const auto& one_of(const Items& items) {
        return items[below(static_cast<int>(std::size(items)))];
    }

private:
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    bool one_in(int count) { return below(count) == 0; }

    void input_give();
    void function_key_press();
    void text_type(std::string_view text);
    void mouse_use();
    void control_use();
    void menu_choose();
    void box_answer();
    void file_choose();
    CellPosition some_cell();

    ScriptedUser& user_;
    Habits habits_;
    std::mt19937 random_;
};

}  // namespace kadro
