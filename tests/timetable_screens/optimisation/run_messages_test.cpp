#include "data_format/elements.h"
#include "support/busy_school.h"
#include "support/school_model.h"
#include "timetable_screens/module_fixture.h"

#include <regex>
#include <set>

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

TEST_F(RunMessages, AfterASeriesTheyAreThoseOfTheBestRunThatIsLoaded) {
    // 5C has one lesson period more than the week, and the runs differ in what they leave out: the
    // last of the seven leaves out a lesson that the best one places.
    SchoolBuilder school = busy_school(4);
    school.start_letter(StartLetter::optimise)
        .header("B1", school_totals::timetables_to_propose, "7");
    start(school);
    // The valuation of the last run, then that of the best run loaded, and then the warnings.
    const auto review_shown = [&] {
        const std::string screen = user.screen();
        return screen.find("Erros e advertências") != std::string::npos &&
               screen.find("Valoração") == std::string::npos;
    };
    for (int waits = 0; waits < 4 && !review_shown(); ++waits)
        user.press(Key::enter);
    ASSERT_TRUE(review_shown()) << user.screen();

    // The lessons that a run's timetable leaves with periods to place, as the user would get it.
    const auto unplaced_in = [&](const Path& file) {
        engine::SchoolModel run(records_in(file), StartLetter::interactive);
        std::set<int> unplaced;
        for (int lesson = 1; lesson <= busy_school_lessons; ++lesson)
            if (run.lesson(lesson).periods_to_place > 0)
                unplaced.insert(lesson);
        return unplaced;
    };
    const std::set<int> best = unplaced_in("ZODAT0.ZOK");
    ASSERT_FALSE(best.empty());
    ASSERT_NE(unplaced_in("ZODAT7.ZOK"), best) << "the last run must not be the best one";

    const std::string review = user.screen();
    const std::regex impossible(R"(Aula-No\. (\d+) - impossível)");
    std::set<int> listed;
    for (std::sregex_iterator line(review.begin(), review.end(), impossible), end; line != end;
         ++line)
        listed.insert(std::stoi((*line)[1]));
    EXPECT_EQ(listed, best) << review;
    user.press(Key::enter);
}

}  // namespace
}  // namespace kadro::timetable_screens
