// Runs one routine of main menu II on a loaded test school.
#pragma once

#include "engine/weeks/week_selection.h"
#include "support/school_builder.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"
#include "timetable_screens/main_menu_2.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

// A test fills the school first, since run writes its bytes to the user's files when called and
// ignores later additions.
class WorkbenchFixture : public testing::Test {
protected:
    ScriptedUser& run(std::function<void(Workbench&)> body) {
        user.files().put("ZODAT.ZOK", school.file_bytes());
        const auto loaded_body = [body](Console& console) {
            Workbench workbench(console);
            // A failed load leaves this lambda at once, so the body never works on a school that
            // was not loaded.
            ASSERT_EQ(workbench.timetable_load("ZODAT.ZOK", {}), engine::LoadError::none);
            // Needs the loaded model, and comes before the body so that its cells are read with a
            // week selected.
            engine::week_selection_apply(workbench.model());
            body(workbench);
        };
        return console_start(user, loaded_body, main_menu_2_identity);
    }

    SchoolBuilder school;
    ScriptedUser user;
};

}  // namespace kadro::timetable_screens
