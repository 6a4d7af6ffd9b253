// Whatever the user presses, clicks and drags, the timetable stays sound and can be saved.
#include "engine/load/timetable_load.h"
#include "timetable_screens/interactive/planner_fixture.h"

#include <random>

namespace kadro::timetable_screens {
namespace {

/// Couplings, doubles, alternative rooms, closed periods, an unnamed teacher and two week types.
SchoolBuilder tangled_school(bool with_week_types) {
    SchoolBuilder school({.days = 5, .morning_periods = 4, .afternoon_periods = 2});
    school.room("S1", "S2").request(-3, 2, 1, 2).room("S2", "S1").room("LAB");
    school.teacher("ANA").request(-3, 5, 1, 6).school_class("5B").request(-3, 0, 6);
    school.lesson(1, 4, {"5A", "ANA", "MAT", "S1"}).doubles(1, 2).placed(1, 1).placed(1, 2);
    school.lesson(2, 3, {"5A", "RUI", "POR", "S1"}).placed(2, 3).placed(3, 1);
    school.lesson(3, 4, {"5B", "ANA", "MAT", "S2"}).placed(2, 1).placed(3, 2).placed(4, 2);
    school.lesson(4, 2, {"5A", "EVA", "FIS", "LAB"}).coupled({"5B", "RUI", "QUI", "S1"});
    school.placed(4, 3).placed(4, 4);
    school.lesson(5, 3, {"5B", "?", "ING"}).request(-3, 1, 1, 3).placed(3, 3);
    school.lesson(6, 2, {"", "EVA", "DT", "S2"}).placed(5, 1);
    school.lesson(7, 3, {"5C", "RUI", "POR", "LAB"})
        .block(3)
        .placed(1, 1)
        .placed(1, 2)
        .placed(1, 3);
    if (with_week_types) {
        school.week_types(2).lesson_group("A", "X ").lesson_group("B", " X");
        school.lesson(8, 2, {"5A", "EVA", "ART", "LAB"}).in_group("A").placed(2, 4);
        school.lesson(9, 2, {"5A", "EVA", "MUS", "LAB"}).in_group("B").placed(2, 4);
    }
    return school;
}

std::vector<std::string> timetable_of(const engine::Model& model) {
    std::vector<std::string> lessons;
    for (const engine::LessonRecord& lesson : model.lessons)
        lessons.push_back(std::to_string(lesson.number) + ": " + placements_text(model, lesson));
    return lessons;
}

class RandomInput : public PlannerFixture, public testing::WithParamInterface<unsigned> {
protected:
    void step() {
        switch (user.awaited()) {
        case Awaited::input: return input_give();
        case Awaited::message_box: return box_answer();
        default: user.cancel();
        }
    }

    /// Leaves every box, form and list.
    void settle() {
        for (int level = 0; level < 6 || user.awaited() != Awaited::input; ++level) {
            if (user.awaited() == Awaited::message_box)
                box_answer();
            else
                user.press(Key::escape);
        }
    }

    void saved_file_check() {
        settle();
        const std::vector<std::string> on_screen = timetable_of(model());
        user.menu(command::timetable_save).ok();
        engine::EngineHost host;
        engine::EngineMemory memory;
        engine::Model loaded(host, memory);
        ASSERT_EQ(engine::timetable_load(loaded, records_in(), StartLetter::interactive),
                  engine::LoadError::none);
        ASSERT_EQ(timetable_of(loaded), on_screen);
        user.menu(command::interactive_timetable);
    }

private:
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    template <class Item, std::size_t count>
    const Item& one_of(const Item (&items)[count]) {
        return items[below(count)];
    }

    /// Mostly where the lessons are.
    CellPosition some_cell() {
        if (below(4) == 0)
            return {2 + below(20), 1 + below(80)};
        return {4 + below(6), 9 + below(34)};
    }

    void box_answer() {
        if (!user.box().is_question)
            user.ok();
        else
            user.answer(below(4) == 0 ? BoxButton::no : BoxButton::yes);
    }

    void text_type(std::string_view text) {
        for (std::size_t at = 0; at < text.size() && user.awaited() == Awaited::input; ++at)
            user.type(text.substr(at, 1));
    }

    void input_give() {
        // clang-format off
        static const Key cursor_keys[] = {
            Key::left, Key::right, Key::right, Key::up, Key::down, Key::enter, Key::page_up,
            Key::page_down, Key::home, Key::end, Key::control_left, Key::control_right,
            Key::control_home, Key::control_end, Key::control_plus, Key::control_minus,
            control_key('A'), control_key('B'), control_key('Z'), Key::escape};
        static const char* const texts[] = {
            "X\n", "X\n", "X\n", "&\n", " \n", "+\n", "+\n", ">\n", "<\n", "1\n", "2\n", "3\n", "4\n",
            "5\n", "7\n", "8\n", "9\n", "5B\n", "RUI\n", "LAB\n", "S2\n", "#9\n", "T", "S", "-", "2", "3"};
        // clang-format on
        switch (below(10)) {
        case 0:
        case 1: user.press(one_of(cursor_keys)); break;
        case 2:
        case 3:
        case 4: text_type(one_of(texts)); break;
        case 5:
        case 6: user.press(function_key(below(3) == 0 ? 4 : 1 + below(30))); break;
        case 7:
        case 8: user.click(some_cell()); break;
        default: {
            const CellPosition from = some_cell();
            user.drag(from, some_cell());
        }
        }
    }

    std::mt19937 random_{GetParam()};
};

TEST_P(RandomInput, LeavesGridsThatAgreeWithARecountAndSurviveSaving) {
    enter(tangled_school(GetParam() % 2 == 0));
    for (int number = 1; number <= 1500; ++number) {
        step();
        ASSERT_THAT(engine::grids_recount(model()), testing::IsEmpty())
            << "after step " << number << '\n'
            << user.screen();
        if (number % 100 == 0) {
            ASSERT_NO_FATAL_FAILURE(saved_file_check()) << "after step " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1U, 5U));

}  // namespace
}  // namespace kadro::timetable_screens
