#include "timetable_screens/optimisation/progress_display.h"

#include "engine/grid/placing.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/workbench_fixture.h"

namespace kadro::timetable_screens {
namespace {

using namespace std::chrono_literals;

using ProgressDisplayRun = WorkbenchFixture;

TEST_F(ProgressDisplayRun, DrawsTheWatchedTimetableAgainOnlyEveryNineSecondsOrAtAKey) {
    school.lesson(1, 2, {"5A", "ANA", "MAT"});
    user.clock().tick_set(1s);  // a step of the run takes a second
    user.at_poll(1, Key::f5);
    run([](Workbench& workbench) {
        const LongRun long_run(workbench, msg::main_menu_title);
        engine::Model& model = workbench.model();
        const auto step = [&] { model.progress_show(8011, {.lesson = engine::LessonId{1}}); };
        step();
        engine::lesson_place(model, model[engine::LessonId{1}], model.periods.find(1, 1));
        for (int second = 0; second < 20; ++second)
            step();
    });
    user.halt_at_poll(4).type("2ana\n");
    EXPECT_THAT(user.screen(), testing::Not(Shows("│5A"))) << "drawn when F5 chose it";
    user.halt_at_poll(10).resume();
    EXPECT_THAT(user.screen(), Shows("│5A"));
    user.resume();
}

}  // namespace
}  // namespace kadro::timetable_screens
