/*
 * Drives the print form as a user would, with formats written for each test, and reads what
 * reaches the file, the screen or the printer. Most tests start the module with some format lines,
 * type into the fields in order, press F8 and answer the destination form. The fields begin with
 * the first and last format, the first and last key and the number of copies, and an empty line
 * leaves a field as it is. The titles found in the output then tell which timetables were printed,
 * and in what order.
 */
#include "timetable_screens/printing/print_fixture.h"

namespace kadro::timetable_screens {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::SizeIs;

class FormatChoice : public PrintFixture {
protected:
    // Format 01 prints the classes 5A and 5B, and format 02 the teachers ANA, RUI and EVA.
    const FormatLines classes_then_teachers =
        joined(plain_format("F00101K009"), plain_format("F00201L009"));
};

TEST_F(FormatChoice, AMissingFileOrAWrongNumberIsToldAndTheFormGoesOn) {
    // The start of the base class is named outright because the one in the print fixture would
    // write a format file, and this case needs none.
    MainMenu2Fixture::start(school);
    EXPECT_THAT(user.screen(), Shows("DRUCK.KZO não existe"));
    // Without a file the number is blank, and a blank number prints nothing.
    EXPECT_THAT(user.ok().press(Key::f8).screen(),
                AllOf(DoesNotShow("Número de lista errado"), Shows("<F8> = Imprimir")));
    user.stop();

    start(joined(classes_then_teachers, {"F00301K002", "F2050101"}));
    EXPECT_THAT(user.type("03\n").screen(), Shows("Número de lista errado")) << "it has no name";
    // Ctrl+U puts back the number from before the refused one.
    EXPECT_THAT(user.ok().press_control('U').row(4), Shows("De:01 "));
    // A single digit and a blank are accepted as format 02, the one for teachers.
    EXPECT_THAT(user.type("2 \n").screen(), Shows("P=Professor"));
    user.press(Key::f8);
    EXPECT_EQ(titles_in(to_file(), "Professor"), "ANA RUI EVA ");
}

TEST_F(FormatChoice, AFormatOfAKindWithoutALetterIsShownWithoutOne) {
    for (const char* const damaged : {"F00101Q009", "F00101U009"})
        EXPECT_THAT(start(plain_format(damaged)).row(4),
                    AllOf(Shows("01 Teste"), DoesNotShow("="), DoesNotShow("Marcar")))
            << damaged;
}

TEST_F(FormatChoice, EscapeEndsPrintingAndABlankNumberPrintsNothingWithoutAWord) {
    start(classes_then_teachers).type(" \n").press(Key::f8);
    EXPECT_THAT(user.screen(),
                AllOf(DoesNotShow("Número de lista errado"), Shows("<F8> = Imprimir")));
    EXPECT_THAT(user.press(Key::escape).screen(), DoesNotShow("<F8> = Imprimir"));
    EXPECT_THAT(user.menu(3901).type("01\n").press(Key::escape).screen(),
                DoesNotShow("<F8> = Imprimir"))
        << "from any field";
}

TEST_F(FormatChoice, ThePrinterSetUpLeavesThePageSizeToTheFormats) {
    start(classes_then_teachers).menu(2200).ok();
    // The record is read after a first save, so a difference later on could only come from the two
    // set-up commands.
    const DataRecord stored = header_in("B3");
    user.menu(3801).menu("No. de colunas por linha");
    EXPECT_THAT(user.screen(),
                AllOf(Shows("<F8> = Imprimir"), DoesNotShow("Caracteres por linha")));
    user.menu(3801).menu("Linhas por página").menu(2200).ok();
    EXPECT_EQ(header_in("B3").line(), stored.line());
}

TEST_F(FormatChoice, ATableWiderThanTheLineIsPrintedCutOnlyWhenTheUserSaysSo) {
    // Nine periods of twelve columns and the key: 115 columns on lines of 80.
    const FormatLines wide = plain_format("F00120K009", {"F2110101-01|01", "P1F15101"});
    start(joined(wide, plain_format("F00201K009"))).type("\n02\n\n\n2").press(Key::f8);
    user.type("PLAN.TXT\n");
    EXPECT_THAT(user.screen(),
                Shows("O formato 01 tem linhas de 115 caracteres, e na página só cabem 80"));
    // Refusing skips the wide format alone. The narrow one still prints both of its copies.
    user.no();
    const std::string text = file_text("PLAN.TXT");
    EXPECT_EQ(titles_in(text), "5A 5B 5A 5B ") << "asked once, and only the narrow format";
    EXPECT_THAT(text, DoesNotShow("S e g u n d a"));

    // The form keeps its earlier answers, so the range and the number of copies are set anew. One
    // yes replaces the file of the first print and the other accepts the cut lines.
    user.type("01\n01\n\n\n1").press(Key::f8).type("PLAN.TXT\n").yes().yes();
    EXPECT_THAT(file_text("PLAN.TXT"), Shows("S e g u n d a"));
}

TEST_F(FormatChoice, AFormatThatLeavesOutPeriodsWithLessonsPrintsOnlyWhenTheUserSaysSo) {
    // Monday and Tuesday only: Wednesday holds lessons of 5A and 5B.
    const FormatLines two_days = plain_format("F00101K009", {"F31012030103", "P1F15101"});
    start(joined(two_days, plain_format("F00201L009"))).type("\n02\n\n\n2").press(Key::f8);
    user.type("PLAN.TXT\n");
    // On Wednesday 5B has lesson 3 in period 2 and 5A has lesson 1 in period 3, which together
    // give the range 2-3.
    EXPECT_THAT(user.screen(), AllOf(Shows("O formato 01 deixa de fora dias ou tempos que têm"),
                                     Shows("QA 2-3"), Shows("Imprimir assim mesmo?")));
    user.no();
    const std::string text = file_text("PLAN.TXT");
    EXPECT_EQ(titles_in(text), "") << "asked once for both copies";
    EXPECT_EQ(titles_in(text, "Professor"), "ANA RUI EVA ANA RUI EVA ");
}

TEST_F(FormatChoice, CopiesRepeatTheRangeAndKeysCountOnlyForTheirOwnKind) {
    // The key 5b limits the classes to those from 5B on. It is no teacher's key, so all three
    // teachers are printed.
    start(classes_then_teachers).type("\n02\n5b\n\n2\n").press(Key::f8);
    const std::string text = to_file();
    EXPECT_EQ(titles_in(text), "5B 5B ");
    EXPECT_EQ(titles_in(text, "Professor"), "ANA RUI EVA ANA RUI EVA ");
    // The whole range is repeated for the second copy, so classes come again after the first
    // teachers.
    EXPECT_LT(text.find("Professor"), text.rfind("Turma"));
}

TEST_F(FormatChoice, ARangeGoesByPositionAndPassesOverZones) {
    FormatLines formats = joined(plain_format("F00101K009"), plain_format("F00101K009"));
    formats = joined(joined(formats, plain_format("F00501H009")), plain_format("F00201L009"));
    // The formats stand in the order 01, 01, 05, 02. Going from 01 to 02 by position therefore
    // takes in both formats numbered 01 and meets 05, the one for zones, on the way.
    start(formats).type("\n02\n").press(Key::f8).type("PLAN.TXT\n");
    EXPECT_THAT(user.screen(), Shows("Use zo-Vardin"));
    user.ok();
    EXPECT_EQ(titles_in(file_text("PLAN.TXT")), "5A 5B 5A 5B ");
    EXPECT_EQ(titles_in(file_text("PLAN.TXT"), "Professor"), "ANA RUI EVA ");

    // The three blanks make this name as long as PLAN.TXT, the one given before.
    user.type("02\n01\n").press(Key::f8).type("B.TXT   \n");
    EXPECT_EQ(titles_in(file_text("B.TXT")), "") << "the end lies before the beginning";
    EXPECT_EQ(titles_in(file_text("B.TXT"), "Professor"), "ANA RUI EVA ");
    EXPECT_THAT(user.type("05\n").press(Key::f8).screen(), Shows("Use zo-Vardin"));
}

TEST_F(FormatChoice, TheListChoosesAFormatAndTheDepartmentItsTeachers) {
    // RUI belongs to the department by his first entry and EVA by her second, while ANA has
    // neither and must be missing from the print.
    school.teacher("RUI").with("L1", teacher_limits::department, "DESP");
    school.teacher("EVA").with("L4", teacher_personal::second_department, "DESP");
    school.record("M0DESP Desporto");
    start(classes_then_teachers).press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("02 Teste         01    P"));
    user.press(Key::down).press(Key::enter).type("\n\n\n\n\nXX\n");
    EXPECT_THAT(user.screen(), Shows("Grupo Disciplinar de Professores não definido"));
    user.ok().type("desp\n").press(Key::f8);
    EXPECT_EQ(titles_in(to_file(), "Professor"), "RUI EVA ");
}

TEST_F(FormatChoice, OnlyMarkedTimetablesArePrinted) {
    // These keys leave 5B marked and not the first class, so a print that ignored the marks would
    // show 5A as well.
    start(classes_then_teachers).menu(2111).press(Key::f7).press(Key::shift_f4).menu(3901);
    EXPECT_THAT(user.screen(), DoesNotShow("horários alterados"));
    user.type("\n\n\n\n\n\nS").press(Key::f8);
    EXPECT_EQ(titles_in(to_file()), "5B ");
}

TEST_F(FormatChoice, AnExportLeavesThePageLengthAsItWas) {
    // The export goes first, so that a page length it had changed would show in the print that
    // follows.
    start(joined(plain_format("F00193R001"), plain_format("F00201K009"))).press(Key::f8);
    EXPECT_THAT(to_file(), DoesNotShow("\f"));
    user.type("02\n").press(Key::f8);
    EXPECT_THAT(to_file(), EndsWith("\f"));
}

TEST_F(FormatChoice, APrinterThatIsNotReadyCanBeGivenUpAndTheFormatsMarginIsOffered) {
    user.platform().printers().has_queue = false;
    start(plain_format("F00101K009 04")).press(Key::f8).press(Key::enter);
    EXPECT_THAT(user.screen(), Shows("A impressora não está pronta"));
    user.cancel();
    user.platform().printers().has_queue = true;
    user.click("Suporte (PRN").press(Key::enter);
    // A single job shows that the attempt given up earlier sent nothing. The 04 at the end of the
    // format's head comes back as four blanks before the title.
    ASSERT_THAT(user.platform().printers().raw_jobs, SizeIs(1));
    EXPECT_THAT(user.platform().printers().raw_jobs[0], Shows("\n    Turma "));
}

TEST_F(FormatChoice, APrintCanBeReadOnTheScreen) {
    start(plain_format("F00101K001")).press(Key::f8).type("con\n");
    // This is period 2 of 5A, with MAT on Monday and EF on Tuesday. Each Enter then goes one page
    // on, and the second one leaves the last page.
    EXPECT_THAT(user.screen(), Shows(": 02  :MAT  |EF   |"));
    EXPECT_THAT(user.press(Key::enter).screen(), Shows("Quinto B"));
    EXPECT_THAT(user.press(Key::enter).screen(), DoesNotShow("Quinto B"));
}

TEST_F(FormatChoice, TheGraphicPrinterGetsAPageForEachTimetableAndThePicture) {
    using namespace std::string_literals;
    // The s suffix makes strings that keep their zero bytes; a plain literal would end at the
    // first one.
    const std::string one_pixel =
        "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0"s +
        std::string(24, '\0') + "\1\2\3\0"s;
    user.files().put("LOGO.BMP", one_pixel);
    school.header("D2", page_settings::print_path, "W");
    start(plain_format("F00101K001", {"F8003060006070", "F9LOGO", "P1F15101"}));
    user.press(Key::f8).menu("Iniciar impress.");

    const ScriptedPrinters& printers = user.platform().printers();
    ASSERT_THAT(printers.pages, SizeIs(2));
    // POR is taught only to 5B, so it identifies the second page. Page texts count from one and
    // the list of pages from zero, so the check for the picture looks at the same page.
    EXPECT_THAT(printers.page_text(2), Shows("POR"));
    EXPECT_TRUE(std::ranges::any_of(printers.pages[1].shapes, [](const auto& shape) {
        return std::holds_alternative<BitmapShape>(shape);
    }));
}

TEST_F(FormatChoice, ALongPrintCanBeStopped) {
    start(classes_then_teachers).type("\n\n\n\n99").press(Key::f8);
    user.clock().tick_set(std::chrono::milliseconds(20));
    user.halt_at_poll(20).type("PLAN.TXT\n").press(Key::escape).ok();
    const std::string titles = titles_in(file_text("PLAN.TXT"));
    // All 99 copies would give 99 times "5A 5B ", or 594 characters. Fewer than 500 shows that the
    // print stopped early, and more than none that the part already printed stays in the file.
    EXPECT_THAT(titles.size(), testing::AllOf(testing::Gt(0), testing::Lt(500)));
    EXPECT_THAT(user.screen(), Shows("<F8> = Imprimir"));
}

}  // namespace
}  // namespace kadro::timetable_screens
