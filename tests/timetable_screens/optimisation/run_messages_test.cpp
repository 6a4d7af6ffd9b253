#include "timetable_screens/module_fixture.h"

namespace kadro::timetable_screens {
namespace {

using RunMessages = MainMenu2Fixture;

TEST_F(RunMessages, EveryPageOnTheScreenSaysThatItWaitsForEnter) {
    // Each lesson but the first four is impossible, and says so on a line of its own.
    SchoolBuilder school({.days = 2, .morning_periods = 2});
    school.start_letter(StartLetter::optimise)
        .header("B5", optimisation_settings::print_errors, "1");
    for (int number = 1; number <= 80; ++number)
        school.lesson(number, 1, {"5A", "ANA", "MAT"});
    start(school).type("CON").press(Key::confirm);

    int waits = 0;
    for (; waits < 20 && user.screen().find("Visualização") == std::string::npos; ++waits) {
        ASSERT_THAT(user.screen(), Shows("Digite ENTER")) << "wait " << waits;
        user.press(Key::enter);
    }
    EXPECT_GT(waits, 6) << "five pages, the closing prompts and the warnings";
    EXPECT_LT(waits, 20);
}

}  // namespace
}  // namespace kadro::timetable_screens
