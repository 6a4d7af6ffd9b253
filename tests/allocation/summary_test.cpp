/*
 * Prints the lesson summaries from formats stored in DRUCK.VZO and checks their text, their sums
 * and the notices that come before printing. A format is a heading record with switches, up to
 * three grouping records with optional ranges, and a layout line whose letters stand for columns.
 * Most tests write such a file before start() and then run the summary from the menu; without the
 * file the program brings nine formats of its own. The last tests edit those formats and read the
 * file back, to check what is stored and what is kept out of it.
 */
#include "data_format/summary_formats.h"
#include "data_format/text.h"
#include "print_test.h"

namespace kadro::allocation {
namespace {

using testing::AllOf;

class LessonSummary : public PrintTest {
protected:
    /// Prints with a file of this one format.
    ScreenText summary(const std::vector<std::string>& format) {
        // Without this file the program would use its own formats. It has to be in place before
        // start(), and printed() follows at once, so formats that raise a notice need their own
        // steps.
        file_put("DRUCK.VZO", format, DataRecord::width);
        start().menu("PROFESSOR (Resumo das aulas)");
        return printed();
    }

    // Builds the heading of format 1 with the given switches set. The line is copied into a string
    // because the record ends with the function.
    static std::string head(std::initializer_list<std::pair<Field, std::string_view>> settings) {
        DataRecord record("M001");
        for (const auto& [field, text] : settings)
            record.set(field, text);
        return std::string(record.line());
    }

    records::RecordTable stored_formats() {
        // The file has the record layout of the school's data; the letter tells the table to read
        // it as formats, whose headings are then found as ElementKind::department.
        return records::RecordTable(record_file_read(user.files(), "DRUCK.VZO").records,
                                    records::FileLetter::summary_formats);
    }
};

// ANA's sums are those that her list shows on the screen: 4 periods worth 5.
TEST_F(LessonSummary, ByTeacher) {
    // Lesson 4 is printed in brackets but still counts for ANA: periods 2 + 1 + 1 = 4, value 3.00
    // + 1.00 + 1.00 = 5.00, which is 1.00 short of her 6.00. Lesson 5 has no teacher yet and gets
    // a group of its own under ?, so the totals are 4 + 4 + 2 = 10 periods and 5 + 4 + 3 = 12.
    school.lesson(4, 1, {"", "ANA", "DT"}).options("I").record("TXDirecção de turma");
    school.lesson(5, 2, {"5B", "?", "MAT"});
    EXPECT_EQ(summary({"M001", "M1L  #1   #999 1", "M2F", "M3K"}), R"page(
                       RESUMO DAS AULAS 01
ANA    Ana Sá
       Temp.               No.         Aula
       Lect.   Disc. Turma al.  Valor   No.  Texto
        2.00   MAT   5A     21   3.00
-------------------------------------
MAT     2.00                     3.00
        1.00   EV    5B          1.00     2
-------------------------------------
EV      1.00                     1.00
       (1.00)  DT               (1.00)       Direcção de turma
-------------------------------------
DT      1.00                     1.00
-------------------------------------
ANA     4.00                     5.00  Obrigatório 6.00 / Diferença -1.00
RUI
       Temp.               No.         Aula
       Lect.   Disc. Turma al.  Valor   No.  Texto
        1.00   EF    5A     21   1.00     2
-------------------------------------
EF      1.00                     1.00
        3.00   POR   5B          3.00
-------------------------------------
POR     3.00                     3.00
-------------------------------------
RUI     4.00                     4.00  Obrigatório 0.00 / Diferença 4.00
?      ?????
       Temp.               No.         Aula
       Lect.   Disc. Turma al.  Valor   No.  Texto
        2.00   MAT   5B          3.00
-------------------------------------
MAT     2.00                     3.00
-------------------------------------
?       2.00                     3.00
-------------------------------------
SOMA:  10.00                    12.00
)page");
    list_open("Professores").press(Key::shift_f8);
    EXPECT_THAT(user.screen(), Shows("   5.00  -1.00"));
}

TEST_F(LessonSummary, ByClassWithChecksAndTimetable) {
    // Each setting calls forth one remark. 5A has 2 periods of MAT where 3 are the least, and 5B
    // has 3 of POR where 2 are the most. Option A makes POR required, which 5A lacks, and 5B is
    // measured against 5A, which has 0 periods of it.
    school.subject("MAT").with("F1", subject_data::min_periods_per_week, "3");
    school.subject("POR").options("A").with("F1", subject_data::max_periods_per_week, "2");
    school.school_class("5B").with("K4", class_reference::model_class, "5A");
    // This is timetable format 07, which MP7 in the summary format refers to; it is printed after
    // the lessons of each class.
    timetable_format_put(
        {"F00701K002", "F1Turmas", "F20301      01", "F31012020102", "F4", "P1F13101"});
    EXPECT_EQ(
        summary({head({{summary_head::periods_check, "1"}, {summary_head::coefficients, "1"}}),
                 "M1K", "M2F", "M3L", "MP7", "UZ  FFFFF|LLLLLLLL SSSSS UUU"}),
        R"page(
                       RESUMO DAS AULAS 01
5A
                 Temp. Aul Coeficientes de valor
  Disc. Prof.    Lect. No. aula   disc.  prof.  turma
  MAT  │Ana Sá    2.00            01.500
       5A /MAT : Faltam Tempos lectivos.
  EF   │RUI       1.00   2
  EV   │Ana Sá   (1.00) (2)
       Falta a Disciplina POR para a Turma 5A.
 5A
+----------+
I  ISG ITE I
+--+---+---+
I 1IMATI   I
+--+---+---+
I 2IEF IMATI
+----------+
5B
                 Temp. Aul Coeficientes de valor
  Disc. Prof.    Lect. No. aula   disc.  prof.  turma
  EF   │RUI       1.00   2
  EV   │Ana Sá   (1.00) (2)
  POR  │RUI       3.00
       5B /POR : Tempos Lectivos a mais.
       Disciplina POR : 3 T.Lect., é diferente do da turma de referência 0 TL.
 5B
+----------+
I  ISG ITE I
+--+---+---+
I 1I   IPORI
+--+---+---+
I 2IEV I   I
+----------+
)page");
}

TEST_F(LessonSummary, AsMatrix) {
    // The sums do not simply add up the cells. EF and EV of lesson 2 take the same period of a
    // class, so 5A has 2 + 1 = 3.00 and 5B 1 + 3 = 4.00, together 7.00. The teachers' columns
    // count what stands in them: ANA 2 + 1 + 1 = 4 and RUI 1 + 1 + 3 = 5.
    EXPECT_EQ(summary({head({{summary_head::matrix, "1"},
                             {summary_head::window_width, "6"},
                             {summary_head::grid_style, "2"},
                             {summary_head::couplings, "1"}}),
                       "M1K            1", "M2L            1", "M3F", "MZFFF SS"}),
              R"page(
                       RESUMO DAS AULAS 01
╔════════════════════════════╗
║      ║ANA   │RUI   ║SOMA:  ║
├──────║──────┼──────║───────┤
║5A    ║MAT  2│EF   1║   3.00║
║      ║EV   1│      ║       ║
├──────║──────┼──────║───────┤
║5B    ║EV   1│EF   1║   4.00║
║      ║      │POR  3║       ║
├──────║──────┼──────║───────┤
║SOMA: ║     4│     5║   7.00║
╚════════════════════════════╝
    2:    5A,5B         RUI/EF/GIN        ANA/EV/S1
)page");
}

TEST_F(LessonSummary, APlainMatrixIsDrawnWithLinesOnTheGraphicPrinter) {
    // This setting sends the output to the graphic printer, so the text is taken from the
    // printer's first page and not through printed().
    school.header("D2", page_settings::print_path, "W");
    file_put("DRUCK.VZO",
             {head({{summary_head::matrix, "1"},
                    {summary_head::window_width, "6"},
                    {summary_head::grid_style, "0"}}),
              "M1K            1", "M2L            1", "M3F", "MZFFF SS"},
             DataRecord::width);
    start().menu("PROFESSOR (Resumo das aulas)").menu("Iniciar impress.");
    const std::string page = user.platform().printers().page_text(1);
    // The rules are drawn as lines, so none of their characters may turn up in the page's text.
    EXPECT_THAT(page, AllOf(Shows("MAT 2"), DoesNotShow("+--"), DoesNotShow("|")));
}

TEST_F(LessonSummary, ALineThatOnlyAddsAClassIsNoEntryOfItsOwn) {
    // The second line of lesson 4 adds 5B without a teacher. The format asks for 5B alone, yet the
    // lesson must appear with ANA, who stands in the first line. The text has to end after that
    // one entry, so a second entry for the added line would fail the test.
    school.lesson(4, 2, {"5A", "ANA", "HIS"}).coupled({"5B", "", "HIS"});
    EXPECT_THAT(summary({"M001", "M1K  5B   5B", "M2F  HIS  HIS", "M3L", "UZFFFFF LLLLL SSSSS"}),
                testing::EndsWith("Lect.\nHIS   ANA    2.00\n"));
}

TEST_F(LessonSummary, RangesAndSwitchesLeaveLinesOut) {
    // This lesson lies inside both ranges, ANA and 5A, so the switch without_reductions alone can
    // keep it out. RUI and 5B fall to the ranges.
    school.lesson(4, 1, {"5A", "ANA", "DT"}).options("I");
    const ScreenText text = summary(
        {head({{summary_head::without_reductions, "1"}, {summary_head::qualifications_check, "1"}}),
         "M1L  ANA  ANA", "M2F", "M3K  5A   5A"});
    EXPECT_THAT(text, Shows("MAT   5A     21   3.00\n       Habilitação do professor ?"));
    EXPECT_THAT(text, testing::AllOf(DoesNotShow("RUI"), DoesNotShow("DT"), DoesNotShow("5B")));
}

TEST_F(LessonSummary, AnUnfitTimetableFormatLeavesOnlyTheTimetablesOut) {
    // MP1 asks for timetable format 01, which is not one for teachers. After the notice the
    // summary is still printed, and the absent SG shows that no timetable came with it.
    file_put("DRUCK.VZO", {"M001", "M1L", "M2F", "M3K", "MP1"}, DataRecord::width);
    start().menu(3202);
    EXPECT_THAT(user.screen(), Shows("Não é um formato de horários de professores"));
    user.ok();
    EXPECT_THAT(printed(), testing::AllOf(Shows("Ana Sá"), DoesNotShow("SG")));
}

TEST_F(LessonSummary, ATimetableFormatThatLeavesOutPeriodsWithLessonsSaysWhichBeforeItPrints) {
    // Monday only: Tuesday's lessons of 5A and 5B would be missing beside their summaries.
    timetable_format_put({"F00701K002", "F1Turmas", "F20301      01", "F31011020102", "F4"});
    file_put("DRUCK.VZO", {"M001", "M1K", "M2F", "M3L", "MP7"}, DataRecord::width);
    start().menu(3202);
    EXPECT_THAT(user.screen(), AllOf(Shows("O formato 07 deixa de fora"), Shows("TE 1-2")));
    // Refusing ends the whole command, summary included, and no output file is written. The
    // command must therefore be chosen again from the menu below.
    user.no();
    EXPECT_THAT(user.screen(), DoesNotShow("Onde quer imprimir"));
    EXPECT_FALSE(user.files().has("P1.TXT"));

    user.menu(3202);
    EXPECT_THAT(user.yes().screen(), Shows("Onde quer imprimir"));
    EXPECT_THAT(printed(), AllOf(Shows("RESUMO DAS AULAS"), Shows("I  ISG I"), DoesNotShow("TE")));
}

TEST_F(LessonSummary, RegroupingNeverReachesTheData) {
    // EF and EV get the same group, and 5A and 5B both fall under class type 5. The two lines of
    // lesson 2 thus end up in one group, where the second is bracketed because its period is
    // already counted.
    school.subject("EF").with("F1", subject_data::subject_group, "EXPR");
    school.subject("EV").with("F1", subject_data::subject_group, "EXPR");
    file_put("DRUCK.VZO", {"M001", "M1F", "M2K", "M3L", "UZFFFFF KKKKKKKK LLLLL SSSSS"},
             DataRecord::width);
    start();
    // Saved before the regrouping, to be set against the data saved after printing with it.
    const records::RecordTable before = saved();
    user.menu("Disciplina --> Grupo de disciplinas").menu("Turma --> Tipo de turma").type("1\n");
    EXPECT_THAT(user.screen(),
                testing::AllOf(Shows("Grupo de disciplinas"), Shows("Tipo de turma")));
    user.menu(3202);
    EXPECT_THAT(printed(), Shows("EXPR  5 5A     RUI    1.00\nEXPR  5 5B     ANA   (1.00)\n"));

    const records::RecordTable after = saved();
    // The comparison starts at the first class, so the header records before it are left out and
    // the elements and lessons after it must be equal record for record.
    const int first = before.first_head(ElementKind::school_class);
    EXPECT_TRUE(
        std::ranges::equal(before.records().subspan(first), after.records().subspan(first)));
    EXPECT_THAT(user.screen(), testing::AllOf(Shows("ORDEN."), DoesNotShow("Tipo de turma")));
}

TEST_F(LessonSummary, FormatsAreEditedInTheUsersLettersAndSavedOnLeaving) {
    start().menu(3201);
    EXPECT_EQ(stored_formats().record_type_count(ElementKind::department), 9);
    EXPECT_THAT(user.screen(), Shows("SSSSS + DDDDD TTTTT AAA"));
    // The program shows layouts in the user's letters but stores others: D, T and P on the screen
    // are F, K and L in the file. Making the subject the first grouping moves class and teacher to
    // second and third place, and the layout line follows, from DDDDD TTTTT to TTTTT PPPPP.
    user.type("\n\nD\n");
    EXPECT_THAT(user.screen(), Shows("SSSSS + TTTTT PPPPP AAA"));
    user.press(Key::f7).type("DDDDD").press(Key::escape);
    user.press(Key::f8).type("S\n").press(Key::f8);
    EXPECT_THAT(printed(), testing::AllOf(Shows("MAT     2.00   5A    ANA"), Shows("<page>")));

    // The changed formats are confirmed with a question of their own when the program is left; the
    // file is read back after that.
    user.menu("Fim - Gravar dados (no ZODAT.ZOK)");
    EXPECT_THAT(user.screen(), Shows("Gravar os formatos de impressão alterados ?"));
    user.yes();
    std::vector<std::string> lines;
    const records::RecordTable formats = stored_formats();
    // The records after the file's header form the first format. They are padded to full width, so
    // the blanks at the end are cut off before comparing.
    for (const DataRecord& record : formats.entity(summary_format_header_count))
        lines.emplace_back(trimmed_right(record.line()));
    EXPECT_THAT(lines,
                testing::ElementsAre("M001        1", "M1F  #1   #999", "M2K  #1   #999",
                                     "M3L  #1   #999", "UZFFFFF  SSSSS + KKKKK LLLLL A",
                                     "UZAA  WWWWW  UUUU  XXXXXXXXXXX", "UZXXXXXXXXXXXXXXXXXX"));
}

// The menu names the first format's summary PROFESSOR and the second's TURMA.
TEST_F(LessonSummary, ANewSchoolPrintsTheClassSummaryByClass) {
    start().menu("TURMA (Resumo das aulas)");
    // EV stands in brackets because it shares lesson 2's period with EF and would otherwise be
    // counted twice for the class.
    EXPECT_EQ(printed(), R"page(
                       RESUMO DAS AULAS 02
5A
       Temp.               No.         Aula
       Lect.   Disc. Prof. al.  Valor   No.  Texto
        2.00   MAT   ANA    21   3.00
        1.00   EF    RUI    21   1.00     2
       (1.00)  EV    ANA    21  (1.00)   (2)
5B
       Temp.               No.         Aula
       Lect.   Disc. Prof. al.  Valor   No.  Texto
        1.00   EF    RUI         1.00     2
       (1.00)  EV    ANA        (1.00)   (2)
        3.00   POR   RUI         3.00
)page");
    std::string first_fields;
    const records::RecordTable formats = stored_formats();
    // Collects the letter of the first grouping from each of the nine formats: the second groups
    // by class (K), the other eight by teacher (L).
    for (const int head : formats.heads(ElementKind::department))
        first_fields +=
            formats.entity_record(head, summary_field::first_code).character(summary_field::kind);
    EXPECT_EQ(first_fields, "LKLLLLLLL");
}

TEST_F(LessonSummary, TheFormatsFileDoesNotGetTheAccessKey) {
    start().press(Key::f4).type("CHAVE\nCHAVE\n");
    // Makes sure first that the key did reach the school's data; without it the blank field in the
    // formats file would prove nothing.
    ASSERT_FALSE(saved()[file_access::position].is_blank(file_access::key_digits));
    // Opening the formats makes the program write its own ones to DRUCK.VZO, whose header has the
    // same place for a key.
    user.menu(3201);
    EXPECT_TRUE(stored_formats()[file_access::position].is_blank(file_access::key_digits));
    EXPECT_THAT(user.files().content("DRUCK.VZO"), Shows("M1L  #1   #999"));
}

}  // namespace
}  // namespace kadro::allocation
