// Whatever the user presses and clicks, no screen fails or lacks a text, and the data stay whole.
#include "allocation/commands.h"
#include "data_format/header_records.h"
#include "print_test.h"

#include <random>

namespace kadro::allocation {
namespace {

class RandomInput : public PrintTest, public testing::WithParamInterface<unsigned> {
protected:
    RandomInput() {
        school.teacher("ANA").record("L3MAT").with("L5", teacher_duties::max_supervisions, "4");
        school.room("S1", "GIN").with("R2", room_zones::first_zone, "PATIO");
        school.zone("PATIO").request(2, 1, 2).request(1, 2, 3).zone("ATRIO").request(1, 1, 2);
        school.lesson(4, 2, {"5A", "?", "MAT", "S1"}).coupled({"5B"}).placed(1, 3);
        school.lesson(5, 1, {"", "RUI", "DT"}).with("U0", lesson_head::locked, "!");
        school.lesson(6, 1, {"5B", "?", "MAT"}).with("U0", lesson_head::periods, "");
        school.header("D1", load_settings::annual_periods, GetParam() % 2 == 0 ? "1" : "0");
        timetable_format_put({"F00101K", "F20502", "F31012030103", "F4080", "P1F15102"});
    }

    void screen_enter() {
        // clang-format off
        static constexpr int screens[] = {
            command::lesson_table, command::lesson_table, command::data_entry, command::data_entry,
            command::data_entry, command::plan_supervision, command::summary_formats,
            command::optimise_supervision, command::correct_supervision, command::regroup_classes,
            command::first_summary, command::list_collisions, command::timetable_formats};
        // clang-format on
        user.menu(one_of(screens));
    }

    void step() {
        switch (user.awaited()) {
        case Awaited::input: return input_give();
        case Awaited::message_box: return box_answer();
        case Awaited::popup: return popup_answer();
        default: user.cancel();
        }
    }

    /// Leaves every box, form and list.
    void settle() {
        for (int level = 0; level < 8 || user.awaited() != Awaited::input; ++level) {
            if (user.awaited() == Awaited::message_box)
                box_answer();
            else if (user.awaited() == Awaited::input)
                user.press(Key::escape);
            else
                user.cancel();
        }
    }

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    template <class Item, std::size_t count>
    const Item& one_of(const Item (&items)[count]) {
        return items[below(count)];
    }

    void box_answer() {
        if (!user.box().is_question)
            user.ok();
        else
            user.answer(below(3) == 0 ? BoxButton::no : BoxButton::yes);
    }

    /// The menu of the exits is never taken.
    void popup_answer() {
        std::vector<MenuChoice> items = user.menu_items();
        std::erase_if(items, [](const MenuChoice& item) { return !item.enabled; });
        if (std::ranges::count(items, command::end_saved, &MenuChoice::id) > 0)
            user.cancel();
        else
            user.menu(items[below(std::min<std::size_t>(items.size(), below(2) == 0 ? 3 : 9))].id);
    }

    void input_give() {
        // clang-format off
        static constexpr Key cursor_keys[] = {
            Key::left, Key::right, Key::right, Key::up, Key::down, Key::down, Key::enter, Key::enter,
            Key::page_up, Key::page_down, Key::home, Key::end, Key::control_left,
            Key::control_right, Key::control_home, Key::delete_forward, Key::escape};
        static constexpr std::string_view texts[] = {
            "X", "X", "&", " ", "?\n", "0\n", "1\n", "2\n", "4\n", "99\n", "5A\n", "5B\n", "ANA\n",
            "RUI\n", "MAT\n", "S1\n", "PD\n", "DT\n", "S", "=\n", "1/0\n"};
        // clang-format on
        const int choice = below(10);
        if (choice < 4)
            user.press(one_of(cursor_keys));
        else if (choice < 7)
            user.press(function_key(1 + below(below(2) == 0 ? 10 : 30)));
        else if (choice < 8)
            user.click(2 + below(19), 1 + below(78));
        else
            for (const char character : one_of(texts))
                if (user.awaited() == Awaited::input)
                    user.type({&character, 1});
    }

    std::mt19937 random_{GetParam()};
};

TEST_P(RandomInput, LeavesDataThatCanBeSavedAndReadAgain) {
    start();
    for (int round = 0; round < 12; ++round) {
        screen_enter();
        for (int number = 0; number < 120; ++number)
            step();
        settle();
    }
    const records::RecordTable data = saved();
    for (const int lesson : data.heads(ElementKind::lesson))
        EXPECT_TRUE(records::is_separator(data[lesson]) ||
                    data.entity_record_find(lesson, lesson_line::code) != records::no_record);
    EXPECT_THAT(start().screen(), Shows("Chave Acesso"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1U, 5U));

}  // namespace
}  // namespace kadro::allocation
