/*
 * Drives the timetable of a single lesson, class or room through scripted keys, and checks both
 * the screen and the placements that are saved. The fixture builds one small school whose lessons
 * compete for a room, a teacher and a class on day 1. open() starts the program and goes from a
 * list into the timetable, so a test that needs more lessons adds them before that.
 */
#include "data_format/placements.h"
#include "vardin_test.h"

namespace kadro::allocation {
namespace {

using testing::ElementsAre;

class ElementTimetable : public VardinTest {
protected:
    ElementTimetable() {
        // S2 follows S1 in the chain. Lesson 1 has two periods to place and meets an obstacle in
        // three: its room S1 is taken in period 1, its teacher ANA in period 3 and its class 5A in
        // period 4.
        school.room("S1", "S2").room("S2");
        school.lesson(1, 2, {"5A", "ANA", "MAT", "S1"});
        school.lesson(2, 1, {"5B", "RUI", "POR", "S1"}).placed(1, 1);
        school.lesson(3, 1, {"5C", "ANA", "EV"}).placed(1, 3);
        school.lesson(4, 1, {"5A", "EVA", "FRA"}).placed(1, 4);
    }

    ScriptedUser& open(std::string_view kind) {
        start();
        return list_open(kind).press(Key::shift_f9);
    }

    /// The PL records that hold anything.
    std::vector<std::string> placements() {
        std::vector<std::string> lines;
        const records::RecordTable data = saved();
        // Lines come in file order, so those of lesson 1 stand first once it is placed. A text
        // such as "102S1" is day 1, period 2, room S1.
        for (const DataRecord& record : data.records())
            if (record.is("PL") && !record.is_blank(DataRecord::body))
                lines.emplace_back(trimmed(double_blanks_squeeze(record.text(DataRecord::body))));
        return lines;
    }
};

TEST_F(ElementTimetable, ALessonIsPlacedInTheFirstFreeRoomOfItsChain) {
    open("Aulas").type("x").press(Key::right).type("x");
    // One character for each period: O where lesson 1 now stands, x in periods 3 and 4, where ANA
    // and 5A are busy.
    EXPECT_THAT(user.screen(), Shows("SG OOxx"));
    EXPECT_THAT(user.press(Key::down).type("x").screen(),
                Shows("Todos os TL desta A-No. estão colocados."));
    // Period 1 gets S2 because lesson 2 holds S1 there, and period 2 gets S1. The third x adds
    // nothing, as both periods of the lesson are used up.
    EXPECT_THAT(placements(), ElementsAre("101S2 102S1", "101S1", "103", "104"));
}

TEST_F(ElementTimetable, AClassMayBeSharedButNeverATeacher) {
    // Period 3 is refused even with "&", since ANA teaches lesson 3 then. In period 4 only the
    // class collides, so x is refused but "&" goes through.
    open("Aulas").press(Key::right, 2).type("&");
    EXPECT_THAT(user.screen(), Shows("Professor já está ocupado!"));
    EXPECT_THAT(user.press(Key::right).type("x").screen(), Shows("já está ocupado"));
    user.type("&");
    // The mark is set on both partners, lesson 1 and lesson 4. Taking lesson 1 out below clears it
    // from lesson 4 as well.
    EXPECT_THAT(placements(), ElementsAre("104S1 &", "101S1", "103", "104 &"));

    user.press(Key::shift_f9).type(" ");
    EXPECT_THAT(placements(), ElementsAre("101S1", "103", "104"));
}

TEST_F(ElementTimetable, TheRoomViewGivesAnotherRoom) {
    open("Aulas").press(Key::right).type("x").press(Key::f9).press(Key::f5).type("x");
    // The first x alone would give "102S1", S1 being free in period 2, so S2 shows that the x in
    // the room view took effect.
    EXPECT_EQ(placements().front(), "102S2");
}

TEST_F(ElementTimetable, AClassShowsItsSubjectsAndMovesAPeriod) {
    open("Turmas").press(Key::f10).type("d4");
    // Cells are now four wide: one blank after the day and three empty periods make 1 + 3 * 4 = 13
    // blanks before FRA in period 4.
    EXPECT_THAT(user.screen(), Shows("SG             FRA"));
    // The blank takes lesson 4 out of day 1, Down goes to the same period of day 2, and x places
    // it there as "204". Page Down then leads to the next class, 5B.
    user.press(Key::right, 3).type(" ").press(Key::down).type("x").press(Key::page_down);
    EXPECT_THAT(user.screen(), Shows("SG POR"));
    EXPECT_EQ(placements().back(), "204");
}

TEST_F(ElementTimetable, AClassCollisionShowsEachLessonInTurnAndListsThemAll) {
    school.lesson(5, 1, {"5A", "RUI", "ING"}).placed(2, 1, '&');
    school.lesson(6, 1, {"5A", "EVA", "FIS"}).placed(2, 1, '&');
    open("Turmas").press(Key::down);
    EXPECT_THAT(user.screen(), Shows("5A    RUI   ING"));
    EXPECT_THAT(user.press(Key::f5).screen(), Shows("5A    EVA   FIS"));
    // With two lessons in the cell the second F5 comes round to the first again.
    EXPECT_THAT(user.press(Key::f5).screen(), Shows("5A    RUI   ING"));

    user.press(Key::f7);
    EXPECT_THAT(user.screen(), Shows(" RUI   ING"));
    EXPECT_THAT(user.screen(), Shows(" EVA   FIS"));
}

// The timetable numbers the lines without a teacher "?-1", "?-2", ... to tell them apart; they
// still have no teacher whose timetable could be shown or could be busy.
TEST_F(ElementTimetable, ANumberedLineWithoutATeacherHasNoTeacher) {
    school.lesson(5, 1, {"5D", "?-1", "ING"}).placed(1, 2);
    school.lesson(6, 1, {"5E", "?-1", "ALE"});
    start();
    list_open("Aulas").press(Key::down, 5).press(Key::shift_f9);
    EXPECT_THAT(user.screen(), Shows("┌─ A 6 ──┐┌─ T 5E ─┐"));
    EXPECT_THAT(user.screen(), DoesNotShow("?-1 ─┐"));
    EXPECT_THAT(user.press(Key::right).type("x").screen(), DoesNotShow("já está ocupado"));
    // Both lines named "?-1" end up in period 2 of day 1, which a real teacher of that name would
    // have prevented.
    EXPECT_THAT(placements(), ElementsAre("101S1", "103", "104", "102", "102"));
}

TEST_F(ElementTimetable, ViewOnlyModeChangesNothing) {
    // Has to be in place before open(), which starts the program.
    user.files().put("CONFIG.ZO", padded("T0 11", 30) + "\r\n");
    EXPECT_THAT(open("Turmas").press(Key::f6).screen(), Shows("Modo de consulta"));
    EXPECT_THAT(user.ok().press(Key::right, 3).type(" ").screen(), Shows("Modo de consulta"));
    // The x of lesson 4 is still in period 4, after one separating blank and three empty periods,
    // so the typed blank removed nothing.
    EXPECT_THAT(user.ok().screen(), Shows("SG    x"));
}

}  // namespace
}  // namespace kadro::allocation
