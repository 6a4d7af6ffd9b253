/*
 * Scripted key presses drive the interactive timetable, and the tests compare the screen text and
 * the lessons' places after a save. A test describes its lessons in the builder, starts the screen
 * with open(), types and answers questions, then calls saved(), which writes the data and loads it
 * into a separate model. Checks on that model therefore see what reached the file, not what the
 * running screen holds. Builder calls must come before open(), which takes the school as it stands
 * at that moment. Tests that loop over both answers call open() in each pass, so the second pass
 * starts from the original school and not from the first pass's save.
 */
#include "data_format/placements.h"
#include "support/school_model.h"
#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/commands.h"

#include <algorithm>
#include <map>
#include <regex>

namespace kadro::timetable_screens {
namespace {

using testing::AllOf;
using testing::IsEmpty;

// Screen row of the first planning line; line_names() and the direct row checks count from here.
constexpr int first_line_row = 4;
// Counted from one, so line_names() subtracts one: in a row starting "A 01   " the name "01"
// begins at offset 2.
constexpr int name_column = 3;

/// Starts with lesson 1 current, and the cursor on the first period of its class.
class Moves : public MainMenu2Fixture {
protected:
    ScriptedUser& open() { return start(school.start_letter(StartLetter::interactive)); }

    // Each call saves again and rebuilds the one stored model, so a reference from an earlier call
    // is dead after the next. Keep the reference, as some tests do, when several checks can share
    // one save.
    engine::SchoolModel& saved() {
        // The ok() answers the box that follows a successful save. A test that wants to read that
        // box has to issue the menu command itself.
        user.menu(command::timetable_save).ok();
        saved_.emplace(records_in());
        // A warning while loading fails the test but does not stop it, so the model is still
        // returned.
        EXPECT_THAT(saved_->host.warnings, IsEmpty());
        return *saved_;
    }

    // One character stands for each period of day 1: "2...." means lesson 2 in the first period
    // and four free ones. A closed period without a lesson shows as '#'.
    std::string saved_monday(std::string_view room) {
        engine::SchoolModel& loaded = saved();
        return loaded.day(loaded.room(room), 1);
    }

    /// The names of the first planning lines, with "-" for a separator.
    std::string line_names(int count) {
        // Every name is followed by a blank, the last one too, so expected strings end in a blank.
        // An empty row adds only that blank, which is why a cut-off list can read "01 5A ANA -  ".
        std::string names;
        for (int row = first_line_row; row < first_line_row + count; ++row) {
            const std::string text = user.row(row);
            const std::string name = text.substr(name_column - 1, 5);
            // The name ends at its first blank; without one, find() gives npos and all five
            // characters are kept.
            names += (text.starts_with('-') ? "-" : name.substr(0, name.find(' '))) + ' ';
        }
        return names;
    }

    // Calls such as placed(), request() and coupled() apply to the entry named just before them.
    // Tests that need a smaller grid assign a new builder before adding lessons.
    SchoolBuilder school;

private:
    // Empty until the first saved(); it owns the model whose reference saved() hands out.
    std::optional<engine::SchoolModel> saved_;
};

// Lesson 2 belongs to another class but holds both ANA and S1 at the cursor's period. Placing
// lesson 1 takes two answers, and a no to the second leaves lesson 2 where it was.
TEST_F(Moves, ABusyTeacherIsAskedAbout) {
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"});
    school.lesson(2, 1, {"5B", "ANA", "POR", "S1"}).placed(1, 1);
    // Gives the class line an entry in period 3, so that comparing the line before and during the
    // question means something.
    school.lesson(3, 1, {"5A", "RUI", "ING"}).placed(1, 3);
    const std::string class_line = open().row(first_line_row + 1);
    // The first question names the clash, and the line keeps its cells while it is asked.
    user.type("X\n");
    EXPECT_THAT(user.screen(), AllOf(Shows("Gravar a aula-No: 1 em SG-01"),
                                     Shows("Professor ANA não disponível - lá está a aula-No: 2")));
    EXPECT_EQ(user.row(first_line_row + 1), class_line);
    user.yes();
    EXPECT_THAT(user.screen(), AllOf(Shows("1 Colisão(ões) SG-01"), Shows("ANA não disponível")));
    user.no();
    EXPECT_EQ(saved_monday("S1"), "2....");

    // With both questions accepted lesson 1 takes the period and lesson 2 loses its place
    // altogether, hence the empty position list.
    open().type("X\n").yes().yes();
    EXPECT_EQ(saved_monday("S1"), "1....");
    EXPECT_EQ(saved().positions(2), "");
}

// Here the two lessons share the class, which brings a third question. Yes leaves both at 1/1; no
// does not cancel the move but takes lesson 2 out, so lesson 1 stands at 1/1 either way.
TEST_F(Moves, AClassCollisionIsAcceptedOrResolved) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"});
    school.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 1);
    for (const bool accepted : {true, false}) {
        open().type("X\n").yes().yes();
        EXPECT_THAT(user.screen(), Shows("Pretende fazer uma colisão de turmas"));
        user.answer(accepted ? BoxButton::yes : BoxButton::no);
        EXPECT_EQ(saved().positions(1), "1/1");
        EXPECT_EQ(saved().positions(2), accepted ? "1/1" : "");
    }
}

// Classes and teachers differ, so only the request of -3 and the shared room S1 stand in the way.
// The request is a question, while the taken room is only reported and the lesson still gets its
// period.
TEST_F(Moves, AForbiddenPeriodAsksAndATakenRoomIsReported) {
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).request(-3, 1, 1);
    school.lesson(2, 1, {"5B", "RUI", "POR", "S1"}).placed(1, 1);
    open().type("X\n").yes();
    EXPECT_THAT(user.screen(), Shows("SG-01 impossível colocar (-3)"));
    EXPECT_THAT(user.yes().screen(), Shows("Sala(s) não gravadas"));
    EXPECT_EQ(saved().positions(1), "1/1");
}

TEST_F(Moves, APeriodThatMakesADoubleTheSubjectRefusesIsNotMarkedGoodAndAsks) {
    // doubles(0, 0) permits no double. With 1/1 taken, the lesson's second period would form one
    // at 1/2, the period the cursor moves to below.
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).doubles(0, 0).placed(1, 1);
    open();
    EXPECT_THAT(user.row(first_line_row), testing::StartsWith("A 01   │+ !"));
    for (const bool goes_on : {false, true}) {
        open().press(Key::right).type("X\n").yes();
        EXPECT_THAT(user.screen(), Shows("Em SG-02 a aula faz um T.Lectivo duplo não permitido"));
        user.answer(goes_on ? BoxButton::yes : BoxButton::no);
        EXPECT_EQ(saved().positions(1), goes_on ? "1/1 1/2" : "1/1");
    }
}

// Exchanging periods 1 and 2 of 5A sends lesson 1 to period 2, where ANA already teaches lesson 3.
// Going on swaps the S1 day from "12..." to "21..." and unplaces lesson 3; backing out leaves all
// three alone.
TEST_F(Moves, TwoMarksExchangeTwoLessonsUnlessTheUserBacksOut) {
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).placed(1, 1);
    school.lesson(2, 1, {"5A", "RUI", "POR", "S1"}).placed(1, 2);
    school.lesson(3, 1, {"5B", "ANA", "MAT"}).placed(1, 2);
    for (const bool goes_on : {false, true}) {
        open().type("+\n");
        EXPECT_THAT(user.screen(), Shows("A turma tem um TL marcado"));
        user.press(Key::right).type("+\n").answer(goes_on ? BoxButton::yes : BoxButton::no);
        EXPECT_EQ(saved_monday("S1"), goes_on ? "21..." : "12...");
        EXPECT_EQ(saved().positions(3), goes_on ? "" : "1/2");
    }
}

TEST_F(Moves, ACommandBetweenTheTwoMarksForgetsTheFirst) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    school.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 2);
    // Ctrl+F9 there and back again is a command too; the second '+' makes a new first mark.
    open().type("+\n").press(Key::control_f9).press(Key::control_f9).press(Key::right).type("+\n");
    EXPECT_THAT(user.screen(), Shows("A turma tem um TL marcado"));
    // Had the first mark survived, the '+' on period 2 would have completed an exchange and lesson
    // 1 would no longer be at 1/1.
    EXPECT_EQ(saved().positions(1), "1/1");
}

TEST_F(Moves, ASaveThatCannotHoldEveryPositionIsNoSuccess) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 3);
    // The records are taken from the builder and edited by hand, because open() would supply a
    // complete school again.
    std::vector<DataRecord> records = school.start_letter(StartLetter::interactive).records();
    // Lesson 1 is left without its placement record.
    records.erase(std::ranges::find_if(
        records, [](const DataRecord& record) { return record.is(placement_line::code); }));
    std::string bytes;
    for (const DataRecord& record : records)
        bytes.append(record.line()).append("\r\n");
    // The file is rebuilt as lines ending in CR LF with the DOS end-of-file character 0x1A after
    // the last one.
    user.files().put("ZODAT.ZOK", bytes + '\x1A');
    user.start(menu2_window_main);
    user.type("X\n").yes();
    // saved() is no use here: it would answer the box before its text could be read.
    user.menu(command::timetable_save);
    EXPECT_THAT(user.screen(), Shows("não podem ser gravados"));
    user.ok();
    EXPECT_THAT(user.screen(), DoesNotShow("Gravar dados no ficheiro"));
    // The rest is in the file all the same.
    engine::SchoolModel loaded(records_in());
    EXPECT_EQ(loaded.positions(2), "1/3");
}

// The exchange would bring lesson 2 to 1/1, where its request is -3. One answer settles the whole
// exchange: both lessons change places or neither does, and none is left unplaced.
TEST_F(Moves, AnExchangeAsksOnceAndKeepsBothLessonsWhateverTheAnswer) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    school.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 2).request(-3, 1, 1);
    for (const bool goes_on : {false, true}) {
        open().type("+\n").press(Key::right).type("+\n");
        EXPECT_THAT(user.screen(), Shows("impossível colocar (-3)"));
        user.answer(goes_on ? BoxButton::yes : BoxButton::no);
        EXPECT_EQ(saved().positions(1), goes_on ? "1/2" : "1/1");
        EXPECT_EQ(saved().positions(2), goes_on ? "1/1" : "1/2");
    }
}

TEST_F(Moves, TwoMarksExchangeRoomsOnlyWithinOnePeriod) {
    // The coupled row adds nothing but a second room, so lesson 1 has the lines S1 and S2 below
    // its teacher.
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).coupled({"", "", "", "S2"}).placed(1, 1);
    school.lesson(2, 1, {"5B", "RUI", "POR", "S1"}).placed(1, 2);
    open().press(Key::down).type("+\n");
    EXPECT_THAT(user.screen(), Shows("só é possível nas linhas com turmas ou salas"));
    // The marks fall on S1 in period 1 and S2 in period 2, two different columns, and are refused.
    user.press(Key::down).type("+\n").press(Key::right).press(Key::down).type("+\n");
    EXPECT_THAT(user.screen(), Shows("deve marcar 2 salas na mesma coluna"));
    // The refused pair must not linger: these two marks, S2 and then S1 in period 2, count as a
    // new pair and move lesson 2 from S1 to S2.
    user.type("+\n").press(Key::up).type("+\n");
    EXPECT_EQ(saved_monday("S2"), "12...");
}

TEST_F(Moves, AnExchangeAsksBeforeAClosedRoomOrAFixedLessonAndKeepsItFixed) {
    // The request follows room("S2"), so it closes S2, not S1, in period 2.
    school.room("S1").room("S2").request(-3, 1, 2);
    school.lesson(1, 1, {"5A", "ANA", "MAT", "S1"}).coupled({"", "", "", "S2"}).placed(1, 1, 'X');
    school.lesson(2, 1, {"5A", "RUI", "POR", "S1"}).placed(1, 2);
    for (const bool goes_on : {false, true}) {
        // Two lines down is S1; the marks on S1 and S2 in period 2 would move lesson 2 into the
        // closed S2.
        open().press(Key::down, 2).press(Key::right).type("+\n").press(Key::down).type("+\n");
        EXPECT_THAT(user.screen(), Shows("Sala S2 SG-02 não disponível"));
        user.answer(goes_on ? BoxButton::yes : BoxButton::no);
        EXPECT_EQ(saved_monday("S2"), goes_on ? "12..." : "1#...");

        // A fresh start, now exchanging whole periods on the class line. Lesson 1 is fixed, so the
        // question has to speak of moving it and not of deleting it.
        open().type("+\n").press(Key::right).type("+\n");
        EXPECT_THAT(user.screen(),
                    AllOf(Shows("foi fixada"), Shows("mudar esta aula para outro TL"),
                          DoesNotShow("apagar")));
        user.answer(goes_on ? BoxButton::yes : BoxButton::no);
        // The '!' marks a fixed period. It travels with lesson 1 to 1/2, and lesson 2 does not
        // inherit it at 1/1.
        EXPECT_EQ(saved().positions(1), goes_on ? "1/2!" : "1/1!");
        EXPECT_EQ(saved().positions(2), goes_on ? "1/1" : "1/2");
    }
}

// What the key acts on depends on the cursor: a period with a lesson fixes that period alone, an
// empty one gives a message, and a step left of the first period addresses the whole class.
TEST_F(Moves, ShiftF7FixesAPeriodOrAWholeClass) {
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1).placed(2, 1);
    open().press(Key::shift_f7);
    EXPECT_EQ(saved().positions(1), "1/1! 2/1");

    open().press(Key::right).press(Key::shift_f7);
    EXPECT_THAT(user.screen(), Shows("Não há nenhuma aula para o TL"));

    EXPECT_THAT(open().press(Key::left).press(Key::shift_f7).screen(),
                Shows("Fixar todas os TL de 5A"));
    // Once every period is fixed, the same key offers to release them all. The no keeps both
    // marks.
    user.yes().press(Key::shift_f7);
    EXPECT_THAT(user.screen(), Shows("Suprimir a fixação de todos os TL de 5A"));
    user.no();
    EXPECT_EQ(saved().positions(1), "1/1! 2/1!");
}

TEST_F(Moves, FurtherLinesAreListedBehindTheBlockAndCutOff) {
    // None of the lists expected below contains OFF.
    school.teacher("OFF").options("I");
    school.lesson(1, 1, {"5A", "ANA", "MAT"});
    school.lesson(2, 1, {"5A", "RUI", "POR", "S1"}).placed(1, 1);
    open().press(Key::shift_f2);
    EXPECT_EQ(line_names(11), "01 5A ANA MAT - 02 5A RUI S1 POR - ");
    // On the teacher line the added block lists teachers, classes and rooms in place of lesson 2's
    // lines.
    user.press(Key::down).press(Key::shift_f5);
    EXPECT_EQ(line_names(12), "01 5A ANA MAT - ANA RUI - 5A - S1 - ");
    // The cut falls behind the cursor's line, ANA, so MAT goes as well as the added blocks.
    user.press(Key::control_f8);
    EXPECT_EQ(line_names(5), "01 5A ANA -  ");
    user.press(Key::up).press(Key::shift_f4);
    EXPECT_EQ(line_names(6), "02 5A RUI S1 POR - ");
}

// At 1/1 RUI is teaching lesson 2, while LIA, busy only at 1/2, and EVA are free. The list opens
// only from the teacher line; from the class line there is nobody to offer.
TEST_F(Moves, AFreeTeacherIsAssigned) {
    school.teacher("EVA");
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    school.lesson(2, 1, {"5B", "RUI", "POR"}).placed(1, 1);
    school.lesson(3, 1, {"5B", "LIA", "MAT"}).placed(1, 2);
    EXPECT_THAT(open().press(Key::shift_f8).screen(), Shows("não há nenhum professor"));

    user.press(Key::down).press(Key::shift_f8);
    EXPECT_THAT(user.screen(), Shows("?     LIA   EVA"));
    // Leaving the list with Escape assigns nobody, even after the selection has moved.
    user.press(Key::right).press(Key::escape);
    EXPECT_EQ(line_names(3), "01 5A ANA ");

    // Enter takes the first entry, '?', which replaces ANA by the placeholder "?-1".
    user.press(Key::shift_f8).press(Key::enter);
    EXPECT_EQ(line_names(3), "01 5A ?-1 ");

    const CellPosition list = user.press(Key::shift_f8).position_of("?     LIA   EVA");
    // Each entry is six columns wide, so an offset of 12 passes '?' and LIA and lands on EVA.
    user.click(list.row, list.column + 12).click(list.row, list.column + 12);
    engine::SchoolModel& loaded = saved();
    EXPECT_EQ(loaded.day(loaded.teacher("EVA"), 1), "1....");
    EXPECT_EQ(loaded.day(loaded.teacher("ANA"), 1), ".....");
}

TEST_F(Moves, AFreeRoomIsAssignedFromAnyPage) {
    // Sixty rooms, R10 to R69, are more than one page of the list can show.
    for (int number = 10; number < 70; ++number)
        school.room("R" + std::to_string(number));
    school.lesson(1, 1, {"5A", "ANA", "MAT", "R10"});
    school.lesson(2, 1, {"5B", "RUI", "POR", "R10"}).placed(1, 1);
    // Lesson 2 keeps R10 at 1/1, so the list for lesson 1 has to begin with R11.
    open().type("X\n").yes().press(Key::f10);
    EXPECT_THAT(user.screen(), AllOf(Shows("R11   R12"), DoesNotShow("R10   R11")));
    user.press(Key::escape);
    EXPECT_EQ(line_names(8), "01 5A ANA R10 MAT - R11 - ");

    // The many steps to the right end on the last room, R69.
    user.press(Key::f10).press(Key::page_down).press(Key::right, 40).press(Key::enter);
    EXPECT_EQ(saved_monday("R69"), "1....");
}

TEST_F(Moves, ASwapProposalMovesTheLessonsAsItsRowsShow) {
    // With one day of three periods, the class has no free period and lessons can move only by
    // exchange.
    school = SchoolBuilder({.days = 1, .morning_periods = 3});
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    school.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 2);
    school.lesson(3, 1, {"5A", "EVA", "ING"}).placed(1, 3);
    open().press(Key::shift_f6);
    EXPECT_THAT(user.screen(), Shows("As A-No possiv. para SG-01 estão marcadas"));
    EXPECT_THAT(user.type("3-").screen(), Shows(" 1/ 2"));
    EXPECT_THAT(user.type("++").screen(), Shows(" 1/ 2"));
    // Copied now because Enter changes the screen; the iterators below also read from this string,
    // so it has to outlive the loop.
    const std::string proposal = user.type("+").screen();
    user.press(Key::enter).press(Key::escape);

    engine::SchoolModel& loaded = saved();
    // Captures the lesson number and the period it goes to, so the expected positions come from
    // the proposal itself.
    const std::regex move(R"((\d) SG-0\d/\S+ +SG-0(\d)/)");
    int moves = 0;
    for (std::sregex_iterator row(proposal.begin(), proposal.end(), move), end; row != end;
         ++row, ++moves)
        EXPECT_EQ(loaded.positions(std::stoi((*row)[1])), "1/" + (*row)[2].str());
    // Without this count the loop would pass even if no row matched.
    EXPECT_EQ(moves, 3);
}

TEST_F(Moves, ASwapProposalListsEveryLessonThatItMovesAndEnterAppliesEvenAWorseOne) {
    // 5A is free at the cursor's period, but the lesson of 5A and 5B moves 5B's lessons as well.
    school = SchoolBuilder({.days = 1, .morning_periods = 3});
    // Lesson 1 ties 5A and 5B together, so placing it in period 1 has to displace lesson 3 of 5B.
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).coupled({"5B", "ANA", "MAT"});
    school.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 2);
    school.lesson(3, 1, {"5B", "EVA", "ING"}).placed(1, 1);
    school.lesson(4, 1, {"5B", "LIA", "HIS"}).placed(1, 2);
    const std::string proposal = open().press(Key::shift_f6).type("2").screen();
    EXPECT_THAT(proposal, AllOf(Shows("Total:      120-"), Shows("Piora o horário")));
    // The total and its warning have said it: Enter carries it out without a question.
    user.press(Key::enter).press(Key::escape);

    // Starts with the places before the exchange, and each listed move overwrites its lesson's
    // entry. A lesson that moved without being listed would therefore fail the comparison.
    std::map<int, std::string> expected{{2, "1/2"}, {3, "1/1"}, {4, "1/2"}};
    const std::regex move(R"((\d+) +SG-0\d\S* +SG-0(\d))");
    for (std::sregex_iterator row(proposal.begin(), proposal.end(), move), end; row != end; ++row)
        if ((*row)[1] != "0")
            expected[std::stoi((*row)[1])] = "1/" + (*row)[2].str();
    EXPECT_THAT(proposal, Shows("   3 SG-01/"));
    engine::SchoolModel& loaded = saved();
    for (const auto& [lesson, positions] : expected)
        EXPECT_EQ(loaded.positions(lesson), positions) << "lesson " << lesson;
}

TEST_F(Moves, AProposalThatMovesMoreLessonsThanFitStillShowsItsTotal) {
    // A lesson of twelve classes, each with a lesson of its own at both periods of the exchange.
    school = SchoolBuilder({.days = 1, .morning_periods = 3});
    const auto class_key = [](int k) { return "K" + std::to_string(k); };
    // The coupled() calls extend lesson 1, so they must come before any other lesson is added.
    school.lesson(1, 1, {"K1", "ANA", "MAT"});
    for (int k = 2; k <= 12; ++k)
        school.coupled({class_key(k), "ANA", "MAT"});
    for (int k = 1; k <= 12; ++k) {
        const std::string teacher = "P" + std::to_string(k);
        // K1 stays free in the cursor's period; the other eleven classes have a lesson there.
        if (k > 1)
            school.lesson(10 + k, 1, {class_key(k), teacher, "POR"}).placed(1, 1);
        school.lesson(30 + k, 1, {class_key(k), teacher + "B", "ING"}).placed(1, 2);
        school.lesson(50 + k, 1, {class_key(k), teacher + "C", "HIS"}).placed(1, 3);
    }
    const std::string proposal = open().press(Key::shift_f6).type("2").screen();
    // The moves list what fits, the last says that more go, and the total stays in sight.
    EXPECT_THAT(proposal,
                AllOf(Shows("  12 SG-01/"), Shows("  51 SG-03/"), Shows(" ... SG-03       SG-01"),
                      Shows("Proposta:  1/ 2   Total:")));
}

// 5A is free in period 1, but its lesson cannot go there because ANA teaches 5B then. The screen
// has to name that obstacle as well as report that no exchange was found.
TEST_F(Moves, WithoutASwapProposalTheTeacherBusyWithAnotherClassIsNamed) {
    school = SchoolBuilder({.days = 1, .morning_periods = 2});
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 2);
    school.lesson(2, 1, {"5B", "ANA", "POR"}).placed(1, 1);
    open().press(Key::shift_f6).type("2");
    EXPECT_THAT(user.screen(),
                AllOf(Shows("Não foi encontrada proposta de permuta"),
                      Shows("Nenhuma troca leva aulas destas turmas a SG-01; impedem-nas:"),
                      Shows("Professor ANA não disponível - lá está a aula-No: 2")));
}

TEST_F(Moves, SwapProposalsAskAboutDoublesOnceAndLeaveFixedPeriodsAlone) {
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).doubles(1, 1).placed(1, 1, 'X').placed(1, 2, 'X');
    open().press(Key::down).press(Key::shift_f6);
    EXPECT_THAT(user.screen(), Shows("Nesta linha não há Turma"));
    user.ok().press(Key::up).press(Key::shift_f6);
    EXPECT_THAT(user.screen(), Shows("Proponho permuta de TL duplos"));
    // After the single yes, changing the number asks nothing more. Enter finds no proposal to
    // carry out, as the unchanged positions at the end confirm.
    user.yes().type("2").press(Key::enter).type("+3");
    EXPECT_THAT(user.screen(), Shows("Não foi encontrada proposta de permuta"));
    user.press(Key::escape);
    EXPECT_EQ(saved().positions(1), "1/1! 1/2!");
}

TEST_F(Moves, ShiftF9PlacesTheRestOnlyWhenAskedTo) {
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1, 'X');
    // The count of 3 shown below exceeds the two periods left: lesson 1 lacks one, and lesson 2
    // lacks one that takes up two classes.
    school.lesson(2, 1, {"5A", "RUI", "POR"}).coupled({"5B", "RUI", "POR"});
    EXPECT_THAT(open().screen(), Shows("│02  │"));
    user.press(Key::shift_f9);
    EXPECT_THAT(user.screen(), Shows("Aulas não colocadas: 3"));
    // Going through both forms without entering a number places nothing, so the count is still 3.
    user.press(Key::confirm).press(Key::confirm).press(Key::enter);
    EXPECT_THAT(user.press(Key::shift_f9).screen(), Shows("Aulas não colocadas: 3"));

    user.type("3").press(Key::confirm);
    EXPECT_THAT(user.screen(), Shows("Optimização por permutas"));
    // Escape from the second form starts no run, yet the 3 typed in the first is still there when
    // it opens again.
    user.press(Key::escape).press(Key::shift_f9);
    EXPECT_THAT(user.screen(), AllOf(Shows("Aulas não colocadas: 3"), Shows("por distribuir 3")));

    user.press(Key::confirm).press(Key::confirm).press(Key::enter);
    // What the run has placed no longer waits in the list of lessons at the right.
    EXPECT_THAT(user.screen(), AllOf(Shows("Horário Interactivo"), DoesNotShow("│02  │")));
    engine::SchoolModel& loaded = saved();
    // The blank after "1/1!" shows that a second position follows: the fixed period stayed and the
    // missing one was placed.
    EXPECT_THAT(loaded.positions(1), testing::StartsWith("1/1! "));
    EXPECT_EQ(loaded.lesson(2).periods_to_place, 0);
}

TEST_F(Moves, ShiftF9ShowsTheValuationBeforeAndExplainsTheFieldsOfBothForms) {
    // One of the two periods is left unplaced, which the valuation shows as TNP 1.
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1);
    open().press(Key::shift_f9);
    EXPECT_THAT(user.screen(), Shows("Agora: Estim."));
    EXPECT_THAT(user.screen(), Shows(" TNP 1 Furos 0 +3NP 0"));
    EXPECT_THAT(user.press(Key::f2).screen(), Shows("Índice (1-9): quanto maior, mais tentativas"));
    // Escape closes only the help text; the confirm key then leads on to the second form.
    user.press(Key::escape).press(Key::confirm);
    EXPECT_THAT(user.press(Key::f2).screen(), Shows("Req.Tempo dum dia: com S"));
}

TEST_F(Moves, ShiftF10LeadsToTheViewAndBack) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"});
    EXPECT_THAT(open().press(Key::shift_f10).screen(), DoesNotShow("Horário Interactivo"));
    EXPECT_THAT(user.press(Key::shift_f10).screen(), Shows("Horário Interactivo"));
    // The planning block comes back with the same lesson after the detour.
    EXPECT_EQ(line_names(3), "01 5A ANA ");
}

}  // namespace
}  // namespace kadro::timetable_screens
