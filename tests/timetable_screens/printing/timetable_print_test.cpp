/*
 * Checks single properties of the printed timetables by searching the text for short pieces
 * instead of comparing whole pages. Two plain tests cover the joining of class keys and the length
 * of a period. The others change the fixture's school, then start the program with one or two
 * formats, print to a file and look at the text. The school and its files have to be set up before
 * the start, because the program works on the data it was started with. Where a test prints
 * several times in a loop, it stops the user's session at the end of each pass.
 */
#include "data_format/lesson.h"
#include "timetable_screens/printing/cells/cell_content.h"
#include "timetable_screens/printing/print_fixture.h"

#include <sstream>

namespace kadro::timetable_screens {
namespace {

using TimetablePrint = PrintFixture;

TEST(ClassKeysJoin, DropsOnlyTheDigitsOfThePreviousKey) {
    // The keys are sorted first, and a key loses its digits when they equal those of the key
    // before it: 5A, 5B, 6A become 5A, B, 6A.
    EXPECT_EQ(class_keys_join({"6A   ", "5B   ", "5A   "}), "5AB6A");
    // The digits count as a whole number. 10A sorts before 1B as text, and 1B keeps its 1 although
    // 10A begins with the same digit.
    EXPECT_EQ(class_keys_join({"1B   ", "10A  "}), "10A1B");
    // A common letter is kept, since it is no digit: AC does not shrink to C after AB.
    EXPECT_EQ(class_keys_join({"AB   ", "AC   "}), "ABAC");
}

TEST(PeriodTimes, LastOnlyWithBothTimes) {
    EXPECT_EQ((PeriodTimes{" 8.00", " 8.45"}.minutes()), 45);
    // The end looks earlier than the start, so it has to be read on a twelve-hour clock: 1.20 is
    // 80 minutes, plus 720 makes 800, less 750 for 12.30 leaves 50.
    EXPECT_EQ((PeriodTimes{"12.30", " 1.20"}.minutes()), 50);
    EXPECT_EQ((PeriodTimes{" 8.00", "     "}.minutes()), 0);
    EXPECT_EQ((PeriodTimes{"     ", " 8.45"}.minutes()), 0);
}

TEST_F(TimetablePrint, ARoomsOccupancyCountsTheMinutesOfLatePeriodsToo) {
    school = SchoolBuilder({.days = 5, .morning_periods = 10, .afternoon_periods = 10});
    school.start_letter(StartLetter::print).lesson(1, 12, {"5A", "ANA", "MAT", "S1"}).options("2");
    // Spreads the twelve periods of the lesson over days 1 to 4 (count / 3 + 1) and periods 17 to
    // 19 (count % 3 + 17), so that they lie late in the day.
    for (int count = 0; count < 12; ++count)
        school.placed(count / 3 + 1, count % 3 + 17);
    const FormatLines times{"SH19.0019.45", "SI20.0020.45", "SJ21.0021.45"};
    // 12 of 30 periods are 40 %, and 12 periods of 45 minutes are 540 minutes, printed as 9.00
    // hours. A period whose times were not found would lower the hours but not the count.
    EXPECT_THAT(print(joined(times, plain_format("F00191R050", {"F31015201520"}))),
                Shows("   30       12     40 %      9.00"));
}

TEST_F(TimetablePrint, LessonsThatShareACellAndTheMembersOfAChainAreAllPrinted) {
    // RUI and EVA get the same name text, beginning with an equals sign. Of the two, the titles
    // expected below hold RUI alone.
    school.teacher("RUI").with("L0", teacher_head::name, "=Desporto");
    school.teacher("EVA").with("L0", teacher_head::name, "=Desporto");
    const std::string text =
        print(plain_format("F00101L009", {"F2080101-01|01", "P1F14101", "P1F24105"}));
    EXPECT_EQ(titles_in(text, "Professor"), "ANA RUI ");
    EXPECT_THAT(text, Shows("|EF  DAN |"));
}

TEST_F(TimetablePrint, FieldsGiveGroupsTextsAndRequests) {
    school.subject("MAT").with("F1", subject_data::subject_group, "CIEN");
    school.lesson(4, 1, {"5A", "EVA", "GEO"}).record("TXtrazer atlas").placed(2, 1);
    // The leading exclamation mark keeps this text off the print, while the text of lesson 4
    // appears beside its subject.
    school.lesson(5, 1, {"5A", "EVA", "HIS"}).record("TX!só interno").placed(2, 3);
    const std::string text = print(
        plain_format("F00101L009   1", {"F2200101-01|01", "P1F15101", "P1X1 107  12", "P1Z12119"}));
    EXPECT_THAT(text, Shows("CIEN"));
    EXPECT_THAT(text, Shows("|GEO   trazer atlas  |                  -3:"));
    EXPECT_THAT(text, DoesNotShow("interno"));
}

TEST_F(TimetablePrint, SeparatorsAndLessonGroupsLendTheirNames) {
    // A class key that begins with an equals sign is a separator. It is entered before 9N so that
    // it stands above that class, and it is printed without its sign.
    school.school_class("=NOI").with("K0", class_head::name, "Curso nocturno").school_class("9N");
    school.lesson_group("OUT").with("G0", lesson_group_head::name, "Outono");
    school.lesson(4, 1, {"9N", "EVA", "GEO"}).in_group("OUT").placed(2, 1);
    const std::string text = print(plain_format(
        "F00101K009", {"F2120101-01|01", "H1001=  18", "H1020=  04", "P1&13101", "P1&16105"}));
    EXPECT_THAT(text, Shows("\nCurso nocturno     NOI\n"));
    EXPECT_THAT(text, Shows("|OUT Outono  |"));
}

TEST_F(TimetablePrint, EachDayGetsItsHeadingAndPeriodsTheSchoolsNumbers) {
    school.header("B3", week_settings::first_period_number, "0");
    start(plain_format("F00130K009", {"F31002010001", "F408002000001", "P1F15101"})).press(Key::f8);
    const std::string text = to_file_leaving_out("QA 1-2");
    // Each pattern spans exactly three lines, because [^\n]* cannot cross a line end: the day's
    // heading with the classes, one line between, and directly below it the day's first period.
    EXPECT_THAT(text, testing::ContainsRegex(":  SG    :5A [^\n]*\n[^\n]*\n:SG 00   :MAT"));
    EXPECT_THAT(text, testing::ContainsRegex(":  TE    :5A [^\n]*\n[^\n]*\n:TE 00   :     .POR"));
    // Numbering starts at 0, so the first two periods are 00 and 01, and a row 02 would be a third
    // one.
    EXPECT_THAT(text, DoesNotShow("02   :"));
}

TEST_F(TimetablePrint, PeriodsAsRowsAreRuledAfterTheBreakAndBeforeTheAfternoon) {
    // A break after period 2 and the afternoon from period 5, in a format that rules every third
    // row: the rules follow the school's day, and the count begins anew at each.
    school = SchoolBuilder({.days = 1, .morning_periods = 4, .afternoon_periods = 3});
    school.start_letter(StartLetter::print).header("C1", week_day::break_after(0), "2 ");
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    const std::string text = print(plain_format("F00101K009", {"F2050103-03|31", "P1F15101"}));
    // Collects the last digit of each period that has a rule directly above it. In a row such as
    // ": 03" the character at index 3 is that digit; previous is set after the body has run and so
    // still holds the line above.
    std::string ruled_before;
    std::istringstream lines(text);
    for (std::string line, previous; std::getline(lines, line); previous = line)
        if (previous.starts_with("+-") && line.starts_with(": 0"))
            ruled_before += line.substr(3, 1);
    // The rule before 1 belongs to the heading, the one before 3 to the break and the one before 5
    // to the afternoon. A count running through the day would rule before 4 and 7 instead; begun
    // anew, it meets just two rows (3 and 4) and three rows (5 to 7).
    EXPECT_EQ(ruled_before, "135") << text;
}

TEST_F(TimetablePrint, TheHeaderFollowsTheVersionWithTheRequestCounter) {
    school.header("A4", module_request::counter, " 12");
    const std::string text = print(plain_format("F00101K009"));
    // The first two lines are taken apart so that a counter printed on the second line is noticed
    // too.
    std::istringstream lines(text);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_THAT(first, Shows("  zoKadro/13.2  12 "));
    EXPECT_THAT(second, DoesNotShow("12"));
}

TEST_F(TimetablePrint, AfterAComparisonOnlyChangedTimetablesArePrintedWithTheirChangesStarred) {
    // The file for the comparison is written before lesson 4 is added, so that lesson is the whole
    // difference between the two timetables.
    user.files().put("ANTES.ZOK", school.file_bytes());
    school.lesson(4, 2, {"5B", "EVA", "GEO"}).placed(1, 1).placed(1, 2);
    start(plain_format("F00110L009", {"P1F13102", "PDF13105"}));
    user.menu(2201).choose_file("ANTES.ZOK").no().menu(3901);
    // The line ends step through the fields of the print window without changing them, down to the
    // one that takes the S.
    user.type("\n\n\n\n\n\n\nS").press(Key::f8);
    const std::string text = to_file();
    EXPECT_EQ(titles_in(text, "Professor"), "EVA ");
    // EVA's page carries stars around the new lesson, while her lesson with DAN, which was there
    // before, is printed without them.
    EXPECT_THAT(text, Shows(":SG:*   GEO   *|     :"));
    EXPECT_THAT(text, Shows(":TE:     | DAN |     :"));
}

TEST_F(TimetablePrint, SeparatorsOfTheMasterDataBecomeDoubleLines) {
    school = SchoolBuilder({.days = 1, .morning_periods = 2});
    // The order of entry matters: the separator has to come between ANA and RUI, as the double
    // line is looked for at that place.
    school.start_letter(StartLetter::print).teacher("ANA").teacher("=B").teacher("RUI");
    school.lesson(1, 1, {"5A", "RUI", "MAT"}).placed(1, 1);
    const FormatLines switched_on{"F310172401241", "P1F15101"};
    start(joined(plain_format("F00130L009", switched_on), plain_format("F00220L009", switched_on)));
    // The 02 in the second field takes the second format into the same print. One shows the
    // teachers as columns, the other as rows, so both directions of the double line are covered.
    user.type("\n02\n").press(Key::f8);
    const std::string text = to_file();
    EXPECT_THAT(text, Shows("║ANA  ║RUI  ║"));
    EXPECT_THAT(text, Shows("═║\n║RUI  ║MAT  │"));
}

TEST_F(TimetablePrint, TheGraphicPrinterGivesALessonItsColour) {
    school.header("D2", page_settings::print_path, "W").header("D2", page_settings::colour, "1");
    school.header("D2", page_settings::font_height, "035");
    school.lesson(4, 1, {"5A", "EVA", "GEO"}).with("U0", lesson_head::colour, "1").placed(2, 1);
    start(plain_format("F00101K009")).press(Key::f8).menu("Iniciar impress.");
    // Gathers the text that has a colour other than the default one. Comparing the whole string
    // with GEO also proves that nothing else on the first page is coloured.
    std::string coloured;
    for (const auto& shape : user.platform().printers().pages.at(0).shapes)
        if (const auto* text = std::get_if<TextShape>(&shape); text && text->colour != Rgb{})
            coloured += text->text;
    EXPECT_EQ(coloured, "GEO");
}

TEST_F(TimetablePrint, OversizedCellsNeitherLoopNorOverlap) {
    FormatLines formats =
        plain_format("F00130K009", {"F2990101-01|01", "P1F15101", "P1F1 999  18"});
    formats =
        joined(formats, plain_format("F00220K009", {"F2990101-01|01", "F44000200", "P1F15101"}));
    start(formats).type("\n02\n").press(Key::f8);
    const std::string text = to_file();
    EXPECT_THAT(text, Shows(":5B")) << "a column of its own for each class";
    // If the second format were not printed, find would give npos and substr would throw, so the
    // check cannot pass on an empty text.
    EXPECT_THAT(text.substr(text.find("02 Teste")), DoesNotShow("EF")) << "Tuesday has no room";
}

TEST_F(TimetablePrint, ATableLongerThanThePageGoesOnUnderAHeaderAndItsOwnHeading) {
    // A page this short makes the table of each format below run over, and the check on the number
    // of pages proves that it did.
    school.header("B3", week_settings::print_page_length, " 20");
    const std::pair<const char*, const char*> cases[] = {{"F00101K009", "Turma"},
                                                         {"F00110K009", "Turma"},
                                                         {"F00111K009", "Turma"},
                                                         {"F00120L009", "Segunda"},
                                                         {"F00130K009", "5A"}};
    for (const auto& [head, heading] : cases) {
        const std::string text = print(plain_format(head, {"F2030501-01|01", "P1F13101"}));
        int pages = 0;
        // Takes the text apart at the form feeds, which end the pages. What follows the last form
        // feed is not looked at.
        for (std::size_t at = 0, end = 0; (end = text.find('\f', at)) != text.npos; at = end + 1) {
            const std::string page = text.substr(at, end - at);
            // The page number closes its line. The blank before it keeps page 1 from being found
            // in 11.
            EXPECT_THAT(page, Shows(' ' + std::to_string(++pages) + '\n')) << head;
            // A page that goes on must repeat the table's heading, and its last line must be the
            // closing rule of the table.
            EXPECT_THAT(page, testing::AllOf(Shows(heading), testing::EndsWith("-+\n"))) << head;
        }
        EXPECT_GT(pages, 1) << head;
        user.stop();
    }
}

TEST_F(TimetablePrint, ATimetableThatWouldBeCutBeginsTheNextPage) {
    school.header("B3", week_settings::print_page_length, " 22");
    const std::string text = print(plain_format("F00101K002"));
    // Without a form feed the first part would be the whole text and would hold both titles, so
    // this line also checks that there is a second page.
    EXPECT_EQ(titles_in(text.substr(0, text.find('\f'))), "5A ");
    EXPECT_EQ(titles_in(text), "5A 5B ");
}

TEST_F(TimetablePrint, DatedWeeksGoOnToFurtherPagesAndTheChoiceOfWeeksStays) {
    // The group is valid from 21 September, which lies in week 39. Its lesson must therefore be
    // missing from the page of week 38 and appear on the next one.
    school.lesson_group("OUT").with("G1", lesson_group_data::valid_from, "0921");
    school.lesson(4, 1, {"5A", "ANA", "GEO"}).in_group("OUT").placed(2, 1);
    start(plain_format("F00111K009", {"F2300101-01|01", "F32012010101", "P1F15101"}));
    user.type("\n\n5A\n").press(Key::f6);
    EXPECT_THAT(user.screen(), testing::AllOf(Shows("Semana:desde"), Shows("Ou escreva a data")));
    user.type(" 7. 9.\n23. 9.\n");
    const std::string text = to_file_leaving_out("SG 1-2; TE 2");
    const std::size_t second_page = text.find('\f');
    EXPECT_THAT(text.substr(0, second_page), testing::AllOf(Shows(" 38 "), DoesNotShow("GEO")));
    EXPECT_THAT(text.substr(second_page), testing::AllOf(Shows(" 39 "), Shows("GEO")));
    // Prints again without typing the dates a second time: an equal text shows that the chosen
    // weeks were kept.
    user.press(Key::f8);
    EXPECT_EQ(to_file_leaving_out("SG 1-2; TE 2"), text);
}

TEST_F(TimetablePrint, TheSummaryOfALongDayIsNotCut) {
    // The days have 10 + 4 and 10 + 12 periods. The lesson sits in the last one, where a line of
    // limited length would lose it.
    for (const int periods : {14, 22}) {
        school =
            SchoolBuilder({.days = 2, .morning_periods = 10, .afternoon_periods = periods - 10});
        school.start_letter(StartLetter::print)
            .lesson(1, 1, {"5A", "ANA", "MAT"})
            .placed(1, periods);
        start(plain_format("F00101K009")).menu(3902);
        // The blanks before MAT grow with the day: 3 + 6 * 14 = 87 in the first pass and 3 + 6 *
        // 22 = 135 in the second.
        EXPECT_THAT(to_file(), Shows(std::string(3 + 6 * periods, ' ') + "MAT"));
        user.stop();
    }
}

TEST_F(TimetablePrint, ATracedRunPrintsItsSummariesOnTheMessagePrintout) {
    school.start_letter(StartLetter::optimise)
        .header("B9", trace_settings::compressed_summary, "T");
    start(plain_format("F00101K009")).type("RUN.TXT\n");
    // The file can exist before anything is written to it, so both states are waited for, and
    // has() is asked before the text is read. Each Enter takes the run past a stop.
    while (!user.files().has("RUN.TXT") || file_text("RUN.TXT").empty())
        user.press(Key::enter);
    EXPECT_THAT(file_text("RUN.TXT"), Shows("  EVA    "));
}

TEST_F(TimetablePrint, ATracedLessonIsPrintedDayByDayWithItsElements) {
    school.start_letter(StartLetter::optimise).header("B9", trace_settings::level, "2");
    school.header("B9", trace_settings::lesson_switch, "U");
    // Selects lesson 2 for the trace. Its class 5A and the teacher DAN are looked for below.
    school.header("B9", trace_settings::lesson_number, "0002");
    start(plain_format("F00101K009")).type("RUN.TXT\n");
    while (!user.files().has("RUN.TXT") || file_text("RUN.TXT").empty())
        user.press(Key::enter);
    EXPECT_THAT(file_text("RUN.TXT"), testing::ContainsRegex("QA +01 +02 +03\n  02[^\n]*\n  5A "));
    // A pattern of its own, as the distance between the lines of the class and those of the
    // teacher is left open.
    EXPECT_THAT(file_text("RUN.TXT"), testing::ContainsRegex("\n  DAN +02"));
}

}  // namespace
}  // namespace kadro::timetable_screens
