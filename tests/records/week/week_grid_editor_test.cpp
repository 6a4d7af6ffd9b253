/*
 * Drives the week grid's form and grid with scripted keys and checks what the user sees and what
 * the records hold afterwards. A test starts from a few literal records, types into the form or,
 * after F9, into the grid, and leaves with Escape before it compares records. The later tests also
 * store lessons and breaks, to see which of them a smaller week removes.
 */
#include "records/week/week_grid_editor.h"

#include "records/entry/entry_fixture.h"

namespace kadro::records {
namespace {

class WeekGridEditor : public EntryFixture {
protected:
    void open(const std::string& week) { start({week}, week_grid_edit); }

    // Trailing blanks are cut, so expected texts can end at their last digit.
    std::string day_record(int day) const {
        return std::string(trimmed_right(workspace->data()[week_day::position(day)].line()));
    }
};

TEST_F(WeekGridEditor, TheFormDividesEveryDayAndTheDayRecordsFollow) {
    open("B3060600");
    // Five days of eight periods, two of them in the afternoon, give six M and two T, and 5 × 8 =
    // 40 periods a week. The sixth day keeps its record, filled with zeros.
    user.type("5\n8\n2\n");
    EXPECT_THAT(user.screen(), AllOf(Shows("Sexta        M M M M M M T T"), DoesNotShow("Sábado")));
    user.press(Key::escape);
    EXPECT_EQ(day_record(5), "C51 6 7 8 0 0 0 0 0");
    EXPECT_EQ(day_record(6), "C60 0 0 0 0 0 0 0 0");
    EXPECT_EQ(header(school_totals::position, school_totals::week_periods), "40 ");
    EXPECT_EQ(workspace->settings().periods_per_day, 8);
}

TEST_F(WeekGridEditor, CellsTakeHalvesAndUpToFiveBreaks) {
    open("B3020800");
    // Typing alternates between a period and the narrow column after it, so the stars fall after
    // periods 2 and 4. T is typed at period 7 only, yet the afternoon runs from 7 to 8. On the
    // second day six stars are typed and the record holds the first five.
    user.press(Key::f9)
        .type("m m*m m*m m t")
        .press(Key::down)
        .press(Key::home)
        .type("m*m*m*m*m*m*");
    user.press(Key::escape, 2);
    EXPECT_EQ(day_record(1), "C11 6 7 8 2 4 0 0 0");
    EXPECT_EQ(day_record(2), "C21 8 0 0 1 2 3 4 5");
    EXPECT_EQ(workspace->settings().afternoon_periods, 2);
}

TEST_F(WeekGridEditor, TheHelpOfAPeriodAndOfABreakSaysWhereTheBreakMarkGoes) {
    open("B3010400");
    EXPECT_THAT(user.press(Key::f9).press(Key::f2).screen(),
                Shows("vai na coluna estreita entre dois tempos"));
    // Escape closes the help first; Right then moves from the period to the break column beside
    // it.
    user.press(Key::escape).press(Key::right);
    EXPECT_THAT(user.press(Key::f2).screen(),
                Shows("é o intervalo entre o tempo à esquerda e o tempo à"));
}

TEST_F(WeekGridEditor, ARefusedCharacterLeavesTheCellAsItWas) {
    open("B3010400");
    // Two steps right pass the break column and reach period 2, which is inside the day, so a
    // blank is refused.
    user.press(Key::f9).press(Key::right, 2);
    EXPECT_THAT(user.type(" ").screen(), Shows("só é possível em TL marginais"));
    EXPECT_THAT(user.type("x").screen(), AllOf(Shows("Caracter incorrecto"), Shows("M M M M")));
}

TEST_F(WeekGridEditor, DeletingTheLastPeriodOfEveryDayShortensTheDay) {
    open("B3020600");
    // Both days lose period 6, so the header falls to 5. When one day keeps it, the header stays
    // at 6.
    user.click("Segunda").press(Key::end).type(" ").press(Key::down).type(" ").press(Key::escape,
                                                                                     2);
    EXPECT_EQ(header(week_settings::position, week_settings::periods_per_day), "5 ");
    EXPECT_EQ(workspace->week_grid().periods, 5);
}

TEST_F(WeekGridEditor, AShorterWeekTakesTheLessonsOffTheDaysAndPeriodsThatGo) {
    // The week shrinks from 5 × 6 to 4 × 5. The first lesson loses 501 and the second both 106 and
    // 206: two lessons, three periods. 405 is the last place that still fits, so the third lesson
    // stays whole.
    start({"B3050600", "U0   1  2", "PL501     203             X  ", "U0   2  2", "PL106     206",
           "U0   3  2", "PL101R1   405R2            X "},
          week_grid_edit);
    user.type("4\n5\n");
    EXPECT_THAT(user.press(Key::escape).screen(),
                Shows("Aulas retiradas: 2 (3 tempos lectivos, que ficam por colocar)"));
    EXPECT_THAT(stored("PL"),
                testing::ElementsAre("PL        203", "PL", "PL101R1   405R2            X"));
    EXPECT_EQ(workspace->data()[header_record_count].count, 1);
}

TEST_F(WeekGridEditor, ADayMadeShorterInTheGridLosesItsLessonsAndBreaksThere) {
    // Day 1 loses period 6. 106R1 and 106R2 count as one period of the first lesson, and the third
    // lesson loses another, which makes two. Of the breaks at 106, the one without a name is
    // removed but not counted.
    start({"B3020600", "U0   1  2", "PL106R1   106R2   203R1", "PL203R2", "U0   2  1", "PL105",
           "U0   3  2", "PL106     206", "H0PAT", "H1", "PN103ANA  106ANA  206RUI", "PN106",
           "H0COR", "H1", "PN106RUI"},
          week_grid_edit);
    user.press(Key::f9).press(Key::end).type(" ");
    EXPECT_THAT(user.press(Key::escape, 2).screen(),
                AllOf(Shows("Aulas retiradas: 2 (2 tempos lectivos, que ficam por colocar)"),
                      Shows("Vigilâncias retiradas: 2")));
    EXPECT_EQ(day_record(1), "C11 5 0 0 0 0 0 0 0");
    EXPECT_EQ(header(week_settings::position, week_settings::periods_per_day), "06");
    EXPECT_THAT(stored("PL"), testing::ElementsAre("PL                203R1", "PL203R2", "PL105",
                                                   "PL        206"));
    // A record left with no break goes; the other breaks stay as they were.
    EXPECT_THAT(stored("PN"), testing::ElementsAre("PN103ANA          206RUI"));
}

TEST_F(WeekGridEditor, WarnsOfAWeekThatIsTooLong) {
    // Seven days of 21 periods make 147, one more than the maximum.
    open("B3072100");
    EXPECT_THAT(user.press(Key::escape).screen(), Shows("Máximo 146"));
}

}  // namespace
}  // namespace kadro::records
