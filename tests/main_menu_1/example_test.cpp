// The school that a newcomer meets first.
#include "engine/grid/recount.h"
#include "main_menu_1/planner.h"
#include "support/example_school.h"
#include "support/headless_optimiser.h"

namespace kadro::main_menu_1 {
namespace {

TEST(ExampleSchool, ValidatesAndTheOptimiserPlacesAllOfIt) {
    Planner user;
    example_school_put(user.files());

    user.open().menu("Optimização").press(Key::confirm).no();
    // Nothing below makes sense without this: the optimiser works on the file that the hand-over
    // saved, and a validation error would have kept the user in the menu.
    ASSERT_EQ(user.exit_code(), static_cast<int>(ModuleCode::main_menu_2));

    HeadlessOptimiser optimiser(user.saved());
    const engine::Model& model = optimiser.series_run();
    // Counts the grids afresh from the model, so that a slip in the running counts shows even when
    // the last report looks right.
    EXPECT_THAT(engine::grids_recount(model), testing::IsEmpty());
    EXPECT_EQ(optimiser.reports.back().current.valuation.unplaced, 0);
}

}  // namespace
}  // namespace kadro::main_menu_1
