// Whatever the user presses, clicks and chooses, no screen fails and the data can be read again.
#include "main_menu_1/commands.h"
#include "planner.h"
#include "support/random_user.h"
#include "support/tangled_school.h"

namespace kadro::main_menu_1 {
namespace {

// Most texts end in Enter and so complete a field; those without it leave the field open for
// whatever the next random step presses.
const Habits entry_habits{.texts = {"X",    "S",    "N",      " ",     "+",     "-",     "3",
                                    "-3\n", "?\n",  "0\n",    "1\n",   "2\n",   "4\n",   "20\n",
                                    "99\n", "5A\n", "5B\n",   "ANA\n", "RUI\n", "MAT\n", "S1\n",
                                    "A\n",  "K\n",  "NOVO\n", "*\n",   "\b"}};

// data_entry holds four of the fourteen places, so an even draw opens it four times as often as
// another screen.
constexpr int screens[] = {command::data_entry,          command::data_entry,
                           command::data_entry,          command::data_entry,
                           command::school_data,         command::week_grid,
                           command::time_requests,       command::daily_summary,
                           command::show_lesson_summary, command::lesson_summary_format,
                           command::print_base_data,     command::print_formats,
                           command::period_times,        command::validate};

class RandomInput : public testing::TestWithParam<unsigned> {};

// The seed drives the random user and also picks the school: even seeds pass true to
// tangled_school, odd ones false. A failure needs the same seed to come back.
TEST_P(RandomInput, LeavesDataThatCanBeSavedAndReadAgain) {
    Planner user;
    RandomUser random(user, GetParam(), entry_habits);
    const SchoolBuilder school = tangled_school(GetParam() % 2 == 0);
    school_files_put(user.files(), school);
    user.open();
    for (int round = 0; round < 8; ++round) {
        user.menu(random.one_of(screens));
        random.steps(120);
        random.settle();
        // Random steps may end the program. Reopening with the school overwrites ZODAT.ZOK, so the
        // next round starts from the original data.
        if (user.has_ended())
            user.open(school);
    }
    user.save();
    random.settle();
    // Opening without a school reads the file just saved.
    EXPECT_THAT(user.open().screen(), Shows("Chave"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::ValuesIn(random_seeds(2)));

}  // namespace
}  // namespace kadro::main_menu_1
