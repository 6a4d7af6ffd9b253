// Every menu item and every offered function key runs, with a timetable and without any data.
#include "main_menu_1/main_menu_1.h"
#include "support/menu_sweep.h"
#include "support/screen_matchers.h"
#include "support/tangled_school.h"

namespace kadro::main_menu_1 {
namespace {

TEST(MenuSweep, RunsEverythingOnAPlacedSchool) {
    const SweepResult result = menus_sweep(menu1_main, tangled_school(true));
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_THAT(result.ways, testing::Contains("Ficheiro > Fim - Sem gravar dados"));
}

TEST(MenuSweep, RunsEverythingOnAnEmptySchool) {
    EXPECT_THAT(menus_sweep(menu1_main, SchoolBuilder()).failures, testing::IsEmpty());
}

}  // namespace
}  // namespace kadro::main_menu_1
