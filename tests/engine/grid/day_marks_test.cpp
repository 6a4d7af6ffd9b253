/*
 * Checks the marks that the lessons of a day leave on its cells for classes and teachers, and the
 * lunch breaks derived from the same day. A case writes the day as a pattern of x and dots,
 * monday_fill places it, and the result is compared as a string with one character per period.
 * Marks have to follow removals as well as placements, so one test takes its lessons out again and
 * expects nothing to remain.
 */
#include "engine/grid/day_marks.h"

#include "data_format/elements.h"
#include "data_format/weights.h"
#include "engine/grid/lunch.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

/// Places lesson 1 on Monday wherever `pattern` has an 'x'.
void monday_fill(SchoolBuilder& school, std::string_view pattern,
                 const LessonLine& line = {"5A", "ANA", "MAT"}, int number = 1) {
    // The lesson must be declared before the loop, because placed adds to the lesson declared
    // last.
    school.lesson(number, 9, line);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'x')
            school.placed(1, static_cast<int>(i) + 1);
}

auto flagged(CellFlag flag) {
    // The lambda keeps a copy of flag, since it is called after this function has returned and a
    // reference would dangle.
    return [flag](const TimetableCell& cell) { return cell.has(flag) ? '+' : '.'; };
}

auto marked(std::uint8_t mark) {
    return [mark](const TimetableCell& cell) { return cell.has_mark(mark) ? '+' : '.'; };
}

char digit(int value) {
    return static_cast<char>('0' + value);
}

TEST(DayMarks, TellWhereALessonWouldOpenOrCloseAGapOfAClass) {
    struct Case {
        std::string_view lessons, gap, edge, continuation;
    };
    // With one lesson in period 4, another in 3 or 5 would touch it, while one in 1, 2, 6 or 7
    // would leave a free period between, hence ++...++. A placed lesson can carry the mark too,
    // such as the one in period 6 of .xx..x. that stands apart.
    for (const Case& each : {Case{"...x...", "++...++", ".......", ".+...+."},
                             Case{"xxxxx..", "......+", ".+++...", ".+.+..+"},
                             Case{".xx..x.", ".....+.", "..+++..", "..+.+.."},
                             Case{"x...x..", "+.+.+.+", ".+.+...", ".+.+..+"}}) {
        SchoolBuilder builder({.morning_periods = 7});
        monday_fill(builder, each.lessons);
        SchoolModel school(builder);
        const ClassRecord& pupils = school.school_class("5A");
        SCOPED_TRACE(each.lessons);
        EXPECT_EQ(school.day_text(pupils, 1, flagged(CellFlag::gap)), each.gap);
        EXPECT_EQ(school.day_text(pupils, 1, marked(class_mark::edge)), each.edge);
        EXPECT_EQ(school.day_text(pupils, 1, marked(class_mark::double_continuation)),
                  each.continuation);
    }
}

TEST(DayMarks, FollowMainSubjectsAndDoublePeriodsAndGoWithTheLessons) {
    SchoolBuilder builder;
    builder.subject("MAT").options("H").school_class("5A");
    builder.with("K1", class_limits::max_consecutive_main_subjects, "2");
    builder.with("K1", class_limits::max_main_subjects_per_day, "2");
    monday_fill(builder, ".xx..");
    SchoolModel school(builder);
    const ClassRecord& pupils = school.school_class("5A");
    const ItemSpread& spread = school.model[school.lesson(1).items.front()].spread;

    // A lesson in 1 or 4 would make three main subjects in a row. The daily limit of two is
    // already reached, so it marks period 5 as well.
    EXPECT_EQ(school.day_text(pupils, 1, marked(class_mark::main_subject_run)), "+..+.");
    EXPECT_EQ(school.day_text(pupils, 1, flagged(CellFlag::main_subject_limit)), "+..++");
    EXPECT_EQ(school.day_text(pupils, 1, marked(class_mark::double_first)), ".+...");
    EXPECT_EQ(school.day_text(pupils, 1, marked(class_mark::double_second)), "..+..");
    EXPECT_EQ(spread.doubles, 1);

    school.place(1, 1, 4);
    // The third lesson in a row turns the double into a longer run, which no longer counts as one.
    EXPECT_EQ(school.day_text(pupils, 1, marked(class_mark::in_double)), ".....");
    EXPECT_EQ(spread.doubles, 0);

    for (const int period : {2, 3, 4})
        school.remove(1, 1, period);
    EXPECT_EQ(spread, ItemSpread{});
    for (const TimetableCell& cell : pupils.cells)
        EXPECT_TRUE(cell.flags.empty() && !cell.has_mark(std::uint8_t(~class_mark::used)));
}

TEST(DayMarks, MeasureTheEdgesRunsAndGapsOfATeacher) {
    struct Case {
        std::string_view lessons, edge_lengths, run_codes;
        int gaps;
    };
    // An edge length tells how far the day's first or last lesson shifts if the cell changes:
    // without period 2, .x..xx.. starts at 5, so it reads 3. A lone lesson reads 1. A run code is
    // the change in periods beyond the limit of 4: taking period 2 out of xxxxxx.. removes an
    // excess of 2, and filling period 4 of xxx.xxx. makes seven in a row, 3 too many.
    for (const Case& each :
         {Case{"..x.....", "21112345", "00000000", 0}, Case{".x..xx..", "13000112", "00000000", 2},
          Case{"xxxxx...", "10001123", "11111100", 0}, Case{"xxxxxx..", "10000112", "12222110", 0},
          Case{"xxx.xxx.", "10000011", "00030000", 1}}) {
        SchoolBuilder builder({.morning_periods = 8});
        builder.teacher("ANA").with("L1", teacher_limits::max_consecutive_periods, "4");
        monday_fill(builder, each.lessons);
        SchoolModel school(builder);
        const TeacherRecord& ana = school.teacher("ANA");
        SCOPED_TRACE(each.lessons);
        EXPECT_EQ(school.day_text(ana, 1, [](auto cell) { return digit(cell.edge_length()); }),
                  each.edge_lengths);
        EXPECT_EQ(school.day_text(ana, 1, [](auto cell) { return digit(cell.run_code()); }),
                  each.run_codes);
        EXPECT_EQ(ana.gaps, each.gaps);
    }
}

// One free period follows the lesson in period 4 of 5. Three are required, so two must come from
// the next morning, where periods 1 and 2 are marked.
TEST(DayMarks, KeepATeachersRestBetweenTwoDays) {
    SchoolBuilder builder;
    builder.teacher("ANA").with("L5", teacher_duties::free_marginal_periods, "3");
    monday_fill(builder, "...x.");
    SchoolModel school(builder);
    EXPECT_EQ(school.day_text(school.teacher("ANA"), 2, flagged(CellFlag::rest_too_short)),
              "++...");
    EXPECT_EQ(school.day_text(school.teacher("ANA"), 1, flagged(CellFlag::rest_too_short)),
              ".....");
}

TEST(Lunch, MarksWhatWouldTakeTheBreakAwayOrShortenALongOne) {
    struct Case {
        std::string_view lessons, missing, shortens, cells;
    };
    // In xxx.xx.. a lesson in period 4 would take the break away, and the cell is closed as well;
    // in xxxx.... period 5 is marked but stays open. The break in xx.....x lasts five periods
    // against a maximum of two.
    for (const Case& each : {Case{"xxx.xx..", "...+....", "........", "111#11.."},
                             Case{"xxxx....", "....+...", "........", "1111...."},
                             Case{"xx.....x", "........", ".+++++++", "11.....1"}}) {
        SchoolBuilder builder({.morning_periods = 4, .afternoon_periods = 4});
        builder.header("B4", weight_field::class_lunch_break.field, "4").school_class("5A");
        builder.with("K1", class_limits::min_lunch_periods, "1");
        builder.with("K1", class_limits::max_lunch_periods, "2");
        monday_fill(builder, each.lessons);
        SchoolModel school(builder);
        const ClassRecord& pupils = school.school_class("5A");
        SCOPED_TRACE(each.lessons);
        EXPECT_EQ(school.day_text(pupils, 1, flagged(CellFlag::lunch_missing)), each.missing);
        EXPECT_EQ(school.day_text(pupils, 1, flagged(CellFlag::lunch_too_long)), each.shortens);
        EXPECT_EQ(school.day(pupils, 1), each.cells);
    }
}

TEST(Lunch, FindsEachClassesBreakInTheSchoolsWindowAndBalancesTheLoad) {
    SchoolBuilder builder({.morning_periods = 4, .afternoon_periods = 3});
    builder.header("B3", week_settings::first_lunch_period, "04");
    builder.header("B3", week_settings::last_lunch_period, "06");
    builder.school_class("5A").with("K2", class_pupils::girls, "010");
    builder.school_class("5B").with("K2", class_pupils::girls, "002");
    monday_fill(builder, "xxx.xxx", {"5A", "ANA", "MAT"}, 1);
    monday_fill(builder, "xxxxx.x", {"5B", "RUI", "MAT"}, 2);
    SchoolModel school(builder);
    // Class 5B has its break in period 6, so period 5 counts towards its morning although the
    // school's morning has four periods.
    EXPECT_EQ(school.school_class("5B").days[0].morning_count(), 5);

    lunch_load_update(school.model, LunchCount::pupils);
    const int weight = school.model.weights.gwkmpma / 2;
    // Ten pupils have their break in period 4 and two in period 6; midway lies 6. The crowded
    // period gets a negative balance and the quieter one a positive balance, both from a
    // difference of 4. Period 5, where neither class has its break, stays at 0.
    EXPECT_EQ(school.model.periods[school.at(1, 4)].lunch_balance, -(10 - 6) * weight);
    EXPECT_EQ(school.model.periods[school.at(1, 5)].lunch_balance, 0);
    EXPECT_EQ(school.model.periods[school.at(1, 6)].lunch_balance, (6 - 2) * weight);
}

}  // namespace
}  // namespace kadro::engine
