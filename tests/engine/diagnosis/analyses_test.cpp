// The comparison, the global diagnosis, the free-day statistics and the analysis of couplings.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/diagnosis/comparison.h"
#include "engine/diagnosis/coupling_analysis.h"
#include "engine/diagnosis/free_day_statistics.h"
#include "engine/diagnosis/global_diagnosis.h"
#include "engine/grid/grids.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The defaults give the timetable that is loaded, so a case names just the field in which the
// saved one differs. Day and room belong to lesson 1, second_teacher to the coupled line of lesson
// 2.
struct Variant {
    int day = 1;
    std::string_view room = "R1";
    std::string_view second_teacher = "EVA";
    std::string_view options{};
    int number = 1;
};

SchoolBuilder compared_school(const Variant& variant = {}) {
    SchoolBuilder school;
    school.room("R2").teacher("EVA").teacher("IVO");
    school.lesson(variant.number, 1, {"5A", "ANA", "MAT", "R1"}).options(variant.options);
    school.placed(variant.day, 1, ' ', variant.room);
    school.lesson(2, 1, {"5B", "RUI", "POR", "R3"}).coupled({"5C", variant.second_teacher, "POR"});
    school.placed(1, 1);
    return school;
}

// With day 2 saved, 5A, ANA and R1 differ, and R1 drops out when rooms are not compared. A change
// from R1 to R2 marks both rooms as well as 5A and ANA. With IVO saved instead of EVA both
// teachers and both coupled classes are marked, but not RUI, whose own line is the same. A
// different lesson number is a difference even at the same place.
TEST(Comparison, MarksOnlyTheTimetablesThatDiffer) {
    const struct {
        Variant saved;
        RoomsCompared rooms;
        std::string_view changed;
    } cases[] = {
        {{}, RoomsCompared::yes, ""},
        {{.day = 2}, RoomsCompared::yes, "5A ANA R1 "},
        {{.day = 2}, RoomsCompared::no, "5A ANA "},
        {{.room = "R2"}, RoomsCompared::yes, "5A ANA R2 R1 "},
        {{.room = "R2"}, RoomsCompared::no, ""},
        {{.room = " "}, RoomsCompared::yes, "5A ANA R1 "},
        {{.second_teacher = "IVO"}, RoomsCompared::no, "5B 5C EVA IVO "},
        {{.options = "I"}, RoomsCompared::no, "5A ANA "},
        {{.number = 9}, RoomsCompared::no, "5A ANA "},
    };
    // One model serves all the cases, so a comparison has to drop the marks of the one before: the
    // fourth case marks four elements and the fifth expects none.
    SchoolModel school(compared_school(), StartLetter::view);
    for (const auto& [saved, rooms, expected] : cases) {
        timetable_compare(school.model, RecordStore(compared_school(saved).records()), rooms);
        std::string changed;
        grid_elements_visit(school.model, [&](const GridElement& element) {
            changed += element.has(ElementFlag::changed_by_comparison) ? element.key + ' ' : "";
        });
        EXPECT_EQ(changed, expected);
    }
}

// Lesson 1 is loaded on Monday and saved on Tuesday. Both cells of ANA are marked, though the
// Tuesday one is empty in the loaded timetable. With five periods a day the marks fall at
// positions 0 and 5.
TEST(Comparison, MarksThePeriodLeftAndThePeriodTaken) {
    SchoolModel school(compared_school(), StartLetter::view);
    timetable_compare(school.model, RecordStore(compared_school({.day = 2}).records()),
                      RoomsCompared::no);
    const auto changes = [&](int day) {
        return school.day_text(school.teacher("ANA"), day, [](const TimetableCell& cell) {
            return cell.has(CellFlag::changed) ? 'x' : '.';
        });
    };
    EXPECT_EQ(changes(1) + changes(2) + changes(3), "x....x.........");
}

TEST(Comparison, NamesEachElementAndRecordItTakesUp) {
    struct Names : ComparisonWatch {
        void key_show(std::string_view key) override { shown.emplace(key); }
        std::set<std::string> shown;
    } watch;
    SchoolBuilder saved;
    saved.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    SchoolModel school(saved, StartLetter::view);
    timetable_compare(school.model, RecordStore(saved.records()), RoomsCompared::no, watch);
    // The classes and teachers, and the records of the saved file: a lesson by its number.
    EXPECT_THAT(watch.shown, ElementsAre("1", "5A", "ANA", "MAT"));
}

TEST(GlobalDiagnosis, AnEntryKeepsItsSixWorstPeriods) {
    GlobalDiagnosisEntry entry;
    entry.value_add(9, -50);
    for (const auto [period, value] : std::initializer_list<PeriodValue>{
             {0, 10}, {1, 30}, {2, 5}, {3, 30}, {4, 20}, {5, 7}, {6, 8}, {5, 40}, {1, 2}})
        entry.value_add(period, value);
    // The total adds the nine values, repeats included, but not the -50. The list keeps the
    // highest value of a period: period 5 starts with 7 and moves to the front with 40, and the
    // later 2 for period 1 does not replace its 30. Period 2 with 5 comes seventh and falls out.
    EXPECT_EQ(entry.total, 152);
    EXPECT_EQ(entry.worst,
              (std::vector<PeriodValue>{{5, 40}, {1, 30}, {3, 30}, {4, 20}, {0, 10}, {6, 8}}));
}

TEST(GlobalDiagnosis, RanksTheWorstTimetableFirstHoweverManyThereAre) {
    constexpr int pairs = 80;
    SchoolBuilder builder;
    for (int number = 1; number < pairs; ++number) {
        const std::string key = 'X' + std::to_string(number);
        builder.lesson(number, 2, {key, key, "MAT"}).doubles(1, 1).placed(1, 1).placed(1, 2);
    }
    builder.lesson(pairs, 2, {"5A", "ANA", "MAT"}).doubles(1, 1).placed(1, 1).placed(1, 2);
    // ANA wants the third period of Tuesday but teaches on Monday, which costs 3 times the weight
    // gwlstup. 5A has a lesson in the second period of Monday, against its request.
    builder.teacher("ANA").request(3, 2, 3).school_class("5A").request(-2, 1, 2);
    SchoolModel school(builder, StartLetter::view);

    const auto teachers = global_diagnosis_compute(school.model, ElementKind::teacher);
    ASSERT_EQ(teachers.size(), pairs);
    EXPECT_EQ(teachers.front().element, school.teacher("ANA").id);
    EXPECT_EQ(teachers.front().worst.at(0),
              (PeriodValue{school.at(2, 3), 3 * school.model.weights.gwlstup}));
    EXPECT_EQ(teachers.back().total, 0);

    const auto classes = global_diagnosis_compute(school.model, ElementKind::school_class);
    ASSERT_EQ(classes.size(), pairs);
    EXPECT_EQ(classes.front().element, school.school_class("5A").id);
    EXPECT_GT(classes.front().total, classes.back().total);
    EXPECT_THAT(school.recount(), IsEmpty());
}

TEST(FreeDayStatistics, CountsWholeDaysAndTheHalvesOfTheOthers) {
    SchoolBuilder builder({.days = 6, .morning_periods = 2, .afternoon_periods = 2});
    // ANA is busy on Monday, Wednesday and Thursday, so Tuesday, Friday and Saturday are her free
    // days.
    builder.lesson(1, 3, {"5A", "ANA", "MAT"}).placed(1, 1).placed(3, 1).placed(4, 3);
    SchoolModel school(builder, StartLetter::view);
    auto& days = school.teacher("ANA").days;
    days[0].whole_day = request::forbidden;  // denied, but Tuesday is free instead
    days[2].whole_day = request::wanted;
    days[3].morning = request::unwanted | request::negative;
    days[3].whole_day = request::negative;  // moved to Friday
    days[4].whole_day = request::strongly_unwanted;

    const FreeDayStatistics totals = free_day_statistics_compute(school.model);
    using Count = RequestCount;
    // A Count holds the requests and then the days granted: Friday gives {1, 1}, the denied Monday
    // {1, 0}, and the day moved away from Thursday nothing.
    EXPECT_THAT(totals.whole_days.against, ElementsAre(Count{1, 1}, Count{1, 0}, Count{}));
    EXPECT_THAT(totals.whole_days.wanted, ElementsAre(Count{}, Count{1, 1}, Count{}));
    EXPECT_EQ(totals.whole_days.other_day, 1);
    EXPECT_EQ(totals.whole_days.without_request, 1);
    // Two requests face three free days: Friday as granted, Tuesday as the other day for Monday,
    // and Saturday without a request.
    EXPECT_EQ(totals.whole_days.against_total(), (Count{2, 3}));
    EXPECT_EQ(totals.mornings.against_total(), (Count{1, 1}));
    EXPECT_EQ(totals.afternoons.against_total(), Count{});
}

/// A coupling of the teachers A and B, and `singles` lessons of theirs in one other class.
SchoolBuilder coupling_with(int singles) {
    SchoolBuilder school({.days = 7, .morning_periods = 12});
    school.lesson(1, 4, {"6A", "A", "EF"}).coupled({"6A", "B", "EF"});
    // The singles go to A and B in turn; the first has two periods, the others one. Two singles
    // are thus lesson 2 of A with 2 periods and lesson 3 of B with 1.
    for (int single = 0; single < singles; ++single)
        school.lesson(2 + single, 1 + (single == 0),
                      {"5A", single % 2 == 0 ? "A" : "B", 'D' + std::to_string(single)});
    return school;
}

std::vector<ConflictGroup> groups_of(const SchoolModel& school) {
    CouplingWatch unwatched;
    return conflict_groups_find(school.model, unwatched);
}

// Lessons 1, 2 and 3 form a ring: A links 1 with 2, class 5A links 2 with 3, and B links 3 back to
// 1. Lesson 9 is also A's, but 7A has no other lesson, so it is no member and its period is
// missing from the total.
TEST(CouplingAnalysis, FindsTheGroupAndTheTeachersWhoBindIt) {
    SchoolBuilder builder = coupling_with(2);
    builder.lesson(9, 1, {"7A", "A", "MAT"});
    SchoolModel school(builder);
    const auto groups = groups_of(school);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].total, 4 + 2 + 1);
    EXPECT_THAT(groups[0].members,
                ElementsAre(school.lesson(1).id, school.lesson(2).id, school.lesson(3).id));
    EXPECT_EQ(binding_teacher(school.model, groups[0], school.lesson(1).id),
              school.teacher("A").id);
    EXPECT_EQ(binding_teacher(school.model, groups[0], school.lesson(3).id),
              school.teacher("B").id);
}

TEST(CouplingAnalysis, SkipsTrivialGroupsAndOverlongChainsButCutsNoResult) {
    EXPECT_THAT(groups_of(SchoolModel(coupling_with(1))), IsEmpty());
    // The limit is 75 members: the coupling with 74 singles is reported whole, and with one single
    // more nothing is found. With a single alone B has no lesson in 5A, so no ring closes.
    EXPECT_EQ(groups_of(SchoolModel(coupling_with(74))).at(0).members.size(), 75);
    EXPECT_THAT(groups_of(SchoolModel(coupling_with(75))), IsEmpty());
}

TEST(CouplingAnalysis, ShowsAChainThatGrewTooLongWithTheLengthOfOneGivenUp) {
    struct Lengths : CouplingWatch {
        void chain_show(LessonId start, int length) override { shown[start] = length; }
        std::map<LessonId, int> shown;
    } watch;
    SchoolModel school(coupling_with(75));
    conflict_groups_find(school.model, watch);
    EXPECT_EQ(watch.shown.at(school.lesson(1).id), given_up_chain_length);
}

TEST(CouplingAnalysis, KeepsTheFifteenLargestGroupsOnceEach) {
    SchoolBuilder builder({.days = 7, .morning_periods = 12});
    for (int group = 1; group <= 17; ++group)
        for (int corner = 0; corner < 3; ++corner) {
            // The remainder wraps corner 3 back to A, so the third lesson joins C with A and
            // closes the triangle.
            const auto key = [&](int which) { return std::to_string(group) + "ABC"[which % 3]; };
            // The lessons of a triangle have as many periods as the number of their group, so its
            // total is 3 * group and the division below gives the number back. Of the 17 groups, 1
            // and 2 are the smallest and are left out.
            builder.lesson(3 * group + corner, group, {key(corner), key(corner), "EF"})
                .coupled({key(corner), key(corner + 1), "EF"});
        }
    std::vector<int> totals;
    for (const ConflictGroup& group : groups_of(SchoolModel(builder)))
        totals.push_back(group.total / 3);
    EXPECT_THAT(totals, ElementsAre(17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3));
}

}  // namespace
}  // namespace kadro::engine
