/*
 * Runs pieces of a long calculation on a workbench and checks what the user sees of it. The first
 * test steps a scripted clock and halts the run at chosen polls, to see when the watched timetable
 * is drawn again. The second plays through three runs by hand and checks which of their warnings
 * are left to read.
 */
#include "timetable_screens/optimisation/progress_display.h"

#include "engine/grid/placing.h"
#include "engine/optimiser/messages.h"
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
        // The lesson is placed after the first step, so a picture drawn before that lacks 5A and
        // only a later drawing can show it.
        engine::lesson_place(model, model[engine::LessonId{1}], model.periods.find(1, 1));
        for (int second = 0; second < 20; ++second)
            step();
    });
    // Poll 4 comes before nine seconds have passed, so the old picture still stands. Poll 10 comes
    // after them.
    user.halt_at_poll(4).type("2ana\n");
    EXPECT_THAT(user.screen(), testing::Not(Shows("│5A"))) << "drawn when F5 chose it";
    user.halt_at_poll(10).resume();
    EXPECT_THAT(user.screen(), Shows("│5A"));
    user.resume();
}

TEST_F(ProgressDisplayRun, TheWarningsToReadAreThoseOfTheTimetableThatIsLeft) {
    for (int number = 1; number <= 4; ++number)
        school.lesson(number, 1, {"5A", "ANA", "MAT"});
    run([](Workbench& workbench) {
        engine::Model& model = workbench.model();
        WarningLog& log = workbench.progress().warnings();
        const auto impossible = [&](std::initializer_list<int> lessons) {
            // The long run ends with each call, so none is open any more when the warnings are
            // reviewed.
            const LongRun long_run(workbench, msg::main_menu_title);
            for (const int lesson : lessons)
                model.warn(engine::optimiser_msg::lesson_impossible,
                           {.lesson = engine::LessonId{static_cast<std::uint16_t>(lesson)}});
        };
        impossible({1});  // a run that is not the best
        // Beginning a run sets the earlier warnings apart; otherwise lesson 1 would be kept along
        // with 2 and 3 as part of the best run. Restoring the best run drops lesson 4 in the same
        // way, and the review then leaves out lesson 3, which has been placed.
        log.run_begin();
        impossible({2, 3});
        log.best_run_keep();
        log.run_begin();
        impossible({4});
        log.best_run_restore();
        // Lesson 3 found its place later in the best run.
        engine::lesson_place(model, model[engine::LessonId{3}], model.periods.find(1, 1),
                             {.counted = true});
        workbench.progress().warnings_review();
    });
    EXPECT_THAT(user.screen(), AllOf(Shows("Aula-No. 2 - impossível"), DoesNotShow("Aula-No. 1 "),
                                     DoesNotShow("Aula-No. 3 "), DoesNotShow("Aula-No. 4 ")));
    user.press(Key::enter);
}

}  // namespace
}  // namespace kadro::timetable_screens
