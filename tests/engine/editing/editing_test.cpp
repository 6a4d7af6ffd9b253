/*
 * Edits a loaded timetable by hand and checks the cells at once and, in many tests, again after
 * storing and loading. A test fills the builder, calls load(), applies edits to that model and may
 * then call reloaded(), which builds a second model from the records of the first. load()
 * therefore has to come before reloaded() and options_of(). In the day texts a digit is the
 * lesson, a dot a free period, # a closed one and * a collision.
 */
#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "engine/editing/fixing.h"
#include "engine/editing/placements.h"
#include "engine/editing/room_edits.h"
#include "engine/editing/swap_search.h"
#include "engine/editing/teacher_change.h"
#include "engine/grid/week_sync.h"
#include "engine/storage/timetable_store.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Editing : public testing::Test {
protected:
    // A new call destroys the model of the one before, so references into it must not be used
    // afterwards. The builder is left as it is and can be loaded again.
    SchoolModel& load() { return school_.emplace(builder); }

    /// The school as the next load finds it.
    SchoolModel& reloaded() {
        EXPECT_THAT(school_->recount(), IsEmpty());
        // The edits reach the records of the timetable here; without this step the second model
        // would be built from records that lack them.
        timetable_store(school_->model);
        return reloaded_.emplace(school_->model.store.records());
    }

    // The text comes from the record in the store, not from the lesson in the model, so it shows
    // what an edit wrote before anything is stored. The field keeps its padding, as in "B    ".
    std::string options_of(int lesson) {
        const DataRecord& head = school_->model.store[school_->lesson(lesson).record];
        return std::string(head.text(lesson_head::options));
    }

    SchoolBuilder builder;

private:
    std::optional<SchoolModel> school_;
    std::optional<SchoolModel> reloaded_;
};

TEST_F(Editing, PlacingOverrulesRequestsButNeverAnotherLesson) {
    builder.teacher("ANA").request(-3, 1, 2);
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).placed(1, 1);
    builder.lesson(2, 3, {"5B", "ANA", "MAT", "S2"});
    builder.lesson(3, 1, {"5C", "RUI", "POR", "S2"}).placed(1, 3);
    SchoolModel& school = load();
    // Period 1 is refused because ANA already teaches lesson 1. Period 2 is taken in spite of her
    // request of -3; the second call there is refused, since lesson 2 now holds it. In period 3
    // lesson 3 has S2, so lesson 2 is placed without its room: ANA shows "122.." and S2 ".23..".
    const auto place = [&](int period) {
        return lesson_place_by_hand(school.model, school.lesson(2), school.at(1, period));
    };

    EXPECT_FALSE(place(1).placed);
    EXPECT_FALSE(place(2).rooms_missing);
    EXPECT_FALSE(place(2).placed);
    EXPECT_TRUE(place(3).rooms_missing);
    EXPECT_EQ(school.day(school.teacher("ANA"), 1), "122..");
    EXPECT_EQ(school.day(school.room("S2"), 1), ".23..");
    EXPECT_EQ(options_of(2), "B    ");
    EXPECT_THAT(school.host.warnings, IsEmpty());

    EXPECT_TRUE(lesson_remove_by_hand(school.model, school.lesson(2), school.at(1, 2)));
    // Removing the lesson brings the closed mark of the request back.
    EXPECT_EQ(school.day(school.teacher("ANA"), 1), "1#2..");
    EXPECT_EQ(reloaded().positions(2), "1/3");
}

TEST_F(Editing, AnAcceptedClassCollisionSurvivesALoadInEitherOrder) {
    builder.lesson(1, 1, {"5A", "ANA", "MAT"});
    builder.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 1);
    SchoolModel& school = load();
    // Lesson 1 joins lesson 2 here, while its records come first in the file. The collision thus
    // has to be kept whichever of the two is placed first.
    lesson_place_by_hand(school.model, school.lesson(1), school.at(1, 1), ClassCollision::accepted);
    SchoolModel& again = reloaded();
    EXPECT_EQ(again.day(again.school_class("5A"), 1), "*....");
}

TEST_F(Editing, PlacingSeesTheLessonsOfWeeksThatAreNotShown) {
    builder.week_types(2).lesson_group("A", "X").lesson_group("B", " X");
    builder.lesson(1, 1, {"5A", "ANA", "MAT"}).in_group("A");
    builder.lesson(2, 1, {"5B", "RUI", "POR"}).in_group("B").placed(1, 1);
    builder.lesson(3, 1, {"5C", "RUI", "POR"});
    SchoolModel& school = load();
    // Only the week of group A is in view now, and lesson 2 belongs to the other one. Lesson 3
    // runs in both weeks, so RUI's hidden lesson still has to block the period.
    lesson_weeks_select(school.model, school.lesson(1));

    EXPECT_FALSE(lesson_place_by_hand(school.model, school.lesson(3), school.at(1, 1)).placed);
    EXPECT_TRUE(school.lesson(2).has(LessonFlag::not_valid));
    EXPECT_THAT(school.recount(), IsEmpty());
}

TEST_F(Editing, RoomsChangeHandsWithTheirCounts) {
    builder.room("S1", "S2").room("S2").room("S3").room("S4").options("I");
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).placed(1, 1);
    builder.lesson(2, 1, {"5B", "RUI", "POR", "S2"}).placed(1, 1);
    SchoolModel& school = load();
    const PeriodIndex period = school.at(1, 1);
    EXPECT_THAT(free_rooms_list(school.model, period), ElementsAre(school.room("S3").id));

    rooms_exchange(school.model, school.room("S1"), school.room("S2"), period);
    // Lesson 1 asks for S1 and now sits in S2, which the record of S1 names as its alternative, so
    // it counts as placed. The reverse does not hold for lesson 2.
    EXPECT_EQ(school.lesson(1).slot(1).placed, 1);
    EXPECT_EQ(school.lesson(2).slot(1).placed, 0) << "S1 is no alternative to S2";
    SchoolModel& again = reloaded();
    EXPECT_EQ(again.day(again.room("S1"), 1) + again.day(again.room("S2"), 1), "2....1....");
}

TEST_F(Editing, FreeingOnePeriodOfAFixedLessonKeepsTheOthersFixed) {
    builder.lesson(1, 2, {"5A", "ANA", "MAT", "S1"}).options("X").placed(1, 1).placed(2, 1);
    SchoolModel& school = load();
    lesson_period_fix(school.model, school.lesson(1), school.at(1, 1), false);
    // The option X covered the whole lesson. It is cleared when one period is freed, so the other
    // needs a mark of its own, the ! after 2/1.
    EXPECT_EQ(options_of(1), "     ");
    EXPECT_EQ(reloaded().positions(1), "1/1 2/1!");
}

TEST_F(Editing, FixingAClassGoesByItsOption) {
    builder.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1).placed(2, 1);
    builder.lesson(2, 1, {"5B", "ANA", "MAT"}).placed(1, 2);
    SchoolModel& school = load();

    element_periods_fix(school.model, school.school_class("5A").id, true);
    EXPECT_TRUE(school.teacher("ANA").cell(school.at(2, 1)).has(CellFlag::fixed));
    EXPECT_EQ(reloaded().positions(1), "1/1! 2/1!");
    EXPECT_EQ(reloaded().positions(2), "1/2");

    // This works on the first model, which the two reloads above have left in place.
    element_periods_fix(school.model, school.school_class("5A").id, false);
    EXPECT_EQ(reloaded().positions(1), "1/1 2/1");
}

TEST_F(Editing, CandidatesAreFreeAndTheQualifiedComeFirst) {
    builder.subject("MAT").with("F1", subject_data::subject_group, "EXA");
    builder.teacher("NEW").teacher("OFF").options("I").teacher("SHUT").request(-3, 2, 1);
    builder.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1).placed(2, 1);
    builder.lesson(2, 1, {"5B", "BUSY", "MAT"}).placed(2, 1);
    builder.lesson(3, 1, {"5B", "RUI", "MAT"}).placed(3, 1);
    builder.teacher("EVA").with("L3", teacher_qualification::subject(1), "EXA");
    SchoolModel& school = load();

    // The candidate has to be free at 1/1 and 2/1. BUSY teaches at 2/1, SHUT is closed there, and
    // OFF has the option I, so none of them appears. EVA is preferred for the group EXA, which is
    // also that of MAT, and RUI, who already teaches MAT in lesson 3. NEW is free but has neither.
    const TeacherCandidates found =
        teacher_candidates_find(school.model, school.lesson(1), school.lesson(1).subjects.front());
    EXPECT_THAT(found.preferred, ElementsAre(school.teacher("EVA").id, school.teacher("RUI").id));
    EXPECT_THAT(found.others, ElementsAre(school.teacher("NEW").id));
}

TEST_F(Editing, ATeacherStaysWhileAnotherLineNamesThem) {
    builder.teacher("EVA");
    builder.lesson(1, 1, {"5A", "ANA", "MAT"}).coupled({"5B", "ANA", "MAT"}).placed(1, 1);
    SchoolModel& school = load();
    LessonRecord& lesson = school.lesson(1);
    lesson_period_fix(school.model, lesson, school.at(1, 1), true);
    // The line is searched again on each call, so the second one takes the line of 5B that still
    // names ANA. An empty id leaves that line without a teacher.
    const auto hand_over = [&](TeacherId teacher) {
        line_teacher_change(school.model, lesson,
                            teacher_line_find(school.model, lesson, school.teacher("ANA").id),
                            teacher);
        return school.day(school.teacher("ANA"), 1) + school.day(school.teacher("EVA"), 1);
    };

    EXPECT_EQ(hand_over(school.teacher("EVA").id), "1....1....");
    EXPECT_TRUE(school.teacher("EVA").cell(school.at(1, 1)).has(CellFlag::fixed));
    EXPECT_EQ(hand_over({}), ".....1....");
    EXPECT_NE(unnamed_line_find(school.model, lesson, 1), no_record);
    EXPECT_EQ(reloaded().lesson(1).teachers, lesson.teachers);
}

TEST_F(Editing, AReplacedTeacherKeepsTheLessonOfTheOtherWeek) {
    builder.week_types(2).lesson_group("A", "X").lesson_group("B", " X").teacher("EVA");
    builder.lesson(1, 1, {"5A", "ANA", "MAT"}).in_group("A").placed(1, 1);
    builder.lesson(2, 1, {"5B", "ANA", "MAT"}).in_group("B").placed(1, 1);
    builder.lesson(3, 1, {"5C", "RUI", "POR"});
    SchoolModel& school = load();
    lesson_weeks_select(school.model, school.lesson(3));

    line_teacher_change(school.model, school.lesson(1),
                        teacher_line_find(school.model, school.lesson(1), school.teacher("ANA").id),
                        school.teacher("EVA").id);
    // Both lessons of ANA lie in the same period in different weeks. When EVA takes lesson 1,
    // lesson 2 has to remain in ANA's cell.
    EXPECT_EQ(school.day(school.teacher("ANA"), 1), "2....");
    EXPECT_EQ(school.day(school.teacher("EVA"), 1), "1....");
    EXPECT_THAT(school.recount(), IsEmpty());
}

TEST_F(Editing, EverySwapProposalMovesWhatItSays) {
    builder.lesson(1, 2, {"5A", "ANA", "MAT", "S1"}).doubles(1, 1).placed(1, 1).placed(1, 2);
    builder.lesson(2, 2, {"5A", "RUI", "POR", "S1"}).doubles(1, 1).placed(2, 1).placed(2, 2);
    builder.lesson(3, 2, {"5A", "EVA", "ING", "S1"}).doubles(1, 1).placed(3, 1).placed(3, 2);
    builder.lesson(4, 1, {"5B", "ANA", "MAT"}).placed(4, 1);

    for (const bool doubles : {false, true})
        for (const SwapSize size : {SwapSize::pair, SwapSize::triple})
            for (std::size_t index = 0;; ++index) {
                // Applying a proposal changes the timetable, so each index starts from a fresh
                // load and searches again. The loop has no condition of its own and ends when the
                // index reaches the number of proposals.
                SchoolModel& school = load();
                SwapSearch search(school.model, school.lesson(1), school.at(1, 1), doubles);
                const std::vector<SwapProposal> proposals = search.proposals_find(size);
                ASSERT_FALSE(proposals.empty());
                if (index == proposals.size())
                    break;
                // This has to be a copy, since applying the proposal overwrites the cells from
                // which the moved lessons are read.
                const std::vector<TimetableCell> before = school.school_class("5A").cells;
                search.proposal_apply(proposals[index]);

                const std::vector<SwapMove>& moves = proposals[index].moves;
                // A triple with doubles, for example, moves 3 * 2 = 6 periods.
                EXPECT_EQ(moves.size(), (size == SwapSize::pair ? 2U : 3U) * (doubles ? 2 : 1));
                for (const SwapMove& move : moves) {
                    const LessonId moved = before[static_cast<std::size_t>(move.from)].lesson;
                    EXPECT_EQ(school.school_class("5A").cell(move.to).lesson, moved);
                    EXPECT_EQ(school.room("S1").cell(move.to).lesson, moved);
                }
                EXPECT_THAT(school.recount(), IsEmpty());
                EXPECT_THAT(school.host.notices, IsEmpty());
            }
}

}  // namespace
}  // namespace kadro::engine
