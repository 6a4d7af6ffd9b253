/*
 * Drives the whole optimiser without a screen, from data records through preparation and the
 * series of runs to the files it writes and the best run it loads back. Most tests build a small
 * school whose solution is forced by counting periods, run the series, and check open periods,
 * positions and a clean recount. Others interrupt a run, let writing fail, or remove records, and
 * check what is left in memory. The last ones start a single request from an interactive session,
 * or switch on the trace. Timetables are compared by signature, and period indexes count from 0.
 */
#include <gmock/gmock.h>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "engine/grid/placing.h"
#include "engine/grid/recount.h"
#include "engine/load/messages.h"
#include "engine/optimiser/messages.h"
#include "engine/optimiser/quality_summary.h"
#include "engine/storage/timetable_store.h"
#include "framework/files/record_file.h"
#include "support/busy_school.h"
#include "support/example_school.h"
#include "support/headless_optimiser.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The number of a progress message that must not turn up while a school is being solved.
constexpr int program_fault_message = 7202;

// The number of runs and the mode are fields of the same header record, given as text.
SchoolBuilder series_of(std::string_view runs, std::string_view mode) {
    return busy_school()
        .header("B1", school_totals::timetables_to_propose, runs)
        .header("B1", school_totals::optimisation_type, mode);
}

// Zero means that the timetable is complete, whether or not it is a good one.
int open_periods(const Model& model) {
    int periods = 0;
    for (const LessonRecord& lesson : model.lessons)
        periods += lesson.periods_to_place;
    return periods;
}

TEST(Optimiser, SolvesAFullSchoolTheSameWayEveryTime) {
    for (const std::string_view level : {"0", "3", "9"}) {
        const auto school = busy_school().header("B5", optimisation_settings::intensity, level);
        HeadlessOptimiser first(school.records());
        // Set before the run starts, so that messages from loading are checked too.
        first.on_progress = [](Model&, int message, const MessageValues& values) {
            EXPECT_NE(message, program_fault_message) << values.text;
        };
        const Model& model = first.series_run();
        EXPECT_EQ(open_periods(model), 0) << level;
        EXPECT_THAT(grids_recount(model), IsEmpty());
        // A second optimiser starts from the same records and must reach the same timetable, so no
        // state may carry over from the first and nothing may depend on chance.
        EXPECT_EQ(timetable_signature(HeadlessOptimiser(school.records()).series_run()),
                  timetable_signature(model));
    }
}

// Stops at message 1, 8, 15 and so on, each time with a fresh module, until the preparation ends
// before the stop is reached. The grids must agree wherever the stop falls.
TEST(Optimiser, NeverLeavesATeacherInTwoPlacesHoweverEarlyItIsStopped) {
    SchoolBuilder school = busy_school();
    school.teacher("ANA").request(-3, 1, 1, 2);
    for (int stop_at = 1;; stop_at += 7) {
        HeadlessOptimiser module(school.records());
        Model& model = module.load("ZODAT.ZOK", StartLetter::optimise);
        int steps = 0;
        // Set after loading, because it needs the model, and steps should count the messages of
        // the optimiser alone.
        module.on_progress = [&](Model&, int, const MessageValues&) {
            model.stopped = ++steps >= stop_at;
        };
        module.optimiser().run_parameters_load(model);
        module.optimiser().timetable_prepare(model);
        ASSERT_THAT(grids_recount(model), IsEmpty()) << stop_at;
        // ANA is closed for the first two periods of Monday, and the school is so full that at
        // least two periods stay open even when the preparation is not stopped.
        ASSERT_GE(open_periods(model), 2);
        if (!model.stopped)
            break;
        // A stopped run ends the series at once and leaves no run file behind.
        EXPECT_EQ(module.optimiser().run_series_step(model), SeriesStep::done);
        EXPECT_THAT(module.files_written, IsEmpty());
    }
}

TEST(Optimiser, PlacesSuccessionsTogetherAndLessonsWithoutClassesLast) {
    SchoolBuilder school({.days = 2, .morning_periods = 4});
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).with("U0", {.column = 16}, "X");
    school.lesson(2, 2, {"5A", "RUI", "POR"}).with("U0", {.column = 16}, "Y");
    // RUI is closed all Monday and in Tuesday's second period. With four periods a day Tuesday has
    // indexes 4 to 7, so lesson 2 can use 4, 6 and 7.
    school.teacher("RUI").request(-3, 1, 1, 4).request(-3, 2, 2);
    school.lesson(3, 2, {"", "ANA", "DIR"});
    HeadlessOptimiser module(school.records());
    const Model& model = module.series_run();
    EXPECT_EQ(open_periods(model), 0);
    // Lesson 2 has to follow lesson 1 directly. Starting it at 4 would leave no period before it
    // on that day, so lesson 1 takes 5 and lesson 2 begins at 6.
    EXPECT_EQ(model[LessonId{1}].positions[0].period, 5);
    EXPECT_EQ(model[LessonId{2}].positions[0].period, 6);
    EXPECT_THAT(grids_recount(model), IsEmpty());
}

// Class 5A needs 2 + 2 + 2 periods and the day has four, so it works out only if the lessons of
// both weeks share two of them. The other two must also be neighbours, for the double of lesson 3.
TEST(Optimiser, LessonsOfAlternateWeeksShareTheirPeriods) {
    SchoolBuilder school({.days = 1, .morning_periods = 4});
    school.week_types(2).lesson_group("A", "X").lesson_group("B", " X");
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).in_group("A");
    school.lesson(2, 2, {"5A", "ANA", "POR"}).in_group("B");
    school.lesson(3, 2, {"5A", "RUI", "EDF"}).doubles(1, 1);
    HeadlessOptimiser module(school.records());
    EXPECT_EQ(open_periods(module.series_run()), 0);
    EXPECT_THAT(grids_recount(module.model()), IsEmpty());
}

TEST(Optimiser, DatedLessonsShareAPeriodOnlyWhenTheirTermsDoNotMeet) {
    // When the second lesson begins after the first has ended, both fit in one period and lesson 3
    // takes the other. When their terms overlap, three lessons compete for two periods and one
    // stays open.
    for (const auto& [second_begins, open] : {std::pair("0201", 0), {"0104", 1}}) {
        SchoolBuilder school({.days = 1, .morning_periods = 2});
        school.lesson(1, 1, {"5A", "ANA", "MAT"}).with("U4", lesson_dates::valid_until, "0129");
        school.lesson(2, 1, {"5A", "ANA", "POR"})
            .with("U4", lesson_dates::valid_from, second_begins);
        school.lesson(3, 1, {"5A", "RUI", "EDF"});
        HeadlessOptimiser module(school.records());
        EXPECT_EQ(open_periods(module.series_run()), open) << second_begins;
        EXPECT_THAT(grids_recount(module.model()), IsEmpty());
    }
}

TEST(Optimiser, ClassesOfAGroupMeetTogetherAndOtherDigitsApart) {
    SchoolBuilder school({.days = 1, .morning_periods = 2});
    const std::pair<const char*, const char*> classes[] = {
        {"FR", "1"}, {"ING", "1"}, {"LAT", "2"}, {"5A", "A"}, {"5B", "A"}};
    int number = 0;
    for (const auto& [key, code] : classes) {
        school.school_class(key).with("K1", {.column = 18}, code);
        // One key serves as class, teacher and subject, so a request on the teacher steers the
        // lesson of the class with the same name.
        school.lesson(++number, 1, {key, key, key});
    }
    // Without their groups FR and 5A would take the first period, and LAT the second.
    school.teacher("ING").request(-3, 0, 1).teacher("5B").request(-3, 0, 1);
    school.teacher("LAT").request(-1, 0, 1);
    HeadlessOptimiser module(school.records());
    std::vector<PeriodIndex> periods;
    for (const LessonRecord& lesson : module.series_run().lessons)
        periods.push_back(lesson.positions[0].period);
    // In lesson order: FR and ING together at 1, LAT with its other digit at 0 although it would
    // rather not be there, then 5A and 5B together at 1.
    EXPECT_EQ(periods, (std::vector<PeriodIndex>{1, 1, 0, 1, 1}));
}

TEST(Optimiser, NumbersTheLinesThatLackATeacherWhenItCountsThePupilsForARoom) {
    SchoolBuilder school({.days = 1, .morning_periods = 2});
    school.header("B5", optimisation_settings::room_capacities, "1");
    school.room("S1").with("R1", room_data::capacity, "030");
    school.school_class("5A").with("K2", class_pupils::girls, "021");
    school.lesson(1, 2, {"5A", "?", "POR", "S1"});
    HeadlessOptimiser module(school.records());
    EXPECT_EQ(open_periods(module.series_run()), 0);
    // Without this the loops below would pass on an empty list of files.
    ASSERT_THAT(module.files_written, testing::Not(testing::IsEmpty()));
    for (const std::string& file : module.files_written)
        for (const DataRecord& line : module.files.at(file))
            if (line.is(lesson_line::code)) {
                // The lesson came in with a bare question mark; the number is added in the
                // records, padded to five characters, and must be in each run file that was
                // written.
                EXPECT_EQ(line.text(lesson_line::teacher), std::string_view("?-1  ")) << file;
            }
}

// Entry 0 of the table, like file 0, belongs to the best run, and entries 1 to 3 to the runs
// themselves.
TEST(RunSeries, EveryModeEndsWithItsBestRunLoaded) {
    for (const std::string_view mode : {"A", "B", "C"}) {
        SchoolBuilder school = series_of("3", mode);
        if (mode == "C")
            school.header("B5", optimisation_settings::stop_percentage, "40")
                .header("B1", school_totals::increase_percentage, "35");
        HeadlessOptimiser module(school.records());
        // Taken straight after the series, because a run file is loaded into the same module
        // further down.
        const std::uint64_t loaded = timetable_signature(module.series_run());
        EXPECT_EQ(open_periods(module.model()), 0) << mode;
        // The setting that fixes earlier lessons must not stay switched on in the timetable that
        // is loaded at the end.
        EXPECT_NE(module.model().store.header("B5").character(optimisation_settings::fix_previous),
                  '1');

        const RunTable table = module.optimiser().series().table();
        std::size_t best = 0;
        for (std::size_t run = 1; run <= 3; ++run) {
            // Fewer points are better, so no run may have less than entry 0. On a tie the later
            // run replaces the earlier one, and the loaded timetable must be the later one's.
            EXPECT_GE(table[run].valuation.points, table[0].valuation.points);
            if (table[run].valuation.points == table[0].valuation.points)
                best = run;
        }
        const std::string file = "ZODAT" + std::to_string(best) + ".ZOK";
        EXPECT_EQ(timetable_signature(module.load(file, StartLetter::view)), loaded) << mode;

        // Counts how often the file of run 3 was written. Mode A writes it once and mode B at
        // least three times. In mode C the share starts at 40 and grows by 35 each time, and 75 +
        // 35 = 110 is held at 100, which makes three.
        const auto cycles = std::ranges::count(module.files_written, "ZODAT3.ZOK");
        EXPECT_THAT(cycles, mode == "B"   ? testing::Matcher<long>(testing::Ge(3))
                            : mode == "C" ? testing::Eq(3)  // 40, 75 and 100 per cent
                                          : testing::Eq(1));
    }
}

/// The example has lunch breaks, whose load the valuation takes in.
std::vector<DataRecord> example_series(std::string_view runs, std::string_view mode) {
    MemoryFiles files;
    example_school_put(files);
    // Works on decoded copies of the example's records, so the two header fields can be changed
    // without touching the example.
    std::vector<DataRecord> records = records_decode(files.content("ZODAT.ZOK")).records;
    records[school_totals::position].set(school_totals::timetables_to_propose, runs);
    records[school_totals::position].set(school_totals::optimisation_type, mode);
    return records;
}

// Goes through the same two steps as the series, summary and then run valuation, so the result can
// be compared with the table.
int points(Model& model) {
    return run_valuation(quality_summary_compute(model, OpenLessons::tried_only).valuation).points;
}

TEST(RunSeries, ValuesEachRunAsItValuesTheSameTimetableLoaded) {
    for (const auto& [runs, mode] : {std::pair("1", "A"), {"3", "B"}}) {
        HeadlessOptimiser module(example_series(runs, mode));
        module.series_run();
        // Copied before any run file is loaded, so the loads below cannot change the expected
        // values.
        const RunTable table = module.optimiser().series().table();
        // Starts at 0 to include the best run's own file: "1" checks two files and "3" checks
        // four.
        for (int run = 0; run <= std::stoi(runs); ++run) {
            const std::string file = "ZODAT" + std::to_string(run) + ".ZOK";
            EXPECT_EQ(points(module.load(file, StartLetter::interactive)),
                      table[static_cast<std::size_t>(run)].valuation.points)
                << mode << file;
        }
    }
}

TEST(QualitySummary, ValuesAChangeByHandAsTheSameTimetableLoaded) {
    SchoolModel school(example_series("1", "A"));
    // Its class's lunch break on Tuesday grows, and the load of that day's lunch periods moves.
    ASSERT_TRUE(school.remove(122, 2, 5));
    // Valued while the change exists in the model alone. Storing comes next, since the second
    // school is built from the records and would otherwise still have the lesson that was removed.
    const int changed = points(school.model);
    timetable_store(school.model);
    SchoolModel loaded(school.model.store.records());
    EXPECT_EQ(points(loaded.model), changed);
}

// With 0, 1 or 2 writes left, the failure comes at the first, second or third write.
TEST(RunSeries, AFailedWriteEndsItWithTheTimetableInMemory) {
    for (int writes = 0; writes < 3; ++writes) {
        HeadlessOptimiser module(series_of("3", "A").records());
        // A file from an earlier series lies in the place of the best run. Loading it after the
        // failure would replace the finished timetable by one with a lesson 99.
        module.files["ZODAT0.ZOK"] = SchoolBuilder().lesson(99, 1, {"STALE"}).records();
        module.writes_left = writes;
        const Model& model = module.series_run();
        EXPECT_TRUE(model.settings.optimising()) << "no run file was loaded";
        EXPECT_EQ(open_periods(model), 0);
        // The file name stays blank in the header, since no series was completed under it.
        EXPECT_TRUE(model.store.header("B8").is_blank(file_access::base_name));
    }
}

TEST(RunSeries, ARunThatTheRecordsCannotHoldIsNeitherValuedNorWrittenAndEndsIt) {
    // No lesson has its placement records, as at the record limit, where main menu I cannot add
    // them.
    std::vector<DataRecord> records = series_of("3", "A").records();
    // Lessons can still be placed in memory, but their positions have no records to be stored in.
    std::erase_if(records,
                  [](const DataRecord& record) { return record.is(placement_line::code); });
    HeadlessOptimiser module(records);
    const Model& model = module.series_run();
    EXPECT_THAT(module.files_written, IsEmpty());
    // The list is exact: one message for the first lesson, one for the others together, and one to
    // check the data, in this order.
    EXPECT_THAT(module.notices, ElementsAre(msg::lesson_not_storable,
                                            msg::more_lessons_not_storable, msg::validate_data));
    // Not even entry 0 is valued, so nothing can be taken for a best run.
    for (const RunResult& run : module.optimiser().series().table())
        EXPECT_FALSE(run.valued);
    EXPECT_TRUE(model.settings.optimising()) << "no run file was loaded";
    EXPECT_EQ(open_periods(model), 0);
}

TEST(OptimisationRequest, KeepsToItsBudgetAndItsClasses) {
    SchoolBuilder school({.days = 1, .morning_periods = 5});
    int number = 0;
    // Both classes have periods 1, 2 and 5, with a gap of two. Moving FIS from index 4 to 2 closes
    // it.
    for (const std::string_view school_class : {"5A", "5B"}) {
        school.lesson(++number, 1, {school_class, "", "MAT"}).placed(1, 1);
        school.lesson(++number, 1, {school_class, "", "POR"}).placed(1, 2);
        school.lesson(++number, 1, {school_class, "", "FIS"}).placed(1, 5);
    }
    school.lesson(7, 1, {"5C", "", "MAT"}).lesson(8, 1, {"5D", "", "MAT"});
    HeadlessOptimiser module(school.records());
    Model& model = module.load("ZODAT.ZOK", StartLetter::interactive);
    // Looks the lesson up by its number and gives its first position.
    const auto period_of = [&](int lesson) {
        return model[lesson_search(model, lesson)].positions[0].period;
    };

    // A stop left over from earlier must not keep a new request from running.
    model.stopped = true;
    // The class range is 5B to 5B, so lesson 6 moves and lesson 3 stays at 4. No hours to place
    // are given, and lessons 7 and 8 therefore stay open.
    module.optimiser().request_run(model, {.exchange_classes = {ClassId{2}, ClassId{2}}});
    EXPECT_EQ(period_of(3), 4);
    EXPECT_EQ(period_of(6), 2);
    EXPECT_EQ(open_periods(model), 2);

    // With two hours to place, lessons 7 and 8 both get in. No classes are named this time, and
    // now 5A's gap is closed as well.
    module.optimiser().request_run(model, {.hours_to_place = 2});
    EXPECT_EQ(period_of(3), 2);
    EXPECT_EQ(open_periods(model), 0);
    EXPECT_EQ(module.reports.back().current.valuation.gaps, 0);
    // A request belongs to an interactive session: the model does not change to optimising and no
    // run file is written.
    EXPECT_FALSE(model.settings.optimising());
    EXPECT_THAT(module.files_written, IsEmpty());
}

TEST(OptimisationRequest, DisplacesTheLessonsOfOtherClassesOnlyOnYes) {
    SchoolBuilder school({.days = 1, .morning_periods = 2});
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).request(-3, 1, 1).placed(1, 1);
    school.lesson(2, 1, {"5B", "ANA", "MAT"}).placed(1, 2);
    // Lesson 1 of 5A can leave its forbidden period only if ANA's lesson with 5B goes from index 1
    // to 0. Each case loads the school afresh, so the second starts from the same positions.
    for (const bool allowed : {false, true}) {
        HeadlessOptimiser module(school.records());
        Model& model = module.load("ZODAT.ZOK", StartLetter::interactive);
        module.optimiser().request_run(model, {.exchange_classes = {ClassId{1}, ClassId{1}},
                                               .other_classes_may_change = allowed});
        EXPECT_EQ(model[LessonId{2}].positions[0].period, allowed ? 0 : 1);
    }
}

TEST(Trace, PrintsTheCostsOfOneEvaluationAndChangesNoResult) {
    SchoolBuilder school = busy_school();
    // Worked out before the trace is switched on, because the header call below changes this same
    // builder.
    const std::uint64_t untraced =
        timetable_signature(HeadlessOptimiser(school.records()).series_run());
    HeadlessOptimiser module(
        school.header("B9", {.column = 4, .width = 27}, "1U0001 B    1  00001    999").records());
    std::vector<int> messages;
    module.on_progress = [&](Model&, int message, const MessageValues&) {
        messages.push_back(message);
    };
    // Tracing evaluates and prints along the way, so an equal signature shows that it does not
    // disturb the search.
    EXPECT_EQ(timetable_signature(module.series_run()), untraced);
    EXPECT_THAT(messages, Contains(optimiser_msg::trace_hour_placed));
    EXPECT_THAT(messages, Contains(optimiser_msg::trace_exchange));
    using testing::StartsWith;
    // The first evaluation of the run, and that of the valuation once the best run is loaded.
    ASSERT_THAT(module.printed,
                ElementsAre(StartsWith("        01       02       03"),
                            StartsWith(" D1    *   13-00*   13-00"), StartsWith(" D2"),
                            StartsWith(" D3"), " ", StartsWith("        01       02       03"),
                            StartsWith(" D1     20000 00*    0 00*20000"), StartsWith(" D2"),
                            StartsWith(" D3"), " "));
}

}  // namespace
}  // namespace kadro::engine
