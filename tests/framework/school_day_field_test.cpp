/*
 * Feeds keys and typed dates to the field that picks a school day, and checks that a refused date
 * leaves the field as it was.
 */
#include "framework/calendar/school_day_field.h"

#include "support/record_text.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

TEST(SchoolDayField, TakesATypedDateOrMovesByDaysAndWeeks) {
    const SchoolCalendar calendar(records_of({"B305", "C92609072706302"}));
    DayInput input;
    ScriptedUser user;
    console_start(user,
                  [&](Console& console) { input = school_day_input(console, calendar, 1, 5, 5); });
    EXPECT_THAT(user.press(Key::up).screen(),
                AllOf(Shows(" 7. 9. SG-A/37"), Shows("Semana seguinte")));
    EXPECT_THAT(user.press(Key::page_down).press(Key::down).screen(), Shows("15. 9. TE-B/38"));
    // The first two dates do not exist; the third lies outside the school year.
    for (const char* wrong : {"30.02.\n", "15.13.\n", "15.08.\n"}) {
        EXPECT_THAT(user.type(wrong).screen(), Shows("Data errada")) << wrong;
        EXPECT_THAT(user.ok().screen(), Shows("15. 9."));
    }
    user.type("1,10  \n");
    EXPECT_TRUE(user.has_ended());
    // Day 1 is 7 September and weekends count, so 1 October, 24 days on, is day 25.
    EXPECT_EQ(input.day, 25);
    EXPECT_EQ(day_set_text(calendar, calendar.teaching_days_mark(1, 25, week_type_bit(2))),
              "B  7. 9./37- 1.10./40       ");
}

}  // namespace
}  // namespace kadro
