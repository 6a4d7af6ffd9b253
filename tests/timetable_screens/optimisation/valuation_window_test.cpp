#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/commands.h"

namespace kadro::timetable_screens {
namespace {

using testing::ContainsRegex;
using testing::Not;

using ValuationWindow = MainMenu2Fixture;

/// One period more than its week has.
SchoolBuilder overfull_school(std::string_view mode) {
    SchoolBuilder school({.days = 2, .morning_periods = 2});
    school.start_letter(StartLetter::optimise)
        .header("B1", school_totals::timetables_to_propose, "3")
        .header("B1", school_totals::optimisation_type, mode);
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).lesson(2, 2, {"5A", "RUI", "POR"});
    return school.lesson(3, 1, {"5A", "EVA", "FIS"});
}

TEST_F(ValuationWindow, TellsTheResultOfEveryRunOnceTheSeriesIsOver) {
    for (const std::string_view mode : {"A", "B", "C"}) {
        const std::string screen = start(overfull_school(mode)).screen();
        EXPECT_THAT(screen, testing::HasSubstr("Hor.  Estim. TNP   Furos +3NP"));
        for (const char run : {'0', '1', '2', '3'})
            EXPECT_THAT(screen, ContainsRegex(std::string("ZODAT") + run + " +[0-9]+ +1 +0 +0"));
        EXPECT_THAT(user.row(user.position_of("Digite ENTER").row), Not(Shows("─")));
        EXPECT_THAT(user.screen(), Not(Shows("aconselhável cancelar")));

        EXPECT_THAT(user.press(Key::enter).screen(), Not(Shows("Valoração")));
        EXPECT_THAT(user.screen(), Shows("impossível colocá-la"));
        user.stop();
    }
}

}  // namespace
}  // namespace kadro::timetable_screens
