/*
 * Opens the room optimisation on two lessons that stand in R2 although R1 is planned for them, and
 * judges each run by the rooms in the placement records afterwards. The fixture stops at the
 * command's first screen, so each test gives its own answers and keys.
 */
#include "data_format/placements.h"
#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/commands.h"

namespace kadro::timetable_screens {
namespace {

using testing::ElementsAre;

class RoomUseCommand : public MainMenu2Fixture {
protected:
    /// Both lessons are in the alternative of their room, and the first is fixed.
    RoomUseCommand() {
        SchoolBuilder school;
        school.start_letter(StartLetter::view).room("R1", "R2").room("R2");
        school.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).placed(1, 1, 'X', "R2");
        school.lesson(2, 1, {"5A", "RUI", "POR", "R1"}).placed(1, 2, ' ', "R2");
        start(school).menu(command::room_optimisation);
    }

    std::vector<std::string> rooms_saved() {
        // This leaves main menu II, so a test calls it last.
        user.menu(command::to_main_menu_1);
        std::vector<std::string> rooms;
        // Names are cut to two characters, enough for R1 and R2; a longer name would lose its end.
        for (const DataRecord& record : records_in())
            if (record.is(placement_line::code))
                rooms.emplace_back(record.text(placement_line::room(0)).substr(0, 2));
        return rooms;
    }
};

TEST_F(RoomUseCommand, RunsWithTheAnswersGiven) {
    EXPECT_THAT(user.screen(), Shows("S Podem ser mudadas as salas previstas"));
    user.type("n").press(Key::f8);
    // The fixed lesson 1 keeps R2, while lesson 2 returns to R1.
    EXPECT_THAT(rooms_saved(), ElementsAre("R2", "R1"));
}

TEST_F(RoomUseCommand, ExplainsItselfAndDoesNothingOnEscape) {
    EXPECT_THAT(user.press(Key::f2).screen(), Shows("Distribui de novo as salas"));
    user.press(Key::escape);
    EXPECT_THAT(rooms_saved(), ElementsAre("R2", "R2"));
}

TEST_F(RoomUseCommand, PutsTheRoomsBackWhenStopped) {
    // F10 is arranged before F8 starts the run, so that it arrives while the run is polling.
    user.at_poll(1, Key::f10).press(Key::f8).ok();
    EXPECT_THAT(rooms_saved(), ElementsAre("R2", "R2"));
}

}  // namespace
}  // namespace kadro::timetable_screens
