// Runs main menu II on the interactive timetable, with the live model at hand.
#pragma once

#include "engine/grid/recount.h"
#include "engine/grid/room_cells.h"
#include "support/test_module.h"
#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/main_loop.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

/// The periods of a lesson with their rooms: "1.1 S1, 2.3 -" for day, period and room.
inline std::string placements_text(const engine::Model& model, const engine::LessonRecord& lesson) {
    // Slots count from one, and a slot without a room gives "-", so a lesson with two slots and
    // one room reads "1.1 S1 -".
    std::string text;
    for (const engine::PositionEntry& position : lesson.placed()) {
        const engine::PeriodEntry& period = model.periods[position.period];
        text += (text.empty() ? "" : ", ") + std::to_string(period.day) + '.' +
                std::to_string(period.number_in_day);
        for (int slot = 1; slot <= lesson.slot_count(); ++slot) {
            const auto room = engine::lesson_room_find(model, lesson.id, position.period, slot);
            text += ' ' + (room ? model[room].key : "-");
        }
    }
    return text;
}

// enter() or run() must come first: they start the session that the accessors look into.
class PlannerFixture : public MainMenu2Fixture {
protected:
    ScriptedUser& enter(SchoolBuilder school) {
        user.files().put("ZODAT.ZOK", school.start_letter(StartLetter::interactive).file_bytes());
        return run();
    }

    // Leaves the data file as it is, so a test can restart on what an earlier session saved.
    ScriptedUser& run() {
        const auto body = [this](Console& console) {
            Workbench workbench(console);
            // The workbench is local to the session, so workbench() and model() may be used only
            // until the main loop returns.
            workbench_ = &workbench;
            menu2_main_loop(workbench);
        };
        return console_start(user, body, main_menu_2_identity);
    }

    Workbench& workbench() { return *workbench_; }
    engine::Model& model() { return workbench_->model(); }

    std::string placements_of(int number) {
        // Checks that the grids agree with a recount before the placements are read; a mismatch
        // fails the test but the text is still returned.
        EXPECT_THAT(engine::grids_recount(model()), testing::IsEmpty());
        return placements_text(model(), model()[engine::lesson_search(model(), number)]);
    }

private:
    // Null until a session has started.
    Workbench* workbench_ = nullptr;
};

}  // namespace kadro::timetable_screens
