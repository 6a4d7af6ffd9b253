#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/commands.h"

namespace kadro::timetable_screens {
namespace {

using testing::AllOf;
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
        EXPECT_THAT(screen, Shows("Furos: tempos livres de turmas junto a aulas"));
        for (const char run : {'0', '1', '2', '3'})
            EXPECT_THAT(screen, ContainsRegex(std::string("ZODAT") + run + " +[0-9]+ +1 +0 +0"));
        EXPECT_THAT(user.row(user.position_of("Digite ENTER").row), Not(Shows("─")));
        EXPECT_THAT(user.screen(), Not(Shows("aconselhável cancelar")));

        // A repeated series shows only its last, so the window says how many ran: mode B
        // stops at the second in a row without gain, mode C at the whole timetable.
        const std::string series_line = "Séries de horários feitas: ";
        if (mode == "B")
            EXPECT_THAT(screen, Shows(series_line + "3"));
        else if (mode == "C")
            EXPECT_THAT(screen, Shows(series_line + "1"));
        else
            EXPECT_THAT(screen, Not(Shows(series_line)));

        // The series of mode A ends with the best run loaded; the others end with a cycle.
        if (mode == "A") {
            EXPECT_THAT(user.press(Key::enter).screen(), Shows("Digite ENTER"));
            EXPECT_THAT(user.screen(), ContainsRegex("\\s+[0-9]+ +1 +0 +0 .*\n.*ZODAT0"));
        }
        EXPECT_THAT(user.press(Key::enter).screen(), Not(Shows("Valoração")));
        EXPECT_THAT(user.screen(), Shows("impossível colocá-la"));
        user.stop();
    }
}

TEST_F(ValuationWindow, PointsToTheLessonsLeftWithoutTheirRoom) {
    // Both lessons fall in the only period, and S1 costs nothing when it is missing.
    SchoolBuilder school({.days = 1, .morning_periods = 1});
    school.start_letter(StartLetter::optimise);
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).lesson(2, 1, {"5B", "RUI", "MAT", "S1"});
    start(school);
    EXPECT_THAT(user.press(Key::enter).screen(),
                AllOf(Shows("Digite ENTER"), ContainsRegex("ZODAT0 +[0-9]+ +0 +0 +0"),
                      Shows("1 T.Lectivos ficaram sem sala (Diagnóstico > Salas")));
    EXPECT_THAT(user.press(Key::enter).screen(), Shows("1 T.Lectivos ficaram sem sala"));
}

}  // namespace
}  // namespace kadro::timetable_screens
