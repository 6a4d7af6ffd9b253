/*
 * Checks what a load makes of the data records: the time grid, the weights, limits and lessons,
 * the numbering of lines without a teacher, successions and time requests. Each test writes a
 * school with SchoolBuilder, sets single fields to the edge case, loads it and compares the model,
 * at times together with the host's warnings and notices. Loads that are expected to fail pass
 * SchoolModel::MayFail. The order in which elements are written matters, since their ids count
 * from 1 in that order.
 */
#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/usable_values.h"
#include "data_format/weights.h"
#include "engine/load/messages.h"
#include "engine/model/queries.h"
#include "support/record_text.h"
#include "support/school_model.h"

#include <gmock/gmock.h>

namespace kadro::engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Five days of 4 + 2 periods give 30 indices counted from 0: Monday morning is 0 to 3, its
// afternoon 4 and 5, and 29 is the last period of Friday.
TEST(TimeGrid, KnowsHalfDaysBreaksAndNeighbouringDays) {
    SchoolBuilder school({.days = 5, .morning_periods = 4, .afternoon_periods = 2});
    school.header("C1", week_day::break_after(0), "2");
    school.header("B3", week_settings::first_period_number, "0");
    const SchoolModel loaded(school);
    const TimeGrid& grid = loaded.model.periods;

    ASSERT_EQ(grid.size(), 30);
    EXPECT_EQ(grid.morning_periods, 4);
    EXPECT_EQ(grid[0].period_label, "00");
    EXPECT_TRUE(grid[0].joins_next && !grid[1].joins_next && !grid[2].joins_previous &&
                grid[2].joins_next);
    EXPECT_TRUE(grid[3].last_of_half_day && !grid[3].last_of_day && grid[3].next == no_period);
    EXPECT_TRUE(grid[4].afternoon() && grid[4].first_of_half_day && grid[5].last_of_day &&
                grid[29].last_of_week);
    // Days are bits from the left, and the week is a ring: with five days the neighbours of Monday
    // are Tuesday (bit 6) and Friday (bit 3), and two away are Wednesday and Thursday (bits 5 and
    // 4).
    EXPECT_EQ(grid[0].adjacent_days, 0b0100'1000);
    EXPECT_EQ(grid[0].days_two_away, 0b0011'0000);
    EXPECT_EQ(grid[0].period_bit, 1U << 23);
    EXPECT_EQ(grid[0].previous_period_bit, 1U);
}

TEST(TimeGrid, IsSizedByTheDayRecordsWhenTheStatedTotalDisagrees) {
    SchoolBuilder school({.days = 3, .morning_periods = 4});
    school.header("B1", school_totals::week_periods, "2")
        .header("C2", week_day::first_morning_period, "0");
    school.teacher("ANA").day_request(-3, 3, 'T');
    school.lesson(1, 1, {"5A", "RUI", "MAT"}).placed(3, 4);
    SchoolModel loaded(school);

    EXPECT_THAT(loaded.host.warnings, ElementsAre(msg::week_periods_wrong));
    // Day 2 has no periods, so 4 + 0 + 4 = 8 and not the stated 2. Day 3 then begins at index 4
    // but keeps its number, which the position 3/4 and the closed cell rely on.
    EXPECT_EQ(loaded.model.periods.size(), 8);
    EXPECT_EQ(loaded.positions(1), "3/4");
    EXPECT_FALSE(loaded.teacher("ANA").cell(loaded.at(3, 1)).open());
}

TEST(TimeGrid, HasThePeriodsInWhichTheDataFileLetsALessonLie) {
    // Monday ends at 7, Wednesday has no afternoon, Thursday begins at 2 and has no period 5, and
    // Friday's afternoon is said to begin inside its morning; Tuesday's record gives no last
    // period.
    SchoolBuilder school({.days = 5, .morning_periods = 5, .afternoon_periods = 3});
    school.header("C1", week_day::last_afternoon_period, "7")
        .header("C2", week_day::last_morning_period, "0")
        .header("C2", week_day::last_afternoon_period, "0")
        .header("C3", week_day::first_afternoon_period, "0")
        .header("C3", week_day::last_afternoon_period, "0")
        .header("C4", week_day::first_morning_period, "2")
        .header("C4", week_day::last_morning_period, "4")
        .header("C5", week_day::first_afternoon_period, "3");
    const SchoolModel loaded(school);
    const WeekBounds week = week_bounds_find(school.records());
    // Runs to the format's limits and not to this week's, so a period that only one of the two
    // sides knows is found in either direction.
    for (int day = 1; day <= max_week_days; ++day)
        for (int period = 1; period <= max_day_periods; ++period)
            EXPECT_EQ(loaded.model.periods.find(day, period) != no_period, week.holds(day, period))
                << day << '/' << period;
    // Monday has 7, Tuesday none, Wednesday the 5 of its morning, Thursday 2 to 4 and 6 to 8,
    // Friday all 8: 26 together.
    EXPECT_EQ(loaded.model.periods.size(), 7 + 5 + 6 + 8);
}

TEST(ModelBuild, StopsWithoutHeaderRecordsOrPeriods) {
    std::vector<DataRecord> stump = SchoolBuilder().records();
    stump.resize(30);
    const auto error_of = [](std::vector<DataRecord> records) {
        return SchoolModel(std::move(records), SchoolModel::MayFail{}).error;
    };
    EXPECT_EQ(error_of(stump), LoadError::no_model);
    EXPECT_EQ(error_of({}), LoadError::no_model);
    EXPECT_EQ(error_of(SchoolBuilder({.days = 0}).records()), LoadError::no_model);
}

TEST(Weights, FollowTheDigitsAndDeriveWithFloorShifts) {
    SchoolBuilder school;
    school.header("B4", weight_field::even_distribution.field, "0");
    school.header("B4", weight_field::same_period_each_day.field, "3");
    school.header("B3", weight_field::class_gaps.field, "9");
    school.header("B5", optimisation_settings::avoid_teacher_gaps, "1");
    const OptimisationWeights weights = SchoolModel(school).model.weights;

    EXPECT_EQ(weights.gwvert, -3);
    // Half of -3 is rounded down: a right shift gives -2, where an integer division would give -1.
    EXPECT_EQ(weights.gwverth, -2);
    EXPECT_EQ(weights.gwklfen, 700);
    EXPECT_EQ(weights.GwlHohl, 25);
    EXPECT_THAT(weights_trace_list(weights), Contains(" gwltag2=00012"));
}

TEST(ModelBuild, ReadsBlankAndNineAsNoLimitAndZeroAsALimit) {
    SchoolBuilder school;
    // 5A leaves the field blank and 5B states 9; both have to load as no limit.
    school.school_class("5A").school_class("5B").with("K1", class_limits::max_periods_per_day, "9");
    school.subject("EF").with("F1", subject_data::max_afternoon_periods, "0").subject("MAT");
    school.teacher("ANA").with("L1", teacher_limits::max_consecutive_periods, "b");
    SchoolModel loaded(school);

    EXPECT_EQ(loaded.school_class("5A").max_periods_per_day, no_limit);
    EXPECT_EQ(loaded.school_class("5B").max_periods_per_day, no_limit);
    EXPECT_EQ(loaded.model[SubjectId{1}].max_afternoon_periods, 0);
    EXPECT_EQ(loaded.model[SubjectId{2}].max_afternoon_periods, no_limit);
    // Above 9 the letters go on counting, a for 10 and b for 11.
    EXPECT_EQ(loaded.teacher("ANA").max_consecutive_periods, 11);
}

TEST(ModelBuild, ListsEachElementOnceAndLeavesIgnoredLessonsOut) {
    SchoolBuilder school;
    school.school_class("5A").teacher("RUI").options("I").lesson_group("OFF").options("I");
    school.lesson(1, 2, {"5B", "ANA", "MAT", "S1"})
        .coupled({"5A", "?", "POR", "S1"})
        .coupled({"5B", "ANA", "MAT"});
    school.lesson(2, 2, {"5A", "ANA", "MAT"}).options("I");
    school.lesson(3, 2, {"5A", "RUI", "MAT"});
    school.lesson(4, 2, {"5A", "ANA", "MAT"}).in_group("OFF");
    SchoolModel loaded(school);

    ASSERT_EQ(loaded.model.lessons.size(), 1U);
    const LessonRecord& lesson = loaded.lesson(1);
    // In the order of the ids, not of the lines: 5A was written first and is 1, though the lesson
    // names 5B first.
    EXPECT_THAT(lesson.classes, ElementsAre(ClassId{1}, ClassId{2}));
    EXPECT_EQ(lesson.teachers.size(), 1U);
    EXPECT_EQ(lesson.rooms.size(), 1U);
    // 5B with MAT stands on two lines and counts once, 5A with POR is the other; 5A with MAT or 5B
    // with POR would be pairs that no line has.
    EXPECT_EQ(lesson.items.size(), 2U) << "only the pairs that stand on a line";
    EXPECT_EQ(loaded.model.total_hours, 4);
    EXPECT_EQ(teacherless_lines_number(loaded.model, lesson.id), 1);
    EXPECT_EQ(loaded.model.store[lesson.record + 2].text(lesson_line::teacher), "?-1  ");
}

TEST(LessonStudentCount, NumbersTheLinesWithoutATeacherUnlessTheLessonKnowsItsPupils) {
    // The load's check of the rooms only looks; the count for a room walks the lines, and numbers
    // those without a teacher, unless the lesson's own count answers first.
    struct Case {
        std::string_view capacities_checked;
        std::string_view pupils_of_line;  ///< of the first line
        int pupils;
        std::string_view teachers;  ///< after the count
    };
    // The class has 21 girls and is on both lines but counts once. Without the check of capacities
    // the count is 0 whatever the line says, yet only a blank pupils field leads to numbered
    // lines; with 025 on the line the answer is there before the lines are walked.
    for (const auto& [checked, of_line, pupils, teachers] : {
             Case{"1", "   ", 21, "?-1  ?-2  "},
             Case{" ", "   ", 0, "?-1  ?-2  "},
             Case{"1", "025", 25, "?    ?    "},
             Case{" ", "025", 0, "?    ?    "},
         }) {
        SchoolBuilder school;
        school.header("B5", optimisation_settings::room_capacities, checked);
        school.room("S1").with("R1", room_data::capacity, "020");
        school.school_class("5A").with("K2", class_pupils::girls, "021");
        school.lesson(1, 2, {"5A", "?", "POR", "S1"})
            .with("U2", lesson_line_values::pupils, of_line);
        school.coupled({"5A", "?", "MAT"}).placed(1, 1);
        SchoolModel loaded(school);
        const LessonRecord& lesson = loaded.lesson(1);
        const auto named = [&] {
            std::string keys;
            for (const DataRecord& line : loaded.model.store.group(lesson.record))
                if (line.is(lesson_line::code))
                    keys += line.text(lesson_line::teacher);
            return keys;
        };
        EXPECT_EQ(named(), "?    ?    ") << "the load only looks, though the room is too small";

        EXPECT_EQ(slot_pupils(loaded.model, lesson, 1), pupils) << of_line;
        EXPECT_EQ(named(), "?    ?    ") << "a count that only looks";

        // Comes last, since this count may write numbered keys into the store and would spoil the
        // two checks above.
        EXPECT_EQ(lesson_student_count(loaded.model, lesson, 1), pupils) << of_line;
        EXPECT_EQ(named(), teachers) << checked << of_line;
    }
}

TEST(ModelBuild, FindsARoomAndAHolidayThatStandBehindTheLessons) {
    SchoolBuilder school;
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).with("U1", lesson_line::room, "LAB");
    std::vector<DataRecord> records = school.records();
    for (const DataRecord& record : records_of({"R0LAB", "R1", "I0NATAL", "I112200103"}))
        records.push_back(record);
    SchoolModel loaded(records);

    EXPECT_THAT(loaded.host.notices, IsEmpty());
    EXPECT_EQ(loaded.lesson(1).rooms.size(), 1U);
    EXPECT_EQ(loaded.model.calendar.holidays().size(), 1U);
}

TEST(ModelBuild, ReportsFiveKeysThatDifferOnlyInCaseAndUsesThem) {
    SchoolBuilder school;
    school.teacher("ANA");
    for (int number = 1; number <= 7; ++number)
        school.lesson(number, 1, {"5A"}).with("U1", lesson_line::teacher, "ana");
    SchoolModel loaded(school);

    // Seven lessons name the teacher in the wrong case, but the notices end at five; lesson 7 is
    // past that limit and must still get its teacher.
    EXPECT_EQ(std::ranges::count(loaded.host.notices, msg::key_undefined), 5);
    EXPECT_EQ(loaded.lesson(7).teachers.size(), 1U);
}

TEST(ModelBuild, HoldsALessonOfAnySize) {
    SchoolBuilder school;
    school.lesson(1, 2, {"K0", "L0", "MAT", "R0"});
    for (int line = 1; line < 300; ++line) {
        const std::string number = std::to_string(line);
        school.coupled({"K" + number, "L" + number, "MAT", "R" + number});
    }
    school.placed(1, 1).placed(2, 1);
    SchoolModel loaded(school);

    EXPECT_EQ(loaded.lesson(1).items.size(), 300U);
    EXPECT_EQ(loaded.positions(1), "1/1 2/1");
    EXPECT_EQ(loaded.room("R200").cell(loaded.at(2, 1)).lesson, loaded.lesson(1).id);
}

// Each character is the symbol of one lesson, blank for none. X opens a succession and Y continues
// it, so XXY leaves the first X alone, while XYYY shows that four lessons pass and XYYYY that five
// do not.
TEST(ModelBuild, ChecksCompulsorySuccessions) {
    const struct {
        std::string_view symbols;
        int periods;
        int error;
    } cases[] = {
        {"XYYY", 2, 0},
        {" Y", 2, msg::sequence_without_start},
        {"XYYYY", 1, msg::sequence_too_long},
        {"XXY", 1, msg::sequence_of_one},
        {" X", 1, msg::sequence_of_one},
        {"XY", 3, msg::sequence_not_a_block},
    };
    for (const auto& [symbols, periods, error] : cases) {
        SCOPED_TRACE(symbols);
        SchoolBuilder school;
        for (std::size_t index = 0; index < symbols.size(); ++index)
            school.lesson(static_cast<int>(index) + 1, periods, {"5A", "ANA"})
                .with("U0", lesson_head::class_succession, symbols.substr(index, 1));
        const SchoolModel loaded(school.records(), SchoolModel::MayFail{});
        // The second message gives the reason; a load without notices counts as 0, which also
        // keeps the index in range.
        EXPECT_EQ(loaded.host.notices.empty() ? 0 : loaded.host.notices[1], error);
        EXPECT_EQ(loaded.error, error == 0 ? LoadError::none : LoadError::master_data);
    }
}

TEST(ModelBuild, WarnsWhenASubjectNeedsMoreDaysThanTheWeekHas) {
    SchoolBuilder school;
    school.lesson(1, 6, {"5A", "ANA", "MAT"}).block(3).doubles(0, 1);
    school.lesson(2, 2, {"5A", "RUI", "MAT"}).block(2);
    // Lesson 1 may have one double at most, so it splits into 3 + 2 + 1 periods and needs three
    // days; the block of lesson 2 needs one more.
    EXPECT_EQ(SchoolModel(school).model[ClassSubjectItemId{1}].days, 3 + 1);
    EXPECT_THAT(SchoolModel(school).host.warnings, IsEmpty());

    school.lesson(3, 2, {"5A", "EVA", "MAT"});
    // The two single periods raise the need from 4 to 6 days.
    EXPECT_THAT(SchoolModel(school).host.warnings, ElementsAre(msg::once_a_day_impossible));
}

TEST(ModelBuild, UsesOptionBUpInAnOptimisation) {
    SchoolBuilder school;
    school.start_letter(StartLetter::optimise).header("B3", week_settings::similarity, "2");
    school.lesson(1, 1, {"5A", "ANA"}).options("B").lesson(2, 1, {"5A", "ANA"}).options("B   a");
    SchoolModel loaded(school);

    EXPECT_TRUE(loaded.lesson(1).has(LessonFlag::soft_requests));
    // The letter moves from the record to the flag. Lesson 2 also has an a in the last column, and
    // there the B turns into Z instead of a blank.
    EXPECT_EQ(loaded.model.store[loaded.lesson(1).record].text(lesson_head::options), "     ");
    EXPECT_EQ(loaded.model.store[loaded.lesson(2).record].text(lesson_head::options), "Z   a");
}

/// One character a period: '#' closed, '-' unwanted, '+' wanted, '.' free; a blank between the
/// days.
std::string row_text(const Model& model, const TimeRequestRow& row) {
    std::string text;
    for (const PeriodEntry& period : model.periods) {
        const Request value = row[period.index];
        text += period.first_of_day && period.index > 0 ? " " : "";
        // The strongest request wins: closed hides unwanted, and unwanted hides wanted.
        text += value & request::closed         ? '#'
                : value & request::any_unwanted ? '-'
                : value != 0                    ? '+'
                                                : '.';
    }
    return text;
}

TEST(TimeRequests, AreReadFromEveryFormOfSlot) {
    const struct {
        std::string_view line;
        std::string_view options;
        std::string_view expected;
    } cases[] = {
        {"Z11112 -13", "", ".##. .... ...."},
        {"Z112*3 -*4", "", "..-- ..-- ..--"},
        {"Z11611  34", "", "+... .... ...+"},
        {"Z1212 N13 V", "", ".... ..## ##.."},
        {"Z11111     1322     1491 -99", "", "#... .-.. ...."},
        {"Z12X2 T", "", ".... #.## ...."},
        {"Z11434", "Y", "#### #.## ###+"},
    };
    // Three days of 2 + 2 periods give three groups of four characters. In the fourth case N
    // closes the afternoon of Tuesday and V the morning of Wednesday. The lesson stands on 2/2,
    // and that period stays open in the two cases that close the rest of Tuesday.
    for (const auto& [line, options, expected] : cases) {
        SchoolBuilder school({.days = 3, .morning_periods = 2, .afternoon_periods = 2});
        school.teacher("ANA").options(options).record(line);
        school.lesson(1, 1, {"5A", "ANA"}).placed(2, 2);
        SchoolModel loaded(school);
        EXPECT_EQ(row_text(loaded.model, loaded.teacher("ANA").requests), expected) << line;
    }
}

TEST(TimeRequests, BlockCellsAndCountThemOnceInTheTeacherBalance) {
    SchoolBuilder school({.days = 3, .morning_periods = 2});
    school.teacher("ANA").request(-3, 1, 1).day_request(-3, 1, 'T').day_request(-2, 0, 'N', 2);
    school.school_class("5A").request(-3, 2, 1).day_request(-3, 0, 'T', 1).record("Z1290 H");
    SchoolModel loaded(school);

    EXPECT_FALSE(loaded.teacher("ANA").cell(1).open());
    // Closed by two requests, one for the period and one for the day, yet counted once: 1 and not
    // 2. A period closed to the class counts the other way, as -1 at 2/1.
    EXPECT_EQ(loaded.model.periods[0].teacher_balance, 1);
    EXPECT_EQ(loaded.model.periods[2].teacher_balance, -1);
    // Requests that leave the day open are kept as numbers by kind: 2 half days here, and 1 whole
    // day for the class.
    EXPECT_THAT(loaded.teacher("ANA").open_requests,
                ElementsAre(0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0));
    EXPECT_THAT(loaded.school_class("5A").open_requests,
                ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace kadro::engine
