/*
 * Checks how showing the global diagnosis moves the engine's phase. The body stays suspended
 * inside `global_diagnosis_show` while the list is up, so the test can read the model through
 * `model` at that moment, and `after` only once Escape has let the body go on.
 */
#include "timetable_screens/diagnosis/global_diagnosis_screen.h"

#include "timetable_screens/workbench_fixture.h"

namespace kadro::timetable_screens {
namespace {

using GlobalDiagnosisScreen = WorkbenchFixture;

TEST_F(GlobalDiagnosisScreen, KeepsTheExchangePhaseWhileTheListIsUpAndThenThePreparedOne) {
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1).placed(1, 3);
    const engine::Model* model = nullptr;
    engine::Phase after = engine::Phase::loading;
    run([&](Workbench& workbench) {
        model = &workbench.model();
        // A phase other than the two expected ones, so that neither check passes on a leftover.
        workbench.model().run.phase = engine::Phase::placing;
        global_diagnosis_show(workbench, ElementKind::teacher);
        after = workbench.model().run.phase;
    });
    ASSERT_THAT(user.screen(), Shows("Diagnóstico global: Profs."));
    EXPECT_EQ(model->run.phase, engine::Phase::exchanging);
    user.press(Key::escape);
    EXPECT_EQ(after, engine::Phase::prepared);
}

}  // namespace
}  // namespace kadro::timetable_screens
