/*
 * Checks the operations that change many lessons at once: coupling and dissolving, removing an
 * element, copying a class for the next year, and the upgrade of old records, along with the check
 * of qualifications. Each test builds a small table with SchoolBuilder, runs the operation on it
 * and compares the result. lessons_of writes a lesson as number, periods and then
 * class/teacher/subject for each line, so "2x3 /RUI/EF 5B//" is lesson 2 with three periods and a
 * second line that has only a class.
 */
#include "allocation/lessons/bulk_changes.h"
#include "allocation/lessons/coupling.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/program/school_data.h"
#include "allocation/qualifications/qualification.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "lesson_listing.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace kadro::allocation {
namespace {

using records::RecordTable;
using testing::ElementsAre;
using enum ElementKind;

TEST(Coupling, TakesOverOnlyWhatIsNew) {
    SchoolBuilder builder;
    builder.lesson(5, 2, {"5A", "ANA", "MAT"})
        .coupled({"5B", "RUI", "MAT"})
        .coupled({"5C", "ANA", "MAT"});
    builder.lesson(6, 2, {"5A", "ANA", "MAT"}).placed(1, 1);
    RecordTable data(builder.records());
    // Lesson 6 takes in lesson 5. The line of 5A brings nothing new and is dropped, 5B keeps its
    // subject along with the new teacher RUI, and of the third line only the class 5C is left.
    const int merged = lessons_merge(data, lesson_find(data, "6"), lesson_find(data, "5"));
    EXPECT_THAT(lessons_of(data), ElementsAre("6x2 5A/ANA/MAT 5B/RUI/MAT 5C//"));
    // Lesson 5 stood before lesson 6, so its removal shifts the records. The returned index must
    // be the one that is valid afterwards.
    EXPECT_EQ(merged, lesson_find(data, "6"));
    EXPECT_TRUE(data.entity(merged).back().is("PL"));
}

TEST(Coupling, DissolvesIntoEachTeacherWithEachClass) {
    SchoolBuilder builder;
    builder.lesson(9999, 2, {"5A", "X", "MAT"}).coupled({"5B", "Y", "MAT"});
    builder.lesson(2, 1, {"5A", "X", "EV"});
    RecordTable data(builder.records());
    ASSERT_TRUE(coupling_dissolve(data, lesson_find(data, "9999")));
    // Two teachers and two classes give four lessons of two periods each. They take the lowest
    // free numbers, 1, 3, 4 and 5, as 2 is in use, and 9999 disappears.
    EXPECT_THAT(lessons_of(data),
                testing::UnorderedElementsAre("1x2 5A/X/MAT", "3x2 5B/X/MAT", "4x2 5A/Y/MAT",
                                              "5x2 5B/Y/MAT", "2x1 5A/X/EV"));
}

class BulkChanges : public testing::Test {
protected:
    // One lesson for each case: lesson 1 is plain and placed, lesson 2 is coupled and has S2 as a
    // second room, and lesson 3 is locked.
    BulkChanges() {
        SchoolBuilder builder;
        builder.lesson(1, 2, {"5A", "ANA", "MAT", "S1"}).placed(1, 1);
        builder.lesson(2, 3, {"5A", "RUI", "EF", "S1"})
            .with("U1", lesson_line::home_room, "S2")
            .coupled({"5B"});
        builder.lesson(3, 1, {"5A", "RUI", "EV"}).with("U0", lesson_head::locked, "!");
        data.assign(builder.records());
    }

    RecordTable data;
};

TEST_F(BulkChanges, RemovingSparesCouplingsAndFixedLessons) {
    element_remove_from_lessons(data, {school_class, "5A"});
    // Lesson 1 goes with its only class. Lesson 2 loses 5A but stays for 5B, and the lock keeps
    // lesson 3 as it was.
    EXPECT_THAT(lessons_of(data), ElementsAre("2x3 /RUI/EF 5B//", "3x1 5A/RUI/EV"));
}

TEST_F(BulkChanges, ALessonGoesWithItsLastRoom) {
    element_remove_from_lessons(data, {room, "S1"});
    // S1 was the only room of lesson 1, so the lesson goes. Lesson 2 still has S2, and lesson 3,
    // which never had a room, is not touched.
    EXPECT_THAT(lessons_of(data), ElementsAre("2x3 5A/RUI/EF 5B//", "3x1 5A/RUI/EV"));
}

TEST_F(BulkChanges, NextYearsClassGetsCopiesAndThenTheTeachers) {
    ASSERT_TRUE(element_duplicate(data, {school_class, "5A"}, "6A"));
    const int first = lessons_duplicate(data, {school_class, "5A"}, "6A", records::no_record);
    // Only the head and the line are copied. The placement of lesson 1 stays behind, or the copy
    // would have a third record.
    EXPECT_EQ(data.entity(first).size(), 2u);
    EXPECT_LT(data.element_find(school_class, "6A"), data.element_find(school_class, "5A"));

    // The copies must lose their teachers first, so that those of 5A have empty lines to move
    // into.
    teachers_clear(data, {school_class, "6A"});
    teachers_hand_over(data, "6A", "5A");
    // ANA and RUI move from lessons 1 and 2 to the copies 4 and 5, leaving "?" behind. Lesson 3 is
    // locked and keeps RUI, so its copy 6 stays without a teacher.
    EXPECT_THAT(lessons_of(data),
                ElementsAre("1x2 5A/?/MAT", "2x3 5A/?/EF 5B//", "3x1 5A/RUI/EV", "4x2 6A/ANA/MAT",
                            "5x3 6A/RUI/EF 5B//", "6x1 6A/?/EV"));
}

TEST(BulkChange, TeachersHandedOverComeFromLinesThatHaveOne) {
    // Last year's line "?-1", numbered by the timetable, still has no teacher to hand over.
    SchoolBuilder builder;
    builder.lesson(1, 2, {"5A", "?-1", "MAT"});
    builder.lesson(2, 2, {"5A", "ANA", "MAT"});
    builder.lesson(3, 2, {"6A", "?", "MAT"});
    RecordTable data(builder.records());
    teachers_hand_over(data, "6A", "5A");
    // Lesson 3 gets ANA from lesson 2, although lesson 1 comes first and has the same subject. The
    // line "?-1" is passed over and keeps its text.
    EXPECT_THAT(lessons_of(data), ElementsAre("1x2 5A/?-1/MAT", "2x2 5A/?/MAT", "3x2 6A/ANA/MAT"));
}

TEST(Qualifications, CoverSubjectsGroupsAndGrades) {
    SchoolBuilder builder;
    builder.school_class("9A").with("K1", class_limits::grade, "9");
    builder.school_class("10A").with("K1", class_limits::grade, "10");
    builder.subject("MAT").subject("FIS").subject("POR").subject("LIVRE").options("I");
    builder.subject("NAT").with("F1", subject_data::subject_group, "GYM");
    // MAT is limited to grades 5 to 9, which covers 9A but not 10A. "F*" takes in FIS without that
    // limit, and GYM covers NAT through its subject group.
    builder.teacher("ANA").record("L3MAT  0509     F*").record("L3GYM");
    const RecordTable data(builder.records());
    // POR is the plain miss. No record of ANA names LIVRE either, yet its option "I" makes it pass
    // for any teacher.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"MAT", "9A", true}, {"MAT", "10A", false}, {"FIS", "10A", true},
        {"NAT", "9A", true}, {"POR", "9A", false},  {"LIVRE", "9A", true},
    };
    for (const auto& [key, taught_class, qualified] : cases)
        EXPECT_EQ(qualification_check(data, "ANA", key, taught_class), qualified)
            << key << taught_class;
}

TEST(FormatUpgrade, MovesDatesOnceAndKeepsALinesValue) {
    SchoolBuilder builder;
    // The blank format level marks the data as old, which is what makes the first upgrade act.
    builder.header("A0", file_identity::format_level, " ");
    builder.school_class("5A").with("K2", {.column = 16, .width = 12}, "960915970620");
    builder.lesson(1, 2, {"5A", "ANA", "MAT"})
        .record("U2 12")
        .coupled({"5B"})
        .record("TXum")
        .record("TXdois");
    RecordTable data(builder.records());
    records_format_upgrade(data);
    // The second run must find nothing left to do, or it would shorten the dates again.
    records_format_upgrade(data);

    // Both dates lose their year: 960915 and 970620 become 0915 and 0620, and the rest of the
    // field is blank.
    EXPECT_EQ(data.entity_record(data.element_find(school_class, "5A"), "K2").text({16, 12}),
              "09150620    ");
    std::vector<std::string_view> lines;
    // Skips the head and the line of 5A. The value "U2 12" must still follow directly on that
    // line, with the texts next in their old order, although the line of 5B stood before them when
    // the lesson was built.
    for (const DataRecord& record : data.entity(lesson_find(data, "1")).subspan(2, 3))
        lines.push_back(trimmed(record.line()));
    EXPECT_THAT(lines, ElementsAre("U2 12", "TXum", "TXdois"));
}

}  // namespace
}  // namespace kadro::allocation
