/*
 * Builds a small school for each diagnosis, loads it and compares the items the diagnosis lists,
 * joined into one text, with the expected text. A Defect holds a function that fills the builder
 * and one that changes the loaded model, for states that arise after loading, such as a moved free
 * day or a comparison. The main table is walked side by side with diagnosis_table(), so both need
 * the same entries in the same order. The other tests check what counts as inside a day, which
 * diagnoses are available, the threshold of weights and a partial run.
 */
#include "engine/diagnosis/diagnosis.h"

#include <gmock/gmock.h>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "engine/diagnosis/comparison.h"
#include "support/headless_optimiser.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::ElementsAre;

/// Five days of five morning and three afternoon periods.
class School : public SchoolBuilder {
public:
    School() : SchoolBuilder({.morning_periods = 5, .afternoon_periods = 3}) {}

    /// Adds the next lesson. 23 is the third period of Tuesday.
    School& teach(std::initializer_list<int> periods, LessonLine line = {"5A", "ANA", "MAT"}) {
        // The lesson gets as many periods as are placed below, so none stays unplaced. Numbers run
        // from 1; a case that also calls lesson() has to choose a number not yet taken, as 1426
        // takes 2 after one teach().
        lesson(++lessons_, static_cast<int>(periods.size()), line);
        for (const int period : periods)
            placed(period / 10, period % 10);
        return *this;
    }
    School& weight(const WeightField& field, std::string_view digit) {
        const auto code = field.position == weight_digits::position ? "B4" : "B5";
        header(code, field.field, digit);
        return *this;
    }
    void class_rule(Field field, std::string_view text) {
        school_class("5A").with("K1", field, text);
    }
    void teacher_rule(Field field, std::string_view text) {
        teacher("ANA").with("L1", field, text);
    }
    // The first lesson has no room and the second is in R1 with the travel symbol A. Both have the
    // same class and teacher, so one school serves 1172 and 1418, which both list the second
    // period, D12.
    void two_buildings() {
        room("R1").with("R1", room_data::travel_symbol, "A");
        teach({11}, {"5A", "ANA", "POR"}).teach({12}, {"5A", "ANA", "MAT", "R1"});
    }
    void main_subject_until_second_period() {
        weight(weight_field::main_subject_boundary, "2").subject("MAT").options("H");
    }

private:
    int lessons_ = 0;
};

// The text keeps the order in which the items are found and is empty when there are none, so an
// item too many fails a comparison as well. The id has to be in the table, because the result of
// the lookup is dereferenced directly.
std::string items_of(Model& model, int id) {
    std::string text;
    for (const DiagnosisItem& item : diagnosis_items_find(model, *diagnosis_by_id(id)))
        text += (text.empty() ? "" : " ") + item.shown();
    return text;
}

/// What the engine does when it gives a teacher Friday instead of Monday.
template <Request DayBlock::*part>
void free_time_move(SchoolModel& school) {
    // The part of the day is a template argument, so that an instance takes the model alone and
    // fits the function pointer Defect::then. Index 0 is Monday and 4 is Friday.
    auto& days = school.teacher("ANA").days;
    days[0].*part = request::negative;
    days[4].*part = request::strongly_unwanted;
}

// The cases that use this have the same lesson on Monday, so 5A, ANA and R1 differ from the saved
// timetable. The extra class, teacher or room they declare has no lesson on either side and must
// not be listed.
void compared_with_tuesday(SchoolModel& school) {
    const RecordStore saved(School().teach({21}, {"5A", "ANA", "MAT", "R1"}).records());
    timetable_compare(school.model, saved, RoomsCompared::yes);
}

struct Defect {
    int diagnosis;
    // Some items carry numbers. In 1103, 07(12) is lesson 7 with 12 of its 13 periods unplaced. In
    // 1304 one gap against a minimum of 3 gives (3-2). In 1306 three gaps on Monday and one on
    // Tuesday against a maximum of 2 give (2+2). In 1428 the lessons at 15, 25 and 35 against a
    // limit of 1 give (1+2).
    std::string_view items;
    void (*build)(School&);
    // The default does nothing, so the test can call it for each entry without asking whether it
    // was given.
    void (*then)(SchoolModel&) = [](SchoolModel&) {};
};

constexpr LessonLine portuguese{"5A", "RUI", "POR"};
constexpr LessonLine in_room{"5A", "ANA", "MAT", "R1"};

// clang-format off
const Defect defects[] = {
    {1103, "07(12)", [](School& s) { s.teach({11}).lesson(7, 13, portuguese).placed(2, 1); }},
    {1104, "02", [](School& s) { s.teach({11}).teach({12}, {"5A", "?", "POR"}); }},

    {1154, "5A/D1", [](School& s) { s.teach({14, 15, 16, 24, 26}).teach({11, 12, 13}).class_rule(class_limits::min_lunch_periods, "1"); }},
    {1156, "5A/D1", [](School& s) { s.teach({12, 17, 24, 26}).class_rule(class_limits::max_lunch_periods, "1"); }},
    {1158, "5A/D12", [](School& s) { s.teach({11, 13, 22, 23}); }},
    {1160, "5A/D21", [](School& s) { s.teach({11}).school_class("5A").request(3, 1, 1).request(3, 2, 1); }},
    {1162, "5A/D2", [](School& s) { s.teach({11, 12, 21}).class_rule(class_limits::min_periods_per_day, "02"); }},
    {1164, "5A/D1", [](School& s) { s.teach({11, 16, 21}).class_rule(class_limits::max_periods_per_day, "01"); }},
    {1166, "5A/D13", [](School& s) { s.teach({11, 14, 23}, portuguese).teach({12, 13, 21, 22}).options("R"); }},
    {1167, "5A/D21", [](School& s) { s.teach({11, 13, 22}, portuguese).teach({12, 21}).subject("MAT").options("G"); }},
    {1168, "5A/D21", [](School& s) {
        // On Monday the periods 11, 12 and 13 carry the same mark and follow each other. 21 stands
        // alone, so it is the one listed.
        s.teach({11, 12, 21}).with("U0", lesson_head::class_succession, "1");
        s.teach({13}, portuguese).with("U0", lesson_head::class_succession, "1"); }},
    {1170, "5A/D1", [](School& s) {
        s.teach({11, 12, 21}).subject("MAT").options("H");
        s.class_rule(class_limits::max_main_subjects_per_day, "1"); }},
    {1172, "5A/D12", [](School& s) { s.two_buildings(); }},
    {1173, "5A/D11", [](School& s) {
        s.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1, '&').lesson(2, 1, portuguese).placed(1, 1, '&');
        // These two lessons also meet in one period, but they carry the collision letters A and B,
        // and the expected text leaves D21 out.
        s.lesson(3, 1, {"5A", "ANA", "ING"}).with("U4", lesson_dates::class_collision, "A").placed(2, 1);
        s.lesson(4, 1, {"5A", "RUI", "FRA"}).with("U4", lesson_dates::class_collision, "B").placed(2, 1); }},

    {1304, "ANA(3-2)", [](School& s) { s.teach({11, 13}).teacher_rule(teacher_limits::min_gaps, "3"); }},
    {1306, "ANA(2+2)", [](School& s) { s.teach({11, 15, 21, 23}).teacher_rule(teacher_limits::max_gaps, "2"); }},
    {1308, "ANA/D1", [](School& s) { s.teach({11, 15, 21, 23}); }},
    {1310, "ANA/D1", [](School& s) { s.teach({14, 15, 16, 24, 26}).teach({11, 12, 13}).teacher_rule(teacher_limits::min_lunch_periods, "1"); }},
    {1312, "ANA/D1", [](School& s) { s.teach({12, 17, 24, 26}).teacher_rule(teacher_limits::max_lunch_periods, "1"); }},
    {1414, "ANA/D2", [](School& s) { s.teach({11, 12, 21}).teacher_rule(teacher_limits::min_periods_per_day, "02"); }},
    {1416, "ANA/D1", [](School& s) { s.teach({11, 16, 21}).teacher_rule(teacher_limits::max_periods_per_day, "01"); }},
    {1418, "ANA/D12", [](School& s) { s.two_buildings(); }},
    {1420, "ANA/D11 ANA/D12", [](School& s) {
        // 11 and 12 carry the same mark but belong to lessons in different classes, and both are
        // listed. 21 and 22 belong to one lesson and are not.
        s.teach({11, 21, 22}).with("U0", lesson_head::teacher_succession, "A");
        s.teach({12}, {"5B", "ANA", "MAT"}).with("U0", lesson_head::teacher_succession, "A"); }},
    {1422, "ANA/D21", [](School& s) { s.teach({11}).teacher("ANA").request(3, 1, 1).request(3, 2, 1); }},
    {1424, "ANA/D1", [](School& s) { s.teach({11, 12, 13, 21, 22}).teacher_rule(teacher_limits::max_consecutive_periods, "2"); }},
    {1426, "ANA/D16*", [](School& s) { s.teach({11, 12}).lesson(2, 1, in_room).placed(1, 6, 'X'); }},
    {1428, "ANA(1+2)", [](School& s) { s.teach({15, 25, 35, 44}).weight(weight_field::last_morning_period_limit, "1"); }},
    {1430, "ANA/D18 ANA/D21", [](School& s) {
        // 18 is the last period of Monday and 21 the first of Tuesday, so no free period lies
        // between them where 2 are asked, and both ends are listed. Between 38 and 43 lie 41 and
        // 42, which is enough.
        s.teach({18, 21, 38, 43}).teacher("ANA").with("L5", teacher_duties::free_marginal_periods, "2"); }},

    {1254, "ANA/D1", [](School& s) { s.teach({11, 21}); }, free_time_move<&DayBlock::whole_day>},
    {1256, "ANA/D1", [](School& s) { s.teach({11, 21}).teacher("ANA").day_request(-2, 1, 'T'); }},
    {1258, "ANA/D1", [](School& s) { s.teach({16, 26, 51}); }, free_time_move<&DayBlock::afternoon>},
    {1260, "ANA/D1", [](School& s) { s.teach({11, 21}).teacher("ANA").day_request(-2, 1, 'V').day_request(-2, 2, 'N'); }},

    {1603, "01/R1(3)", [](School& s) {
        s.room("R1").with("R1", room_data::occupancy_weight, "3");
        // The second period is placed with a blank room, so the lesson lacks R1 on Tuesday and has
        // it on Monday.
        s.lesson(1, 2, in_room).placed(1, 1).placed(2, 1, ' ', " "); }},
    {1604, "01/5A/D21", [](School& s) { s.lesson(1, 2, in_room).placed(1, 1).placed(2, 1, ' ', " "); }},
    {1605, "R1/D11", [](School& s) {
        // The two periods of Monday are split between R1 and R2, while those of Tuesday share R1
        // and are not listed.
        s.room("R2").lesson(1, 4, in_room).placed(1, 1).placed(1, 2, ' ', "R2").placed(2, 1).placed(2, 2); }},
    {1606, "R1/D11", [](School& s) {
        s.teach({11}, in_room).teach({12}, {"5A", "ANA", "POR", "R2"});
        s.room("R1").with("R1", room_data::capacity, "020");
        // 21 pupils against 20 places is the smallest excess, and just the period in R1 is listed,
        // not the one in R2.
        s.school_class("5A").with("K2", class_pupils::girls, "021"); }},

    {1653, "5A/MAT/D1", [](School& s) { s.teach({11, 13, 21, 22}); }},
    {1654, "5A/MAT", [](School& s) { s.teach({11, 31}).doubles(1, 1); s.teach({21, 22}, portuguese).doubles(1, 1); }},
    {1655, "5A/MAT/D1", [](School& s) { s.teach({11, 12, 31}).doubles(0, 0); s.teach({21, 22}, portuguese).doubles(0, 1); }},
    {1656, "5A/MAT", [](School& s) { s.teach({11, 21}).teach({12, 32}, portuguese); }},
    {1657, "5A/MAT/D2", [](School& s) { s.teach({11, 21, 31}).teach({12, 22, 42}, portuguese); }},
    {1658, "5A/MAT", [](School& s) { s.teach({11, 31}).subject("MAT").with("F1", subject_data::min_afternoon_periods, "01"); }},
    {1659, "5A/MAT", [](School& s) { s.teach({16, 36}).subject("MAT").with("F1", subject_data::max_afternoon_periods, "01"); }},
    {1660, "5A/MAT", [](School& s) { s.teach({13, 23}).teach({32, 43}, {"5B", "ANA", "MAT"}).main_subject_until_second_period(); }},
    {1662, "5A/MAT", [](School& s) { s.teach({13}).teach({32, 43}, {"5B", "ANA", "MAT"}).main_subject_until_second_period(); }},

    {1503, "5A", [](School& s) { s.school_class("5B"); s.teach({11}, in_room); }, compared_with_tuesday},
    {1504, "ANA", [](School& s) { s.teacher("RUI"); s.teach({11}, in_room); }, compared_with_tuesday},
    {1505, "R1", [](School& s) { s.room("R2"); s.teach({11}, in_room); }, compared_with_tuesday},
};
// clang-format on

TEST(Diagnoses, EachListsExactlyItsDefect) {
    // The pointer below moves on with the other table, so unequal sizes would carry it past the
    // end of the array; the assertion stops the test before that.
    ASSERT_EQ(std::size(defects), diagnosis_table().size());
    const Defect* defect = defects;
    for (const Diagnosis& diagnosis : diagnosis_table()) {
        SCOPED_TRACE(diagnosis.id);
        ASSERT_EQ(diagnosis.id, defect->diagnosis);
        School builder;
        defect->build(builder);
        SchoolModel school(builder, StartLetter::view);
        // This has to follow the load, because it writes day requests or comparison marks into the
        // model, and come before the items are searched.
        defect->then(school);

        EXPECT_TRUE(diagnosis_available(school.model, diagnosis));
        EXPECT_EQ(items_of(school.model, diagnosis.id), defect->items);
        ++defect;
    }
}

// A period counts as inside the day when it lies between the class's first and last lesson of the
// half-day, whatever its neighbours hold; the break between the half-days is no gap, a closed
// period between lessons is one.
// clang-format off
const Defect inside_the_day[] = {
    {1158, "5A/D12 5A/D13 5A/D14", [](School& s) { s.teach({11, 15}); }},
    {1158, "5A/D12 5A/D13 5A/D14", [](School& s) { s.teach({11, 15}).school_class("5A").request(-3, 1, 3); }},
    {1158, "5A/D17", [](School& s) { s.teach({13, 16, 18}); }},
    {1166, "5A/D13", [](School& s) { s.teach({11, 15}, portuguese).teach({13}).options("R"); }},
    {1166, "", [](School& s) { s.teach({15}, portuguese).teach({11}).options("R"); }},
    {1167, "", [](School& s) { s.teach({11, 15}, portuguese).teach({13}).subject("MAT").options("G"); }},
    {1167, "5A/D15", [](School& s) { s.teach({11, 13}, portuguese).teach({15}).subject("MAT").options("G"); }},
};
// clang-format on

TEST(Diagnoses, InsideTheDayIsBetweenTheFirstAndTheLastLesson) {
    // With 13, 16 and 18 only 17 is a gap: 14 and 15 come after the last morning lesson. The
    // request of -3 at 13 does not take that period off the list. A MAT lesson with the option R
    // is listed between others and not at the edge; with G it is the other way round. The member
    // then is not called here, so these entries cannot rely on it.
    for (const Defect& defect : inside_the_day) {
        School builder;
        defect.build(builder);
        SchoolModel school(builder, StartLetter::view);
        EXPECT_EQ(items_of(school.model, defect.diagnosis), defect.items) << defect.diagnosis;
    }
}

/// Counted from the grid alone: the free periods between the first and the last lesson of each
/// half-day of each class.
int free_periods_inside_class_days(const Model& model) {
    int count = 0;
    for (const ClassRecord& school_class : model.classes)
        for (const PeriodEntry& period : model.periods) {
            const auto busy = [&](PeriodIndex at) { return !school_class.cell(at).empty(); };
            bool before = false;
            bool after = false;
            // Both scans stay within the half-day, whose bounds are inclusive, so a lesson after
            // the midday break does not turn the periods before it into gaps. Lessons at 1 and 5
            // alone give 3.
            for (PeriodIndex at = period.half_day_first; at < period.index; ++at)
                before = before || busy(at);
            for (PeriodIndex at = period.index + 1; at <= period.half_day_last; ++at)
                after = after || busy(at);
            count += !busy(period.index) && before && after;
        }
    return count;
}

TEST(Diagnoses, AfterAnOptimisationEveryFreePeriodInsideAClassDayIsAGap) {
    // ANA and EVA may teach only at the first and the last period, and RUI's few lessons fill some
    // of the periods between: the optimiser cannot help leaving gaps of every shape.
    SchoolBuilder school({.days = 5, .morning_periods = 5});
    school.lesson(1, 5, {"5A", "ANA", "MAT"}).lesson(2, 5, {"5A", "EVA", "POR"});
    school.lesson(3, 4, {"5A", "RUI", "ING"});
    school.lesson(4, 5, {"5B", "ANA", "MAT"}).lesson(5, 3, {"5B", "RUI", "ING"});
    school.teacher("ANA").request(-3, 0, 2, 4).teacher("EVA").request(-3, 0, 2, 4);
    HeadlessOptimiser module(school.records());
    module.series_run();
    Model& model = module.load("ZODAT0.ZOK", StartLetter::view);
    const int gaps = free_periods_inside_class_days(model);
    // ANA's and EVA's ten periods in 5A can go only to the first and the last period, which fills
    // both on all five days. That leaves 5 * 3 = 15 periods between, and RUI's four lessons fill
    // at most 4 of them, so with everything placed 5A alone has at least 11 gaps.
    EXPECT_GE(gaps, 11);
    EXPECT_EQ(diagnosis_items_find(model, *diagnosis_by_id(1158)).size(), gaps)
        << items_of(model, 1158);
}

TEST(Diagnoses, AnItemThatNamesADayPointsAtItsFirstPeriod) {
    School builder;
    builder.teach({11, 15, 21, 23});
    SchoolModel school(builder, StartLetter::view);
    for (const int id : {1308, 1158}) {
        const std::vector<DiagnosisItem> items =
            diagnosis_items_find(school.model, *diagnosis_by_id(id));
        ASSERT_FALSE(items.empty());
        // The item of 1308 names Monday as a whole and points at its first period. The first item
        // of 1158 names a period, D12, and points there.
        EXPECT_EQ(items.front().period, school.at(1, id == 1308 ? 1 : 2)) << id;
    }
}

TEST(Diagnoses, ThoseWithNothingToTestAreNotAvailable) {
    SchoolModel school(SchoolBuilder().lesson(1, 1, in_room));
    // The limit is erased from the store of the loaded model, and 1428 is then expected among the
    // unavailable ones, so its availability has to follow the store as it stands now.
    school.model.store.header("B5").clear(weight_field::last_morning_period_limit.field);
    std::vector<int> unavailable;
    for (const Diagnosis& diagnosis : diagnosis_table())
        if (!diagnosis_available(school.model, diagnosis))
            unavailable.push_back(diagnosis.id);
    EXPECT_THAT(unavailable, ElementsAre(1154, 1156, 1167, 1168, 1170, 1172, 1310, 1312, 1418, 1420,
                                         1428, 1430, 1606, 1660, 1662));
}

TEST(Diagnoses, TheThresholdHidesLighterOnes) {
    School builder;
    builder.weight(weight_field::marginal_subjects_at_margins, "4");
    builder.weight(weight_field::class_requests, " ").teach({11});
    SchoolModel school(builder);
    // The threshold is state of the model, so it is set anew before each question.
    const auto reaches = [&](int id, int threshold) {
        diagnosis_threshold_set(school.model, threshold);
        return diagnosis_reaches_threshold(school.model, *diagnosis_by_id(id));
    };
    // 1158 reaches 2 but not 3: a weight equal to the threshold still counts.
    EXPECT_TRUE(reaches(1158, 2));
    EXPECT_FALSE(reaches(1158, 3));
    EXPECT_TRUE(reaches(1103, 9)) << "it has no weight";
    EXPECT_TRUE(reaches(1166, 4)) << "the highest of its four weights";
    EXPECT_TRUE(reaches(1160, 0)) << "a blank weight is 0";
}

TEST(Diagnoses, AfterAPartialRunOnlyLessonsGivenUpAreUnplaced) {
    School builder;
    builder.header("B5", optimisation_settings::stop_percentage, "50");
    builder.lesson(1, 2, in_room).lesson(2, 3, portuguese).options("A");
    SchoolModel school(builder, StartLetter::view);
    // Neither lesson has a placed period. With the stop percentage set, only lesson 2 with the
    // option A is listed, with all 3 of its periods.
    EXPECT_EQ(items_of(school.model, 1103), "02(3)");
}

}  // namespace
}  // namespace kadro::engine
