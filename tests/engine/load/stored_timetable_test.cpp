/*
 * Checks the way of a timetable from the placement records into the model and back. The tests load
 * a school, look at positions, messages and recount(), and in many cases store it again to compare
 * the placement records with the ones that were loaded. The start letter decides how much is
 * restored: for an optimisation only the positions that must stay, unless a setting keeps the
 * others. Later tests turn to lessons with dates and week types, and the last one to records with
 * random damage.
 */
#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "engine/grid/lunch.h"
#include "engine/grid/placing.h"
#include "engine/load/messages.h"
#include "engine/storage/timetable_store.h"
#include "engine/weeks/week_selection.h"
#include "framework/files/record_file.h"
#include "support/example_school.h"
#include "support/record_text.h"
#include "support/school_model.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

namespace kadro::engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<DataRecord> placement_lines(std::vector<DataRecord> records) {
    std::erase_if(records,
                  [](const DataRecord& record) { return !record.is(placement_line::code); });
    return records;
}

std::vector<DataRecord> stored(SchoolModel& loaded) {
    timetable_store(loaded.model);
    return placement_lines(loaded.model.store.records());
}

// Lesson 1 has 3 periods and 2 positions, the first fixed by X, the second in room S3 in place of
// S1. The option X fixes all of lesson 2. Lesson 3 shares 3/1 with lesson 2 in class 5A, which the
// & allows.
SchoolBuilder placed_school() {
    SchoolBuilder school;
    school.room("S3").room("S1", "S3");
    school.lesson(1, 3, {"5A", "ANA", "MAT", "S1"}).coupled({"5B", "RUI", "MAT", "S2"});
    school.placed(1, 1, 'X').placed(2, 3, ' ', "S3");
    school.lesson(2, 2, {"5A", "EVA", "POR"}).options("X").placed(3, 1).placed(4, 1);
    school.lesson(3, 1, {"5A", "RUI", "EF"}).placed(3, 1, '&');
    school.lesson(4, 3, {"5B", "EVA", "EV"}).block(3).placed(5, 1).placed(5, 2).placed(5, 3);
    return school;
}

TEST(StoredTimetable, IsRestoredWholeAndStoredUnchanged) {
    const SchoolBuilder school = placed_school();
    SchoolModel loaded(school);

    EXPECT_EQ(loaded.positions(1), "1/1! 2/3");
    EXPECT_EQ(loaded.positions(2), "3/1! 4/1!");
    EXPECT_EQ(loaded.positions(3), "3/1");
    // No position of this lesson has a fixing mark, yet its block of three comes back fixed.
    EXPECT_EQ(loaded.positions(4), "5/1! 5/2! 5/3!");
    EXPECT_THAT(loaded.host.warnings, IsEmpty());
    EXPECT_THAT(loaded.recount(), IsEmpty());
    EXPECT_EQ(stored(loaded), placement_lines(school.records()));
}

TEST(StoredTimetable, LeavesTheFileAsItWasWhenNothingChanged) {
    MemoryFiles files;
    example_school_put(files);
    std::vector<DataRecord> as_saved = records_decode(files.content("ZODAT.ZOK")).records;
    // A school whose weeks were never chosen has no week numbers.
    std::vector<DataRecord> never_chosen = as_saved;
    for (const Field field :
         {school_year::selected_day, school_year::selected_first, school_year::selected_last})
        never_chosen[school_year::position].clear(field);

    for (const std::vector<DataRecord>& records : {as_saved, never_chosen}) {
        SchoolModel loaded(records);
        timetable_store(loaded.model);
        // Compares the whole encoded files, so a week number written where there was none shows up
        // as well.
        EXPECT_EQ(records_encode(loaded.model.store.records()), records_encode(records));
    }
}

TEST(StoredTimetable, ComesWithTheLunchLoadOfItsPeriods) {
    MemoryFiles files;
    example_school_put(files);
    SchoolModel loaded(records_decode(files.content("ZODAT.ZOK")).records);
    const auto balances = [&] {
        std::vector<int> values;
        for (const PeriodEntry& period : loaded.model.periods)
            values.push_back(period.lunch_balance);
        return values;
    };
    const std::vector<int> as_loaded = balances();
    // With zeros throughout, the comparison below would hold without proving anything.
    EXPECT_THAT(as_loaded, Contains(testing::Ne(0)));
    lunch_load_update(loaded.model);
    EXPECT_EQ(balances(), as_loaded);
}

TEST(StoredTimetable, KeepsOnlyWhatMustStayForAnOptimisation) {
    SchoolBuilder school = placed_school();
    school.start_letter(StartLetter::optimise).teacher("LIA").record("Z12X2 T");
    school.lesson(5, 2, {"6A", "LIA", "ING"}).placed(1, 2).placed(2, 2);
    school.lesson(6, 1, {"6B", "IVO", "ING"}).request(+3, 4, 5).placed(1, 1);
    SchoolModel loaded(school);

    EXPECT_EQ(loaded.positions(1), "1/1!");
    EXPECT_EQ(loaded.positions(2), "3/1! 4/1!");
    // The block has no mark of its own, so it is given up, although a plain load shows it as
    // fixed.
    EXPECT_EQ(loaded.positions(4), "");
    EXPECT_EQ(loaded.positions(5), "2/2!") << "the day that its teacher keeps";
    EXPECT_EQ(loaded.positions(6), "4/5!") << "the period that it asks for";

    school.header("B5", optimisation_settings::fix_previous, "1");
    // With this setting 2/3 stays too, but is not turned into a fixed position.
    EXPECT_EQ(SchoolModel(school).positions(1), "1/1! 2/3");
}

TEST(StoredTimetable, PlacesALessonThatHasNoChoiceBeforeAnOptimisation) {
    SchoolBuilder school({.days = 2, .morning_periods = 2});
    school.start_letter(StartLetter::optimise).teacher("ANA").request(-3, 1, 1);
    school.lesson(1, 3, {"5A", "ANA"}).lesson(2, 2, {"5A", "RUI"});
    SchoolModel loaded(school);

    // Of the four periods ANA has 1/1 closed, so the three periods of lesson 1 have only the three
    // others. That leaves 1/1 to class 5A, where lesson 2 can place one of its two periods, and
    // the second causes the warning.
    EXPECT_EQ(loaded.positions(1), "1/2! 2/1! 2/2!");
    EXPECT_EQ(loaded.positions(2), "1/1!");
    EXPECT_THAT(loaded.host.warnings, ElementsAre(msg::too_few_periods));
}

TEST(StoredTimetable, TakesBackACollisionAndSkipsARoomThatNamesNothing) {
    SchoolBuilder school;
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).placed(1, 1, ' ', "NADA");
    school.lesson(2, 4, {"5B", "ANA", "MAT"}).placed(1, 1).placed(2, 2);
    SchoolModel loaded(school);

    EXPECT_THAT(loaded.host.warnings, ElementsAre(msg::stored_position_refused));
    // ANA is already busy at 1/1 with lesson 1, so only 2/2 is restored, and 4 - 1 = 3 periods are
    // left to place.
    EXPECT_EQ(loaded.positions(2), "2/2");
    EXPECT_EQ(loaded.lesson(2).periods_to_place, 3);
    // The position names a room of its own, NADA, which does not exist; the lesson's S1 is not
    // taken in its place.
    EXPECT_TRUE(loaded.room("S1").cell(0).empty());
    EXPECT_THAT(loaded.recount(), IsEmpty());
}

// Only the second of the two lessons is marked to share; fixed, it comes back first.
TEST(StoredTimetable, ALessonFindsItsSharedCellHeldByTheOneMarkedToShare) {
    // Both marks allow sharing, and x fixes the position as well. Lesson 1 has no mark and must
    // not be refused, whichever of the two is placed first.
    for (const char mark : {'&', 'x'}) {
        SchoolBuilder school;
        school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
        school.lesson(2, 1, {"5A", "RUI", "EV"}).placed(1, 1, mark);
        SchoolModel loaded(school);

        EXPECT_EQ(loaded.positions(1), "1/1") << mark;
        EXPECT_EQ(loaded.positions(2), mark == 'x' ? "1/1!" : "1/1") << mark;
        EXPECT_THAT(loaded.host.warnings, IsEmpty()) << mark;
        EXPECT_THAT(loaded.recount(), IsEmpty()) << mark;
        EXPECT_EQ(stored(loaded), placement_lines(school.records())) << mark;
    }
}

TEST(StoredTimetable, LeavesOutALessonWithAValueThatCannotBeUsedAndKeepsItsRecords) {
    const auto school_with = [](const std::function<void(SchoolBuilder&)>& damage) {
        SchoolBuilder school;
        school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
        school.lesson(2, 3, {"5B", "ANA", "MAT"}).placed(1, 2).placed(2, 1).placed(2, 2);
        damage(school);
        return school;
    };
    // Positions outside the week, a teacher that no record defines, and a period count that is not
    // a number.
    const SchoolBuilder schools[] = {
        school_with([](SchoolBuilder& school) { school.record("PL101     901     277"); }),
        school_with([](SchoolBuilder& school) { school.with("U1", lesson_line::teacher, "ZE"); }),
        school_with([](SchoolBuilder& school) { school.with("U0", lesson_head::periods, "Q"); }),
    };
    for (const SchoolBuilder& school : schools) {
        SchoolModel loaded(school);
        EXPECT_EQ(lesson_search(loaded.model, 2), LessonId{});
        EXPECT_THAT(loaded.host.notices, IsEmpty());
        // The lesson is missing from the model, so the store must pass over its placement records
        // and leave them as they were.
        EXPECT_EQ(stored(loaded), placement_lines(school.records()));
    }
}

TEST(StoredTimetable, GivesARoomStoredTwiceToTheLaterLessonAndLeavesTheEarlierItsOthers) {
    SchoolBuilder school;
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"})
        .coupled({"5A", "RUI", "MAT", "S2"})
        .placed(1, 1);
    school.lesson(2, 1, {"5B", "EVA", "MAT", "S1"}).placed(1, 1);
    SchoolModel loaded(school);

    // Lesson 1 keeps 1/1 on both lines, the first with a blank room since S1 went to lesson 2, the
    // second with S2.
    EXPECT_EQ(stored(loaded), records_of({"PL101     101S2", "PL101S1"}));
    EXPECT_THAT(loaded.recount(), IsEmpty());
}

TEST(StoredTimetable, ReportsAPartlyPlacedSuccessionAndARoomThatIsTooSmall) {
    SchoolBuilder school;
    school.header("B5", optimisation_settings::room_capacities, "1");
    school.room("S1")
        .with("R1", room_data::capacity, "20")
        .school_class("5B")
        .with("K2", class_pupils::girls, "21");
    school.lesson(1, 1, {"5A", "ANA"}).with("U0", lesson_head::class_succession, "X").placed(1, 1);
    school.lesson(2, 1, {"5A", "RUI"}).with("U0", lesson_head::class_succession, "Y");
    school.lesson(3, 1, {"5B", "EVA", "MAT", "S1"});
    const SchoolModel loaded(school);

    EXPECT_THAT(loaded.host.notices, Contains(msg::sequence_partly_fixed));
    EXPECT_TRUE(loaded.model.stopped);
    // 21 girls for the 20 places of S1 give only a warning, while the succession with X placed and
    // Y not stops the model.
    EXPECT_THAT(loaded.host.warnings, ElementsAre(msg::room_too_small));
}

TEST(TimetableStore, BlanksWhatWasRemovedAndSaysWhatDoesNotFit) {
    SchoolBuilder school;
    school.lesson(1, 1, {"5A", "ANA"}).placed(1, 1).lesson(2, 4, {"5B", "RUI"});
    std::vector<DataRecord> records = school.records();
    // Takes away the second placement record of lesson 2. One record holds three positions, so the
    // fourth period has nowhere to go.
    records.pop_back();
    SchoolModel loaded(records);
    lesson_unplace(loaded.model, loaded.lesson(1), 0, {.counted = true});
    loaded.lesson(1).set(LessonFlag::left_unplaced);
    for (const PeriodIndex period : {1, 2, 3, 4})
        lesson_place(loaded.model, loaded.lesson(2), period, {.counted = true});

    // The emptied record of lesson 1 stays as a blank one. For lesson 2 the indices 1 to 4 are 1/2
    // to 1/5, of which the first three fit.
    EXPECT_EQ(stored(loaded), records_of({"PL", "PL102     103     104"}));
    // The flag left_unplaced is kept as an a in the fifth column of the options.
    EXPECT_EQ(loaded.model.store[loaded.lesson(1).record].text(lesson_head::options), "    a");
    EXPECT_THAT(loaded.host.notices, ElementsAre(msg::lesson_not_storable, msg::validate_data));
}

TEST(TimetableStore, OneNoticeNamesTheFirstLessonThatDoesNotFitAndCountsTheOthers) {
    SchoolBuilder school;
    school.lesson(1, 4, {"5A", "ANA"}).lesson(2, 4, {"5B", "RUI"}).lesson(3, 4, {"5C", "EVA"});
    std::vector<DataRecord> records = school.records();
    // Each lesson keeps one of its two placement records.
    int seen = 0;
    std::erase_if(records, [&](const DataRecord& record) {
        // Counts placement records only, since && evaluates seen++ just for them; the second,
        // fourth and sixth are removed.
        return record.is(placement_line::code) && seen++ % 2 == 1;
    });
    SchoolModel loaded(records);
    for (const LessonId lesson : {loaded.lesson(1).id, loaded.lesson(2).id, loaded.lesson(3).id})
        for (const PeriodIndex period : {1, 2, 3, 4})
            lesson_place(loaded.model, loaded.model[lesson], period, {.counted = true});

    EXPECT_FALSE(timetable_store(loaded.model));
    EXPECT_THAT(
        loaded.host.notices,
        ElementsAre(msg::lesson_not_storable, msg::more_lessons_not_storable, msg::validate_data));
    // Three lessons do not fit: one is named, two are counted.
    EXPECT_THAT(loaded.host.notice_counts, ElementsAre(2));
}

TEST(DatedTimetable, LessonsOfAlternatingWeeksShareAPeriodAndSurviveASave) {
    // Without the first and last day of the school year the weeks are known by type only, and the
    // number given to the selection is that of a week type.
    for (const bool with_dates : {true, false}) {
        SCOPED_TRACE(with_dates ? "by calendar days" : "by week types");
        SchoolBuilder school;
        school.week_types(2).lesson_group("A", "X").lesson_group("B", " X");
        if (!with_dates)
            school.header("C9", school_year::first_day, "").header("C9", school_year::last_day, "");
        school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).in_group("A").placed(1, 1);
        school.lesson(2, 1, {"5A", "ANA", "POR", "S1"}).in_group("B").placed(1, 1);
        school.lesson(3, 1, {"5A", "ANA", "ING", "S1"}).placed(1, 2);
        SchoolModel loaded(school);
        const auto shown = [&] {
            EXPECT_EQ(loaded.school_class("5A").cell(1).lesson, loaded.lesson(3).id);
            EXPECT_EQ(loaded.room("S1").cell(0).lesson, loaded.school_class("5A").cell(0).lesson);
            return loaded.school_class("5A").cell(0).lesson;
        };

        EXPECT_THAT(loaded.host.warnings, IsEmpty());
        // Day 10 lies in the second week (8 to 14), of type 2, and day 17 in the third (15 to 21),
        // of type 1 again.
        week_select_from_day(loaded.model, with_dates ? 10 : 2);
        EXPECT_EQ(shown(), loaded.lesson(2).id);
        week_select_from_day(loaded.model, with_dates ? 17 : 1);
        EXPECT_EQ(shown(), loaded.lesson(1).id);
        EXPECT_EQ(stored(loaded), placement_lines(school.records()));
        EXPECT_EQ(shown(), loaded.lesson(1).id) << "the user's week comes back after the save";
        // The selection is saved as well, taken back to the start of its week: day 17 returns as
        // 15.
        EXPECT_EQ(SchoolModel(loaded.model.store.records()).model.weeks.chosen_first,
                  with_dates ? 15 : 1);
    }
}

TEST(DatedTimetable, IsInUseOnlyWhenALessonNeedsIt) {
    SchoolBuilder school;
    school.week_types(2).lesson(1, 1, {"5A", "ANA"}).lesson(2, 1, {"5B", "ANA"});
    // Two week types alone change nothing as long as no lesson is tied to one.
    EXPECT_FALSE(SchoolModel(school).model.weeks.varies());
    EXPECT_EQ(SchoolModel(school).model.descriptors.size(), 1U);

    school.with("U4", lesson_dates::valid_from, "1005")
        .with("U4", lesson_dates::valid_until, "0920");
    SchoolModel loaded(school);
    const WeekContext& weeks = loaded.model.descriptor(loaded.lesson(2)).weeks;
    EXPECT_TRUE(loaded.model.weeks.dated && !loaded.model.weeks.periodic);
    // The span begins at day 29, and the earlier end gives way to 29 + 6 = 35.
    EXPECT_EQ(std::pair(weeks.first_day, weeks.last_day), std::pair(29, 35))
        << "an end before the begin: one week";
}

TEST(DatedTimetable, ALessonWithoutAnyDayIsReportedAndHoldsAllYear) {
    SchoolBuilder school;
    school.school_class("5A").with("K2", class_pupils::lessons_end, "1031");
    school.lesson_group("S2").with("G1", lesson_group_data::valid_from, "0201");
    // The class leaves before the group begins, so the two spans have no day in common.
    school.lesson(1, 1, {"5A", "ANA"}).in_group("S2").placed(1, 1);
    SchoolModel loaded(school);

    EXPECT_THAT(loaded.host.notices, ElementsAre(msg::lesson_without_days));
    EXPECT_EQ(loaded.model.descriptor(loaded.lesson(1)).weeks.bits,
              loaded.model.calendar.whole_year().bits);
}

TEST(DatedTimetable, ARangeIsAtLeastAWeekAndMarksItsHolidays) {
    SchoolBuilder school;
    school.lesson(1, 1, {"5A", "ANA"})
        .with("U4", lesson_dates::valid_from, "1005")
        .record("I0FER")
        .record("I110061006");
    SchoolModel loaded(school);
    // The end 3 lies before the begin 29, so the range becomes one school week: 29 + 4 = 33.
    week_select_range(loaded.model, 29, 3);

    EXPECT_EQ(loaded.model.weeks.chosen_last, 33);
    EXPECT_EQ(loaded.model.periods[loaded.at(1, 1)].no_school, NoSchool::no);
    EXPECT_EQ(loaded.model.periods[loaded.at(2, 1)].no_school, NoSchool::holidays);
}

TEST(DatedTimetable, AHolidayInTheFirstWeekIsNamedAsAHoliday) {
    SchoolBuilder school;
    // The start date makes the timetable dated, although the lesson itself begins after the range
    // selected below.
    school.lesson(1, 1, {"5A", "ANA"}).with("U4", lesson_dates::valid_from, "1005");
    school.record("I0FER").record("I109080908");  // the first Tuesday
    SchoolModel loaded(school);
    week_select_range(loaded.model, 1, 5);

    EXPECT_EQ(loaded.model.periods[loaded.at(1, 1)].no_school, NoSchool::no);
    EXPECT_EQ(loaded.model.periods[loaded.at(2, 1)].no_school, NoSchool::holidays);
}

TEST(TimetableLoad, SurvivesDamagedFiles) {
    SchoolBuilder school = placed_school();
    school.week_types(2)
        .lesson_group("A", "X")
        .teacher("ANA")
        .request(-3, 2, 1, 2)
        .day_request(-3, 0, 'N', 2);
    school.lesson(5, 2, {"5A", "ANA", "MAT", "S1"}).in_group("A").request(+3, 4, 4).placed(4, 4);
    constexpr std::string_view damage = "0123456789 *-?=XYHTVN\xFF";
    // The fixed seed repeats the same damage whenever the same build runs, so a failing round can
    // be looked at again.
    std::mt19937 random(6);
    for (int round = 0; round < 600; ++round) {
        // Each round starts from undamaged records and takes turns between the two start letters,
        // as they restore in different ways.
        std::vector<DataRecord> records =
            school.start_letter(round % 2 == 0 ? StartLetter::optimise : StartLetter::view)
                .records();
        for (int blow = 0; blow < 60; ++blow)
            records[random() % records.size()].set({static_cast<int>(3 + random() % 28)},
                                                   damage[random() % damage.size()]);
        SchoolModel loaded(records, SchoolModel::MayFail{});
        // Without a model there is nothing to store; after any other error the store and the
        // recount must still work.
        if (loaded.error == LoadError::no_model)
            continue;
        timetable_store(loaded.model);
        ASSERT_THAT(loaded.recount(), IsEmpty()) << "round " << round;
    }
}

}  // namespace
}  // namespace kadro::engine
