// Every menu item and every offered function key runs, with a timetable and without any data.
#include "support/menu_sweep.h"
#include "support/screen_matchers.h"
#include "support/tangled_school.h"
#include "timetable_screens/main_menu_2.h"

namespace kadro::timetable_screens {
namespace {

TEST(MenuSweep, RunsEverythingOnAPlacedSchool) {
    const SweepResult result = menus_sweep(menu2_window_main, tangled_school(true));
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_THAT(result.ways, testing::Contains("Ficheiro > Fim - Sem gravar dados"));
}

TEST(MenuSweep, RunsEverythingOnAnEmptySchool) {
    EXPECT_THAT(menus_sweep(menu2_window_main, SchoolBuilder()).failures, testing::IsEmpty());
}

}  // namespace
}  // namespace kadro::timetable_screens
