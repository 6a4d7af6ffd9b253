/*
 * Drives the entry lists through a scripted user and compares both the screen and the stored
 * records. Most tests open a list on a few records, press keys, and then read the records behind
 * the header block, which stay in reach after the list has ended. The flag for the ended body
 * tells whether a key left the list or was held back in it. Values go through checks on the way to
 * the record, so many tests look for a message first and for unchanged data after it. The last
 * list test walks through all kinds at random and checks the order of the records after each step.
 */
#include "records/entry/entity_edits.h"
#include "records/entry/entry_fixture.h"

#include <random>

namespace kadro::records {
namespace {

using enum ElementKind;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Builds the bytes of a data file for the user's file store: each line is filled up to 29
// characters and closed with a semicolon and a line end, and one byte 0x1A ends the file.
std::string file_of(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += padded(line, 29) + ";\r\n";
    return bytes + '\x1A';
}

class EntryList : public EntryFixture {
protected:
    // Lesson 1 has two coupled lines, 5A and 5B, and lesson 2 has one; each has a placement. QUI
    // has the room LAB, and the teacher RUI carries an I, which some tests rely on.
    const Lines school = {
        "F0MAT  Matemática",
        "F1",
        "F0QUI  Química           LAB",
        "F1X",
        "K05A   Quinto A",
        "K1",
        "K2 12  10",
        "K05B   Quinto B",
        "K1",
        "L0ANA  Ana Sá",
        "L1",
        "L0RUI  Rui Paz",
        "L1I",
        "R0LAB  Laboratório",
        "R1",
        "R0S1",
        "R1",
        "U01     2",
        "U1   5A   ANA  MAT",
        "U1   5B",
        "PL101",
        "U02     3",
        "U1   5B   ANA  QUI  LAB",
        "PL203LAB",
    };

    // Gives two records to a room, so room n begins at index 2 * (n - 1) of the stored lines.
    static Lines many_rooms(int count) {
        Lines lines;
        for (int number = 1; number <= count; ++number)
            lines.insert(lines.end(), {"R0S" + decimal_format(number, 2), "R1"});
        return lines;
    }
};

TEST_F(EntryList, AnEmptyKindOpensItsFirstEntityAndNewLinesCopyFromTheOneAbove) {
    list_open(school_class, {});
    // An entity with the key . is there before anything is typed, so that the list has a line to
    // stand on.
    EXPECT_THAT(stored(), ElementsAre("K0.", "K1"));
    user.press(Key::down).type("5A\n5\n1,25\n12").press(Key::down);
    EXPECT_THAT(user.screen(), Shows("Abrir nova linha?"));
    // The yes holds for the lines that follow: the second Down opens 5C without asking again.
    user.yes().type("5B").press(Key::down).type("5C\n").press(Key::escape);

    EXPECT_TRUE(body_ended);
    // The typed 1,25 is stored with three decimals and no comma, as 01250. The new lines take over
    // the 5, but neither that value nor the 12 of the second record.
    EXPECT_THAT(stored(), ElementsAre("K05A", "K1                5      01250", "K212", "K05B",
                                      "K1                5", "K05C", "K1                5"));
}

TEST_F(EntryList, ALessonIsNumberedCoupledAndGivenItsSubjectsRoom) {
    list_open(lesson, school);
    EXPECT_THAT(list_line(1), StartsWith("            5B"));
    // Leaves the last line of the list downwards, which asks for a new lesson. It gets number 3,
    // the one after 2.
    user.press(Key::control_end).press(Key::down).yes();
    // Class and teacher are typed in small letters and stored in capitals. F5 then adds a coupled
    // line to the same lesson, which starts out without teacher, subject and room.
    user.type("\n\n4\n").type("5a\nrui\n").press(Key::f5).press(Key::home).type("5B\n");

    const Lines lessons = stored("U");
    EXPECT_THAT(Lines(lessons.end() - 3, lessons.end()),
                ElementsAre("U03    4", "U1   5A   RUI  QUI  LAB", "U1   5B"));
}

TEST_F(EntryList, SaysWhereAnAbbreviationIsChanged) {
    list_open(teacher, {"L0ANA", "L1"});
    user.type("EVA\n");
    EXPECT_THAT(user.screen(), Shows("A abreviatura muda-se com Shift+F7"));
    EXPECT_THAT(stored(), ElementsAre("L0ANA", "L1"));
}

TEST_F(EntryList, ARefusedValueGetsItsMessageAndNeverReachesTheRecord) {
    list_open(lesson, school);
    // Three tabs lead from the lesson number to the class column, where 9Z is no known key.
    user.type("\t\t\t9Z\n");
    EXPECT_THAT(user.screen(), Shows("Abreviatura 9Z não definida"));
    const auto& tones = user.platform().sound().tones;
    // A refusal sounds two tones, the second higher than the first.
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_LT(tones[0].hertz, tones[1].hertz);
    // Escape checks it as every other key does; Ctrl+U puts back the key from before it.
    for (const Key key : {Key::down, Key::escape}) {
        user.press(key);
        EXPECT_THAT(user.screen(), Shows("Abreviatura 9Z não definida"));
        EXPECT_FALSE(body_ended);
    }
    user.press_control('U').press(Key::escape);
    EXPECT_TRUE(body_ended);
    EXPECT_EQ(stored(), school);
    // Equal records alone would also result from writing the value and putting the old one back;
    // the flag shows that nothing was written.
    EXPECT_FALSE(workspace->data().changed());
}

TEST_F(EntryList, UndoAfterARefusedValueBringsBackTheStoredOne) {
    list_open(school_class, school);
    user.type("\t\t\t5A\n");
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    // Enter checks the field once more. With the stored value back in it the message has to go,
    // and Escape is free to leave.
    user.press_control('U').press(Key::enter);
    EXPECT_THAT(user.screen(), DoesNotShow("Campo não numérico"));
    user.press(Key::escape);
    EXPECT_EQ(stored(), school);
}

// A warning, unlike a refusal, lets the value into the record and lets Escape end the list.
TEST_F(EntryList, AnUnknownZoneIsWarnedOfAndKept) {
    list_open(room, {"H0COR1", "H1", "R0S1", "R1", "R2COR1"});
    user.type("\t\t\t\t\t\t\t\t\t\tXXXX\n");
    EXPECT_THAT(user.screen(), Shows("Zona de vigilância não definida"));
    user.press(Key::escape);
    EXPECT_TRUE(body_ended);
    EXPECT_THAT(stored("R2"), ElementsAre("R2COR1 XXXX"));
}

TEST_F(EntryList, TheMessageLineGoesBackToThePromptOnceTheValueIsSound) {
    constexpr int message_row = 22;
    list_open(lesson, school);
    // Kept from before the panel is opened and the bad value typed, so the row must return to
    // exactly this text.
    const std::string prompt = user.row(message_row);
    user.press(Key::f3).type("\t\t\t9Z\n");
    EXPECT_EQ(trimmed(user.row(message_row)), "Abreviatura 9Z não definida");
    user.type("5B\n");
    EXPECT_EQ(user.row(message_row), prompt);
}

TEST_F(EntryList, TheRoomOfAClassTypedBeforeItsTeacherStillReachesTheLine) {
    list_open(lesson, {"K05A                     S1", "K1", "L0ANA", "L1", "U01     2", "U1"});
    // When the class is entered the line has no teacher yet. The room S1 of 5A must still be in
    // the record once ANA has followed.
    user.type("\t\t\t5A\nANA\n");
    EXPECT_THAT(stored("U1"), ElementsAre("U1   5A   ANA            S1"));
}

TEST_F(EntryList, AMenuCommandEndsTheScreenEvenOverARefusedValue) {
    list_open(school_class, school);
    // Escape would be held back by the refused x. A menu command is not: the list ends and the x
    // is dropped.
    user.type("\tx\n").menu("Professores");
    EXPECT_TRUE(body_ended);
    EXPECT_EQ(stored(), school);
}

TEST_F(EntryList, WeeklyPeriodsChangeOnlyAfterTheQuestionAndVoidTheValidation) {
    Lines validated = school;
    // This record belongs to the header block, so stored() does not return it and the test reads
    // it through header().
    validated.insert(validated.begin(), "A4              U");
    list_open(lesson, validated);
    // After no the validation mark stays and the cursor is still in the same field, so the 6 can
    // be typed straight away. Only the yes writes it and blanks the mark.
    user.type("\t\t5\n").no();
    EXPECT_EQ(header(module_request::position, module_request::validated_by), "U");
    user.type("6\n").yes();
    EXPECT_EQ(stored("U0").front(), "U01    6");
    EXPECT_EQ(header(module_request::position, module_request::validated_by), " ");
}

TEST_F(EntryList, KeysAreNotOvertypedAndAnExistingOneBringsItsEntity) {
    list_open(school_class, school);
    user.type("9Z\n");
    EXPECT_EQ(stored(), school);

    // F5 opens a new line above 5A. Typing a key that exists brings that class to this place with
    // its records, so 5B now stands before 5A and there is still just one of it.
    user.press(Key::f5).type("5B\n");
    EXPECT_THAT(stored("K"),
                ElementsAre("K05B   Quinto B", "K1", "K05A   Quinto A", "K1", "K2 12  10"));
}

TEST_F(EntryList, AKeyThatBeginsWithEqualsMakesAHeadingLine) {
    list_open(school_class, school);
    user.press(Key::f5).type("=\nSegundo ciclo").press(Key::down);
    EXPECT_THAT(list_line(0), StartsWith(" =      Segundo ciclo"));
    // The class 5A follows directly at index 1, so the heading consists of its first record alone.
    EXPECT_THAT(stored("K").at(1), "K05A   Quinto A");
    EXPECT_THAT(user.screen(), Shows("Nível"));
}

TEST_F(EntryList, ANewLessonMadeAHeadingLineKeepsItsKeyAsAnyHeadingLineDoes) {
    list_open(lesson, school);
    user.press(Key::f5).type("=\n");
    EXPECT_THAT(stored("U0").front(), StartsWith("U0="));
    // A key that is no heading's would leave a lesson without a line behind.
    user.press(Key::left).type("&\n");
    EXPECT_THAT(user.screen(), Shows("A abreviatura muda-se com Shift+F7"));
    EXPECT_THAT(stored("U0"), ElementsAre(StartsWith("U0="), "U01     2", "U02     3"));
}

TEST_F(EntryList, AnOptionalRecordGoesWithItsLastValue) {
    list_open(school_class, school);
    // The 22 is the sum of the 12 and the 10 in the second record of 5A.
    EXPECT_THAT(user.screen(), Shows("Quinto A /22"));
    // Blanks both numbers in turn. With the second one gone the record holds nothing more and is
    // removed, not kept empty.
    user.type("\t\t\t \n \n");
    EXPECT_THAT(stored("K2"), IsEmpty());
}

TEST_F(EntryList, DeletingTakesALineALessonOrAnUnusedElement) {
    list_open(lesson, school);
    user.press(Key::down).press(Key::f6).no();
    EXPECT_EQ(stored(), school);
    user.press(Key::f6).yes().press(Key::f6).yes();
    EXPECT_THAT(stored("U"), ElementsAre("U01     2", "U1   5A   ANA  MAT"));
    EXPECT_THAT(stored("PL"), ElementsAre("PL101"));

    // Goes over to the list of an element that lesson 1 uses. Deleting it is refused with the
    // number of that lesson, and no question is asked.
    user.type("\t").press(Key::control_f9).press(Key::f6);
    EXPECT_THAT(user.screen(), Shows("Apagar primeiro as Aulas relacionadas"));
    EXPECT_THAT(user.screen(), Shows("1 aulas: 1"));
    // Escape returns to the lessons. Deleting the last one leaves nothing to show, so the list
    // ends without another key.
    user.ok().press(Key::escape).press(Key::f6).yes();
    EXPECT_TRUE(body_ended);
    EXPECT_THAT(stored("U"), IsEmpty());
}

TEST_F(EntryList, ACopiedLessonTakesAFreeNumberAndNoPlacements) {
    list_open(lesson, school);
    user.press(Key::f5);
    // The copy goes above its original and takes 3, since 1 and 2 are in use. The two placements
    // stay with the old lessons.
    EXPECT_THAT(stored("U0"), ElementsAre("U03     2", "U01     2", "U02     3"));
    EXPECT_EQ(stored("PL").size(), 2u);
    // The leading zero is dropped: the record holds its code U0 and then the number 7.
    user.type("07\n");
    EXPECT_EQ(stored("U0").front(), "U07     2");
}

TEST(LessonNumbers, NeverRepeatAtTheEndOfTheirRange) {
    const RecordTable data(records_of({"A0", "U09002", "U09999"}));
    // The answer is not one more than the highest number: 9999 is taken, and 9003 is the free one
    // after 9002.
    EXPECT_EQ(lesson_number_next(data), 9003);

    std::vector<DataRecord> records{DataRecord("A0")};
    for (int number = 9002; number <= max_lesson_number; ++number)
        records.emplace_back("U0" + std::to_string(number));
    // With 9002 up to the highest number all taken, the search starts again from the bottom.
    EXPECT_EQ(lesson_number_next(RecordTable(records)), 1);
}

TEST_F(EntryList, PagingScrollingAndComingBack) {
    Lines lines = many_rooms(40);
    lines.insert(lines.end(), {"H0Z1", "H1"});  // the zone typed below
    list_open(room, lines, 2);
    // A page holds 15 lines. Two pages down show S15 to S29 with the cursor on the last, so one
    // more Down scrolls by a line and reaches S30.
    user.press(Key::page_down, 2);
    EXPECT_THAT(list_line(0), StartsWith(" S15"));
    user.press(Key::down);
    EXPECT_THAT(list_line(0), StartsWith(" S16"));
    // Three steps up lead from S30 to S27, and F10 turns the columns to the zone. The second run
    // of the list must take up both again.
    user.press(Key::up, 3).press(Key::f10).press(Key::escape);

    EXPECT_THAT(list_line(0), StartsWith(" S16"));
    user.type("Z1\n").press(Key::control_end).press(Key::page_down);
    // S27 begins at index 52 with its two records, so the zone typed into it is the new third
    // record at 54.
    EXPECT_THAT(stored().at(2 * 26 + 2), "R2Z1");
    EXPECT_THAT(list_line(14), StartsWith(" S40"));
    user.press(Key::page_up, 2);
    EXPECT_THAT(list_line(14), StartsWith(" S26"));
    // The page ended with S26 and so began with S12; one line up makes it S11. The click two rows
    // below the first then lands on S13, in its name.
    user.scroll(Scrolled::Kind::line_up);
    EXPECT_THAT(list_line(0), StartsWith(" S11"));
    user.click(EntryScreen::first_row + 2, 10).type("Aula magna\n");
    EXPECT_THAT(stored("R0S13"), ElementsAre("R0S13  Aula magna"));
}

TEST_F(EntryList, TheCursorLineStandsApartFromTheHeadingAndTheOtherLines) {
    list_open(room, many_rooms(3));
    // The background colour at column 40 stands for the whole row.
    const auto paper = [&](int row) { return user.cell({row, 40}).paper; };
    const int heading = EntryScreen::first_row - 1;
    EXPECT_NE(paper(EntryScreen::first_row), paper(heading));
    EXPECT_NE(paper(EntryScreen::first_row), paper(EntryScreen::first_row + 1));
    user.press(Key::down);
    // Once the cursor has gone down, its former line must look like any other line again.
    EXPECT_EQ(paper(EntryScreen::first_row), paper(EntryScreen::first_row + 2));
    EXPECT_NE(paper(EntryScreen::first_row + 1), paper(EntryScreen::first_row));
}

TEST_F(EntryList, TheCursorTurnsThePageOfColumnsInBothDirections) {
    list_open(school_class, school);
    EXPECT_THAT(user.screen(), DoesNotShow("Nome"));
    // End goes to the last column of the page, and the tab after it has to turn the page. The two
    // steps left turn it back.
    user.press(Key::end).type("\t");
    EXPECT_THAT(user.screen(), Shows("Nome por extenso"));
    user.press(Key::left, 2);
    EXPECT_THAT(user.screen(), Shows("Grupo Disciplinar dos Professores"));
}

TEST_F(EntryList, ControlF9LeadsFromAnElementToItsLessonsAndBack) {
    list_open(subject, school);
    user.press(Key::down).press(Key::control_f9);
    // The lessons are shown for the subject under the cursor: the first line is from lesson 2,
    // which has QUI, though lesson 1 comes before it in the data.
    EXPECT_THAT(list_line(0), HasSubstr("5B    ANA   QUI"));
    user.press(Key::control_f9);
    EXPECT_THAT(user.row(1), HasSubstr("Disciplinas"));
    EXPECT_FALSE(body_ended);
}

TEST_F(EntryList, SearchingByTextInAnyCaseAndByOptionLetter) {
    list_open(subject, school);
    // Small letters and a trailing star are enough to find Química from its beginning.
    user.type("\t").press(Key::f4).type("qu*\n").press(Key::home);
    EXPECT_THAT(user.row(20), HasSubstr("Química"));

    // The X belongs to the subject the cursor is already on, the last in the list. Nothing follows
    // it, so the search offers to go on from the start.
    user.type("\t\t\t").press(Key::f4).type("x\n");
    EXPECT_THAT(user.screen(), Shows("Procurar desde início"));
    user.yes().press(Key::f4).type("Z\n").yes();
    EXPECT_THAT(user.screen(), Shows("Não encontrado"));
}

TEST_F(EntryList, ASelectionNarrowsAndEscapeEndsIt) {
    list_open(lesson, school);
    // Both lessons have ANA, so the first selection still shows QUI. The second one, by subject
    // MAT, narrows it further and hides lesson 2.
    user.type("\t\t\t\t").press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("QUI"));
    user.type("\t").press(Key::f7).press(Key::down, 3);
    // Running past the last line of a selection does not offer a new line, as it would in the full
    // list.
    EXPECT_THAT(user.screen(), DoesNotShow("QUI"));
    EXPECT_THAT(user.screen(), DoesNotShow("Abrir nova linha"));
    // One Escape ends both selections and stays in the list.
    user.press(Key::escape);
    EXPECT_THAT(user.screen(), Shows("QUI"));
    EXPECT_FALSE(body_ended);
}

TEST_F(EntryList, MarksReachRelatedLessons) {
    list_open(school_class, school);
    user.press(Key::control_plus);
    EXPECT_THAT(list_line(0), StartsWith("+5A"));
    // Ctrl+Plus on a marked line asks a question first. After no, it offers the kinds whose
    // related elements can be marked, leaving out the class, which is the kind of this list.
    user.press(Key::control_plus).no();
    EXPECT_THAT(user.screen(), AllOf(Shows("A=Aula"), Shows("P=Professor"), Shows("D=Disciplina"),
                                     Not(Shows("T=Turma"))));
    user.type("a\n").press(Key::control_f9);
    // Lesson 1 has the marked 5A and gets the mark. Its coupled line is in between, and lesson 2,
    // which has only 5B, stays without.
    EXPECT_THAT(list_line(0), StartsWith("+1"));
    EXPECT_THAT(list_line(2), StartsWith("    2"));
}

TEST_F(EntryList, NumbersStandAtTheRightOfTheirColumnAndAreStoredAsTheyWere) {
    // In the records the numbers begin at the same place, so 5 and 12 share their first column;
    // the list moves them to the right without touching what is stored.
    list_open(lesson, {"U08    5", "U1   5A", "U09    5", "U1   5A", "U010   12", "U1   5B"});
    EXPECT_THAT(list_line(1), StartsWith("    9    5  5A"));
    EXPECT_THAT(list_line(2), StartsWith("   10   12  5B"));
    EXPECT_THAT(stored("U0"), ElementsAre("U08    5", "U09    5", "U010   12"));
}

TEST_F(EntryList, F2OffersTheKeysAndAnIgnoredTeacherExcludesTheLesson) {
    list_open(lesson, school);
    user.type("\t\t\t\t").press(Key::f2);
    EXPECT_THAT(user.screen(), Shows("Professor que dá a Aula"));
    user.type("r\n\n");
    EXPECT_EQ(stored("U1").front(), "U1   5A   RUI  MAT");
    EXPECT_THAT(list_line(0), testing::EndsWith(" I"));
}

TEST_F(EntryList, AnElementsNewRoomFollowsItIntoItsLessons) {
    list_open(subject, school);
    // S9 is not among the rooms of the school, so it reaches neither the subject nor its lessons.
    // S1 is, and it replaces LAB in the line that has QUI.
    user.press(Key::down).press(Key::f10).type("S9\n");
    EXPECT_EQ(stored(), school);
    user.type("S1\n");
    EXPECT_EQ(stored("U1").back(), "U1   5B   ANA  QUI  S1");
}

TEST_F(EntryList, TheDetailPanelFollowsTheCursor) {
    list_open(teacher, {"L0ANA", "L1", "TXsó de manhã", "L0RUI", "L1", "TXdirector"});
    user.press(Key::f3);
    EXPECT_THAT(user.screen(), Shows("só de manhã"));
    user.press(Key::down);
    EXPECT_THAT(user.screen(), Shows("director"));
    // No Enter follows, so the panel must show the digits while they are being typed. Closing it
    // with F3 then stores them.
    user.type("\t\t\t4711");
    EXPECT_THAT(user.screen(), Shows("4711"));
    user.press(Key::f3);
    EXPECT_THAT(stored("L4"), ElementsAre("L44711"));
    EXPECT_THAT(user.screen(), DoesNotShow("director"));
}

TEST_F(EntryList, EscapeClosesTheDetailPanelOrTheHelpAloneAndThenLeaves) {
    const std::vector<std::string> teachers{"L0ANA", "L1", "TXsó de manhã",
                                            "L0RUI", "L1", "TXdirector"};
    for (const Key opens : {Key::f3, Key::f2}) {
        // Set back by hand, since the fixture sets this flag when a body ends but does not clear
        // it for the next start.
        body_ended = false;
        list_open(teacher, teachers);
        user.type("\t");
        const std::string before = user.screen();
        user.press(opens).press(Key::escape);
        EXPECT_FALSE(body_ended);
        // The whole screen is compared, so closing the panel or the help must bring back every
        // character behind it.
        EXPECT_EQ(user.screen(), before);
        user.press(Key::escape);
        EXPECT_TRUE(body_ended);
    }
    // The key that closes the help does not move the cursor either.
    list_open(teacher, teachers);
    user.type("\t").press(Key::f2).press(Key::down).press(Key::f3);
    EXPECT_THAT(user.screen(), Shows("só de manhã"));
}

TEST_F(EntryList, TheAllocationModuleProtectsLockedLessons) {
    // Must be set before the list is opened, because the workspace is made with it.
    program = Program::allocation;
    list_open(lesson, {"K05A", "K1", "U01   !2", "U1   5A"});
    user.type("\t\t\t \n");
    EXPECT_THAT(user.screen(), Shows("Aula definitiva"));
    // F6 opens no question on the locked lesson, so Home can follow at once. Blanking the second
    // column takes away the exclamation mark, and after that the class can be cleared.
    user.press(Key::f6).press(Key::home).type("\t \n\t \n");
    EXPECT_THAT(stored("U"), ElementsAre("U01    2", "U1"));
}

TEST_F(EntryList, ViewOnlyModeChangesNothing) {
    // The file has to be there before the module starts. Each attempt to change something then
    // brings a box that ok closes.
    user.files().put("CONFIG.ZO", file_of({"A0", "T0 11"}));
    list_open(school_class, school);
    user.type("\t7\n").ok().press(Key::f5).ok().press(Key::down, 2).press(Key::escape);
    EXPECT_TRUE(body_ended);
    EXPECT_EQ(stored(), school);
}

TEST_F(EntryList, TheArrowsMoveADayThatIsThereAndTheCursorWhereThereIsNone) {
    // Has a body of its own because the school year must be written, and the day sets made from
    // it, before the list runs.
    start({"G0A", "G1", "G0B", "G1           0930"}, [](Workspace& opened) {
        opened.data().field_write(school_year::position, school_year::first_day, "260914");
        opened.data().field_write(school_year::position, school_year::last_day, "270630");
        opened.day_sets_setup();
        MasterDataHooks hooks(opened);
        EntryScreen(opened, opened.data(), hooks).entry_screen_run(lesson_group);
    });
    // The first line has no day, so the first Down moves the cursor. The second finds 30 September
    // and makes it 1 October.
    user.type("\t\t\t\t\t").press(Key::down, 2);
    EXPECT_THAT(list_line(1), HasSubstr("01.10."));
    // Page Down moves the day by a week, from 1 to 8 October; the tab leaves the field, and the
    // record gets 1008, month first.
    user.press(Key::page_down).type("\t");
    EXPECT_THAT(stored("G1"), ElementsAre("G1", "G1           1008"));

    // Escape keeps the day that the field shows, as it keeps a typed one.
    user.press(Key::left).press(Key::page_up, 5);
    EXPECT_THAT(list_line(1), HasSubstr("14.09."));
    user.press(Key::escape);
    EXPECT_THAT(stored("G1"), ElementsAre("G1", "G1           0914"));
}

TEST_F(EntryList, A29thOfFebruaryIsADayOnlyInALeapYearOfTheSchoolYear) {
    // The February of a school year lies in the calendar year after its start: 2027 has no 29th,
    // 2028 has one. When no first day is set, the 29th is accepted.
    const struct {
        std::string_view first_day;
        std::string_view stored;
    } cases[] = {{"260914", "K2             0301"},
                 {"270914", "K2             0229"},
                 {"      ", "K2             0229"}};
    for (const auto& [first_day, expected] : cases) {
        SCOPED_TRACE(first_day);
        start({"K05A", "K1", "K2"}, [first_day](Workspace& opened) {
            opened.data().field_write(school_year::position, school_year::first_day, first_day);
            MasterDataHooks hooks(opened);
            EntryScreen(opened, opened.data(), hooks).entry_screen_run(school_class);
        });
        user.type("\t\t\t\t\t\t\t\t29.02\n");
        // The case that expects 1 March is the one in which the 29th is refused and another day
        // must be typed.
        if (expected.ends_with("0301")) {
            EXPECT_THAT(user.screen(), Shows("Data errada"));
            user.press_control('U').type("1.3\n");
        }
        EXPECT_THAT(stored("K2"), ElementsAre(std::string(expected)));
        user.press(Key::escape);
    }
}

TEST_F(EntryList, DaysWithoutLessonsAreEditedAsABlock) {
    // A record holds two days, month first: 1001 and 1002 are 1 and 2 October. The list shows them
    // as one block, a record to a row.
    list_open(lesson_group, {"G0SEM", "G1", "G510011002", "G511011102", "G512011202"});
    user.press(Key::end);
    EXPECT_THAT(user.screen(), Shows("01.12. 02.12."));
    // Blanks both days of the November row, which must take the whole record away. The 31 February
    // typed below is refused and holds Escape back until Ctrl+U.
    user.press(Key::down).type(" \n ").press(Key::down, 2).type("31.2.\n");
    EXPECT_THAT(user.screen(), Shows("Data errada"));
    user.press(Key::escape);
    EXPECT_THAT(user.screen(), Shows("Data errada"));
    user.press_control('U').press(Key::escape);
    EXPECT_THAT(stored("G5"), ElementsAre("G510011002", "G512011202"));
}

TEST_F(EntryList, ARunOfDaysTypedIntoABlockStaysInIt) {
    list_open(lesson_group, {"G0SEM", "G1"});
    // Enter and Right both go on to the next place in the block, from the end of a row to the row
    // below. Five days thus fill two records and half of a third.
    user.press(Key::end).type("1.10\n2.10\n1.11\n3.11").press(Key::right).type("4.11\n");
    user.press(Key::escape);
    EXPECT_THAT(stored("G"), ElementsAre("G0SEM", "G1", "G510011002", "G511011103", "G51104"));
}

TEST_F(EntryList, LessonGroupsShowOneColumnForEachWeekType) {
    list_open(lesson_group, {"C92609012706303", "G0SEM", "G1"});
    user.press(Key::f10).press(Key::end).type("x\n");
    EXPECT_THAT(user.row(4), testing::EndsWith("A B C"));
    EXPECT_THAT(stored("G1"), ElementsAre("G1                      X"));
}

TEST_F(EntryList, TheWeekViewOfLessonGroupsEndsWithTheList) {
    start({"C92609012706303", "G0SEM", "G1"}, [](Workspace& opened) {
        MasterDataHooks hooks(opened);
        // Two screens share the same hooks. A week view that outlived the first list would still
        // show its columns in the second.
        EntryScreen(opened, opened.data(), hooks).entry_screen_run(lesson_group);
        EntryScreen(opened, opened.data(), hooks).entry_screen_run(lesson_group);
    });
    EXPECT_THAT(user.press(Key::f10).row(4), testing::EndsWith("A B C"));
    EXPECT_THAT(user.press(Key::escape).row(4), Not(testing::EndsWith("A B C")));
}

TEST_F(EntryList, RenamingRefusesATakenKeyAndAsksFirst) {
    Lines lines = school;
    // This record names the room twice, and both places must follow the new key.
    lines.push_back("PM        LAB           LAB");
    list_open(room, lines);
    user.press(Key::shift_f7).type("S1\n");
    EXPECT_THAT(user.screen(), Shows("Abreviatura já definida"));
    // S1 is refused as taken, but the prompt stays open for another key. The no to the question
    // then leaves all records as they were.
    user.type("Q1\n").no();
    EXPECT_EQ(stored(), lines);

    user.press(Key::shift_f7).type("Q1\n");
    EXPECT_THAT(user.screen(), Shows("Substituição de LAB por Q1"));
    user.yes();
    // The old key must be gone from the room itself, from the subject and lesson that name it, and
    // from the placements.
    EXPECT_THAT(stored(), testing::Each(testing::Not(HasSubstr("LAB"))));
    EXPECT_THAT(stored("P"), ElementsAre("PL101", "PL203Q1", "PM        Q1            Q1"));
}

TEST_F(EntryList, AHeadingLineIsNotRenamedIntoAnElement) {
    list_open(room, {"R0=A   Bloco A", "R0S1", "R1"});
    user.press(Key::shift_f7);
    // No prompt for a new key appears, since an element must not come out of a heading.
    EXPECT_THAT(user.screen(), DoesNotShow("substituir por"));
}

TEST_F(EntryList, ExtraFieldsLiveInAFileOfTheirOwn) {
    // Defines one extra field, and must be in place before the list is opened, where the hooks
    // load the definitions.
    user.files().put("ZODAT.SDD", file_of({"A0", "L0Telefone    09 103", "L1Contacto"}));
    list_open(teacher, school);
    user.press(Key::shift_f10).type("\t");
    EXPECT_THAT(user.screen(), testing::AllOf(Shows("Telefone"), Shows("Contacto")));
    user.type("912345678").press(Key::down, 2).press(Key::f10);
    // RUI has no value and so gets no records in this file. The school data are not touched by the
    // extra fields.
    EXPECT_EQ(user.files().content("ZODAT.SDF"), file_of({"A0ZODAT.SDF", "L0ANA", "L1912345678"}));
    EXPECT_EQ(stored(), school);

    // The new key must reach the separate file too, or the number would no longer be found under
    // EVA.
    user.press(Key::up).press(Key::shift_f7).type("EVA\n").yes().press(Key::shift_f10);
    EXPECT_THAT(list_line(0), HasSubstr("EVA    912345678"));
    // With its last value blanked the teacher disappears from the file altogether.
    user.type("\t \n").press(Key::escape);
    EXPECT_THAT(user.files().content("ZODAT.SDF"), testing::Not(HasSubstr("EVA")));
}

TEST_F(EntryList, NoSequenceOfKeysBreaksAnEntityApart) {
    start(school, [](Workspace& opened) {
        MasterDataHooks hooks(opened);
        EntryScreen screen(opened, opened.data(), hooks);
        // The kinds are opened one after another without end, so an Escape that leaves one list
        // leads to the next and the program keeps running for all steps.
        for (;;)
            for (const char letter : std::string_view("UKSGLRIFMH"))
                screen.entry_screen_run(static_cast<ElementKind>(letter));
    });
    using enum Key;
    // Enter, Down, Escape and F5 are listed more than once, which makes them come up more often.
    constexpr Key keys[] = {enter,  enter, enter,  down,        down,         up,        left,
                            end,    home,  escape, page_down,   page_up,      f2,        f3,
                            f4,     f5,    f6,     f7,          f9,           f10,       shift_f7,
                            escape, down,  f5,     control_end, control_plus, control_f9};
    constexpr std::string_view characters = "125A= ?X.";
    // The fixed seed gives the same walk on each run, so a failing step number can be reached
    // again.
    std::minstd_rand random(1);
    for (int step = 0; step < 1500; ++step) {
        // An open box must be answered before any key fits. A question gets yes two times out of
        // three, anything else an ok.
        if (user.awaited() != Awaited::input)
            user.answer(!user.box().is_question ? BoxButton::ok
                        : random() % 3 != 0     ? BoxButton::yes
                                                : BoxButton::no);
        else if (random() % 4 == 0)
            user.type(characters.substr(random() % characters.size(), 1));
        else
            user.press(keys[random() % std::size(keys)]);

        char kind = ' ';
        for (const DataRecord& record : workspace->data().records().subspan(header_record_count)) {
            // A head record sets the kind for those after it. The blank start means that a record
            // ahead of the first head fails, unless its letter may stand under any kind.
            if (record.is_head())
                kind = record.letter();
            // Records with these four letters may follow elements of different kinds, so they are
            // not compared with the head.
            const bool of_any_kind =
                std::string_view("PTYZ").find(record.letter()) != std::string::npos;
            ASSERT_TRUE(of_any_kind || record.letter() == kind) << "after step " << step;
        }
    }
}

TEST(ExtraFieldDefinitions, StopAtAHundredAndSkipUnusablePlaces) {
    std::vector<DataRecord> records = records_of({"K0Fora        20 120", "K1"});
    for (int pair = 0; pair < 101; ++pair)
        records.insert(records.end(), {DataRecord("K0Campo       05 103"), DataRecord("K1")});
    // The first definition, Fora, is left out and does not use up a place. Of the 101 that follow,
    // the last is dropped at the limit of 100.
    const auto definitions = extra_field_definitions(records);
    ASSERT_EQ(definitions.size(), 100u);
    EXPECT_THAT(definitions.front().name, StartsWith("Campo"));
}

}  // namespace
}  // namespace kadro::records
