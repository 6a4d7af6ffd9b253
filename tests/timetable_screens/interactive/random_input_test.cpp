// Whatever the user presses, clicks and drags, the timetable stays sound and can be saved.
#include "engine/load/timetable_load.h"
#include "support/random_user.h"
#include "support/tangled_school.h"
#include "timetable_screens/interactive/planner_fixture.h"

namespace kadro::timetable_screens {
namespace {

// Gives one line of text for each lesson, its number and its placements, so that two models can be
// compared and a difference read in the failure message.
std::vector<std::string> timetable_of(const engine::Model& model) {
    std::vector<std::string> lessons;
    for (const engine::LessonRecord& lesson : model.lessons)
        lessons.push_back(std::to_string(lesson.number) + ": " + placements_text(model, lesson));
    return lessons;
}

// The last five texts have no line end, so they leave their entry open for whatever the random
// user does next.
const Habits planner_habits{.texts = {"X\n",  "X\n", "X\n", "&\n",  " \n",   "+\n",   "+\n",
                                      ">\n",  "<\n", "1\n", "2\n",  "3\n",   "4\n",   "5\n",
                                      "7\n",  "8\n", "9\n", "5B\n", "RUI\n", "LAB\n", "S2\n",
                                      "#9\n", "T",   "S",   "-",    "2",     "3"},
                            .busy_area = {.row = 4, .column = 9, .height = 6, .width = 34},
                            .favourite_key = Key::f4,
                            .uses_menus = false};

class RandomInput : public PlannerFixture, public testing::WithParamInterface<unsigned> {
protected:
    // Saves through the menu, loads the file into a second model and compares the two. The
    // timetable is noted before the save, and the last step goes back to the interactive timetable
    // so that the random steps can continue there.
    void saved_file_check() {
        random.settle();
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

    // The seed drives the random user here and also picks the school in the test. The user belongs
    // to a base class, so it exists before this member is built from it.
    RandomUser random{user, GetParam(), planner_habits};
};

TEST_P(RandomInput, LeavesGridsThatAgreeWithARecountAndSurviveSaving) {
    enter(tangled_school(GetParam() % 2 == 0));
    for (int number = 1; number <= 1500; ++number) {
        random.step();
        // The recount follows every step, so a failure names the very step that broke the grids.
        // Saving is checked only at every hundredth, 15 times in all.
        ASSERT_THAT(engine::grids_recount(model()), testing::IsEmpty())
            << "after step " << number << '\n'
            << user.screen();
        if (number % 100 == 0) {
            // A fatal assertion only leaves the helper it stands in. Without this wrapper the loop
            // would go on after a failed check.
            ASSERT_NO_FATAL_FAILURE(saved_file_check()) << "after step " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::ValuesIn(random_seeds(4)));

}  // namespace
}  // namespace kadro::timetable_screens
