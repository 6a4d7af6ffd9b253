// Whatever the user presses and clicks, no screen fails or lacks a text, and the data stay whole.
#include "allocation/commands.h"
#include "data_format/header_records.h"
#include "print_test.h"
#include "support/random_user.h"

namespace kadro::allocation {
namespace {

// Texts ending in a newline complete the entry, the others leave the field open for whatever comes
// next. Besides valid names there are values that fields must cope with, such as 99 and the
// division 1/0.
const Habits allocation_habits{.texts = {"X",     "X",     "&",     " ",    "?\n",  "0\n",
                                         "1\n",   "2\n",   "4\n",   "99\n", "5A\n", "5B\n",
                                         "ANA\n", "RUI\n", "MAT\n", "S1\n", "PD\n", "DT\n",
                                         "S",     "=\n",   "1/0\n"}};

class RandomInput : public PrintTest, public testing::WithParamInterface<unsigned> {
protected:
    // Besides ordinary data the school holds awkward cases: lessons without a teacher or class, a
    // locked one, and lesson 6 with blank periods, which causes the notice that begin() takes.
    RandomInput() {
        school.teacher("ANA").record("L3MAT").with("L5", teacher_duties::max_supervisions, "4");
        school.room("S1", "GIN").with("R2", room_zones::first_zone, "PATIO");
        school.zone("PATIO").request(2, 1, 2).request(1, 2, 3).zone("ATRIO").request(1, 1, 2);
        school.lesson(4, 2, {"5A", "?", "MAT", "S1"}).coupled({"5B"}).placed(1, 3);
        school.lesson(5, 1, {"", "RUI", "DT"}).with("U0", lesson_head::locked, "!");
        school.lesson(6, 1, {"5B", "?", "MAT"}).with("U0", lesson_head::periods, "");
        // The parity of the seed picks the setting, so 1800 runs with "1".
        school.header("D1", load_settings::annual_periods, GetParam() % 2 == 0 ? "1" : "0");
        timetable_format_put({"F00101K", "F20502", "F31012030103", "F4080", "P1F15102"});
    }

    /// Takes the notice of the lesson without periods that the school begins with, and no other.
    ScriptedUser& begin() {
        start();
        // Any other notice is left standing, so that the closing check of the main screen fails on
        // it.
        const bool only_blank_periods =
            testing::Value(user.screen(), Shows("Aula 6 da turma 5B")) &&
            testing::Value(user.screen(), DoesNotShow("não podem ser usados")) &&
            testing::Value(user.screen(), DoesNotShow("incompleto")) &&
            testing::Value(user.screen(), DoesNotShow("carácter nulo"));
        return only_blank_periods ? user.ok() : user;
    }

    // Of the 13 entries data_entry takes three and lesson_table two, which favours the screens
    // where data are typed.
    void screen_enter() {
        // clang-format off
        static constexpr int screens[] = {
            command::lesson_table, command::lesson_table, command::data_entry, command::data_entry,
            command::data_entry, command::plan_supervision, command::summary_formats,
            command::optimise_supervision, command::correct_supervision, command::regroup_classes,
            command::first_summary, command::list_collisions, command::timetable_formats};
        // clang-format on
        user.menu(random.one_of(screens));
    }

    RandomUser random{user, GetParam(), allocation_habits};
};

TEST_P(RandomInput, LeavesDataThatCanBeSavedAndReadAgain) {
    begin();
    // Twelve rounds of 120 steps make 1440 steps for one seed. The random user may also leave the
    // program, in which case begin() starts it again on the files as they were left.
    for (int round = 0; round < 12; ++round) {
        screen_enter();
        random.steps(120);
        random.settle();
        if (user.has_ended())
            begin();
    }
    const records::RecordTable data = saved();
    // A lesson heading has to be a separator or own a line record; a heading alone would be a
    // broken lesson.
    for (const int lesson : data.heads(ElementKind::lesson))
        EXPECT_TRUE(records::is_separator(data[lesson]) ||
                    data.entity_record_find(lesson, lesson_line::code) != records::no_record);
    EXPECT_THAT(begin().screen(), Shows("Chave Acesso"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::ValuesIn(random_seeds(4)));
// Seeds that once found a fault: a new lesson made a heading line whose key was then typed over.
INSTANTIATE_TEST_SUITE_P(Found, RandomInput, testing::Values(1800u));

}  // namespace
}  // namespace kadro::allocation
