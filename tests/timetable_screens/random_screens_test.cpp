// Whatever the user does on the way through main menu II's screens, the timetable stays sound.
#include "support/random_user.h"
#include "support/tangled_school.h"
#include "timetable_screens/interactive/planner_fixture.h"

namespace kadro::timetable_screens {
namespace {

const Habits viewer_habits{.texts = {"X",     "S",     "N",   "T",       "P",    " ",
                                     "+",     "-",     "?\n", "*\n",     "0\n",  "1\n",
                                     "2\n",   "3\n",   "9\n", "99\n",    "5A\n", "5B\n",
                                     "RUI\n", "LAB\n", "A\n", "P.TXT\n", "\b"}};

// Timetable view, diagnosis and printing by formats fill two of the twelve places each, so an even
// draw takes them twice as often as the other commands.
constexpr int screens[] = {
    command::timetable_view,    command::timetable_view,           command::diagnosis,
    command::diagnosis,         command::print_by_formats,         command::print_by_formats,
    command::print_summary,     command::print_summary_compressed, command::coupling_analysis,
    command::room_optimisation, command::timetable_compare,        command::interactive_timetable};

class RandomScreens : public PlannerFixture, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomScreens, LeaveGridsThatAgreeWithARecount) {
    RandomUser random(user, GetParam(), viewer_habits);
    // The parity of the seed chooses the school: seed 4 passes true, seed 5 passes false.
    const SchoolBuilder school = tangled_school(GetParam() % 2 == 0);
    school_files_put(user.files(), school);
    enter(school);
    for (int round = 0; round < 8; ++round) {
        user.menu(random.one_of(screens));
        random.steps(100);
        random.settle();
        // Random keys may have ended the program; without a new start, the recount and the next
        // round's menu command would have no running session.
        if (user.has_ended())
            enter(school);
        // The rounds go on from one another, so the test stops at the first round whose grids
        // differ from the recount.
        ASSERT_THAT(engine::grids_recount(model()), testing::IsEmpty()) << "in round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScreens, testing::ValuesIn(random_seeds(2)));

}  // namespace
}  // namespace kadro::timetable_screens
