/*
 * Drives the program through its menus as a user would and compares what it prints with expected
 * pages. One fixture stores a timetable format, opens the format list, presses F8, accepts the
 * whole range and reads the output; the other runs list commands from the menu. School data and
 * formats are set up before start(), which loads them. The expected pages rest on the small school
 * of the base fixture: lesson 1 is ANA's MAT with 5A, lesson 2 couples RUI's EF and ANA's EV for
 * 5A and 5B, and lesson 3 is RUI's POR with 5B.
 */
#include "framework/files/access_key.h"
#include "print_test.h"

namespace kadro::allocation {
namespace {

class TimetablePrint : public PrintTest {
protected:
    // Suits formats that go straight from the range to printing. Where a notice or question comes
    // up in between, printed() would be called too early, so those tests store the format and
    // press the keys themselves.
    ScreenText timetables(const std::vector<std::string>& format) {
        timetable_format_put(format);
        start().menu(3001).press(Key::f8);
        whole_range();
        return printed();
    }
};

// A period takes two text lines, its start and its end time, so a cell has room for the subject
// above and the teacher and room below. Lesson 2 has more teachers and classes than fit there:
// 5A's cell shows EF with RUI and 5B's shows EV with Ana Sá, both carry the mark 1), and the
// legend under each table spells out the whole coupling. Cells without a lesson are shaded.
TEST_F(TimetablePrint, PeriodsByDaysWithNamesAndLegend) {
    EXPECT_EQ(timetables({"F00101K0021", "F1Turmas", "F21002      00", "F31012030103", "F4     11",
                          "P1F13101", "P1)12109", "P1L16201", "P1R13208"}),
              R"page(
 5A
╔═══════════════════════════╗
║     │SG        │TE        ║
├─────┼──────────┼──────────┤
║08:00│MAT       │░░░░░░░░░░║
║08:45│Ana Sá S1 │░░░░░░░░░░║
├─────┼──────────┼──────────┤
║08:50│EF      1)│MAT       ║
║09:35│RUI    GIN│Ana Sá S1 ║
├─────┼──────────┼──────────┤
║10:00│░░░░░░░░░░│░░░░░░░░░░║
║10:45│░░░░░░░░░░│░░░░░░░░░░║
╚═══════════════════════════╝
1)  2:    5A,5B         RUI/EF/GIN        ANA/EV/S1
 5B
╔═══════════════════════════╗
║     │SG        │TE        ║
├─────┼──────────┼──────────┤
║08:00│░░░░░░░░░░│POR       ║
║08:45│░░░░░░░░░░│RUI       ║
├─────┼──────────┼──────────┤
║08:50│EV      1)│░░░░░░░░░░║
║09:35│Ana Sá S1 │░░░░░░░░░░║
├─────┼──────────┼──────────┤
║10:00│░░░░░░░░░░│░░░░░░░░░░║
║10:45│░░░░░░░░░░│░░░░░░░░░░║
╚═══════════════════════════╝
1)  2:    5A,5B         RUI/EF/GIN        ANA/EV/S1
)page");
}

// The number after the class is the lesson's, so 5B 2 is lesson 2. PN102ANA gives ANA the break
// before Monday's period 2, and the zone's name therefore replaces the rule above that cell, on
// her table and not on RUI's. The <page> line stands for the page break between two teachers.
TEST_F(TimetablePrint, DaysByPeriodsInPlainCharactersWithSupervisions) {
    school.zone("PATIO").record("PN102ANA");
    EXPECT_EQ(timetables({"F00110L001", "F1Profs", "F20701      01", "F31012030103", "F4     00  1",
                          "P1K12101", "P1U14104"}),
              R"page(
 ANA     Ana Sá
+--------------------------+
I  I 1     I 2     I 3     I
+--+-------+<PATIO>+-------+
ISGI5A 1   I5B 2   I       I
+--+-------+-------+-------+
ITEI       I5A 1   I       I
+--------------------------+
<page>
 RUI
+--------------------------+
I  I 1     I 2     I 3     I
+--+-------+-------+-------+
ISGI       I5A 2   I       I
+--+-------+-------+-------+
ITEI5B 3   I       I       I
+--------------------------+
)page");
}

// The days lie side by side here, each with its own columns: Monday has three periods and Tuesday
// two. A double line opens each day, and the day's name stands over its first column.
TEST_F(TimetablePrint, ElementsByWeekMarksTheDays) {
    EXPECT_EQ(timetables({"F00120R099", "F1Salas", "F20701      01", "F31012020103", "F4     02",
                          "P1L15101"}),
              R"page(
╔═════════════════════════════════════════════╗
║     ║Segunda│       │       ║Terça  │       ║
║     ║ 1     │ 2     │ 3     ║ 1     │ 2     ║
├─────║───────┼───────┼───────║───────┼───────┤
║S1   ║ANA    │ANA    │       ║       │ANA    ║
├─────║───────┼───────┼───────║───────┼───────┤
║GIN  ║       │RUI    │       ║       │       ║
╚═════════════════════════════════════════════╝
)page");
}

// Period 1 gets no row although the format's range includes it. Periods 2 and 3 are listed on both
// days, even SG- 3 and TE- 2, for which neither zone has a break requested.
TEST_F(TimetablePrint, WeekByZonesHasOnlyThePeriodsAfterBreaks) {
    school.zone("PATIO").request(1, 1, 2).record("PN102ANA");
    school.zone("ATRIO").request(1, 2, 3).record("PN203RUI");
    EXPECT_EQ(timetables({"F00130H099", "F1Zonas", "F20501      01", "F31012030103", "F4     01",
                          "P1L15101"}),
              R"page(
╔═════════════════╗
║     │PATIO│ATRIO║
├─────┼─────┼─────┤
║SG- 2│ANA  │     ║
├─────┼─────┼─────┤
║SG- 3│     │     ║
├─────┼─────┼─────┤
║TE- 2│     │     ║
├─────┼─────┼─────┤
║TE- 3│     │RUI  ║
╚═════════════════╝
)page");
}

TEST_F(TimetablePrint, AFormatThatLeavesOutPeriodsWithLessonsSaysWhichBeforeItPrints) {
    // Monday only, and its periods 2 and 3: Tuesday's lessons and 5A's first are left out.
    timetable_format_put({"F00101K002", "F1Segunda", "F20501", "F31021030203", "F4", "P1F15101"});
    start().menu(3001).press(Key::f8);
    whole_range();
    // Monday's period 1 holds 5A's MAT; on Tuesday 5B has POR in period 1 and 5A has MAT in period
    // 2. The notice joins the periods of both classes into TE 1-2.
    EXPECT_THAT(user.screen(), AllOf(Shows("O formato 01 deixa de fora"), Shows("SG 1; TE 1-2")));
    // Answering no must stop before the question for the printer and write no output file. The
    // list of formats stays open, which is why F8 alone starts the second attempt.
    user.no();
    EXPECT_THAT(user.screen(), DoesNotShow("Onde quer imprimir"));
    EXPECT_FALSE(user.files().has("P1.TXT"));

    user.press(Key::f8);
    whole_range();
    EXPECT_THAT(user.yes().screen(), Shows("Onde quer imprimir"));
    EXPECT_THAT(printed(),
                AllOf(Shows("║     │SG   ║\n├─────┼─────┤\n║08:50│EF   ║"), DoesNotShow("TE")));
}

TEST_F(TimetablePrint, TheRangeOfAFormatCountsPeriodsAsTheSchoolNumbersThem) {
    // Periods 0 to 2: the whole day of a school whose first period is 0.
    school.header("B3", week_settings::first_period_number, "0");
    // The lessons that stand under 1 and 2 with the usual numbering now stand under 0 and 1:
    // placements keep their position in the day, and just the numbers in the heading and in the
    // format's range follow the school.
    const ScreenText text = timetables(
        {"F00110L001", "F1Profs", "F20701      01", "F31002020002", "F4     00", "P1K12101"});
    EXPECT_THAT(text, Shows("I  I 0     I 1     I 2     I"));
    EXPECT_THAT(text, Shows("ISGI5A     I5B     I       I"));
}

TEST_F(TimetablePrint, WildNumbersAreClippedAndWideTablesGoOnBelow) {
    const ScreenText text = timetables({"F00110K099", "F1Largo", "F23099      01", "F30009990099",
                                        "F4     00", "P1F15101", "P1L11199999999"});
    // The empty heading cell of the day column comes again in front of period 23. The table is
    // thus continued in a further part with its day column repeated, not cut off at the edge of
    // the page.
    EXPECT_THAT(text, Shows("I  I23                            I24 "));
    EXPECT_THAT(text, Shows("ISGIMAT                           IEF "));
}

TEST_F(TimetablePrint, TheWeekSummaryIsLeftToKadro) {
    timetable_format_put({"F00111K002", "F1Semana", "F20501", "F31012030103", "F4"});
    start().menu(3001).press(Key::f8);
    // The notice answers F8 itself, before a range is asked for, so whole_range() has no place
    // here.
    EXPECT_THAT(user.screen(), Shows("O formato é apenas tratado pelo Kadro"));
}

class Lists : public PrintTest {
protected:
    // One lesson of a single period and the cell it is placed in; class and teacher are fixed by
    // collisions().
    struct Placed {
        int lesson;
        const char* subject;
        int day;
        int period;
    };

    /// The collision list of two lessons of 5A and RUI.
    ScreenText collisions(Placed first, Placed second) {
        // The lessons enter the file in the order of the arguments, not by day or period.
        // CollisionsFollowTheLessonsInFileOrder depends on this when it passes the Tuesday lesson
        // first.
        for (const Placed& one : {first, second})
            school.lesson(one.lesson, 1, {"5A", "RUI", one.subject}).placed(one.day, one.period);
        start().menu("Colisões");
        return printed();
    }
};

TEST_F(Lists, Diagnoses) {
    // The & set with the placement comes back in the collision list in front of the abbreviation.
    // The rooms given to lessons 4 and 5 keep both out of the list of lessons without a room.
    school.lesson(4, 1, {"5A", "ANA", "MAT", "S2"}).placed(1, 1, '&');
    // With just one end of its dates set, a lesson gets the other from the school year: lesson 4
    // runs from 07.09. to 18.12. and lesson 5 from 04.01. to 25.06.
    school.with("U4", lesson_dates::valid_until, "1218");
    school.lesson(5, 1, {"5A", "ANA", "MAT", "S3"}).placed(1, 1);
    school.with("U4", lesson_dates::valid_from, "0104");
    school.lesson(6, 4, {"5A", "ANA", "MAT"}).options("I").placed(1, 1);
    start().menu("Aulas não colocadas");
    EXPECT_EQ(printed(), R"page(
AULAS NÃO COLOCADAS
  Aula    TL   Por colocar
  3        3       2
)page");
    user.menu("Aulas sem sala");
    EXPECT_EQ(printed(), R"page(
AULAS SEM SALA
  Aula   Sala    Tempo
  3              TE- 1
)page");
    user.menu("Colisões");
    EXPECT_EQ(printed(), R"page(
COLISÕES
    Abrev.  Aula    Aula     Tempo     Datas
T & 5A      1       4        SG- 1     07.09.-18.12.
T   5A      1       5        SG- 1     04.01.-25.06.
P & ANA     1       4        SG- 1     07.09.-18.12.
P   ANA     1       5        SG- 1     04.01.-25.06.
)page");
}

// Three lessons of 5A meet in Monday's period 1. Lesson 1 comes first and holds the cell, so the
// class gets the pairs 1-4 and 1-5 but not 4-5. RUI does not teach lesson 1, so for him lesson 4
// holds the cell and the pair is 4-5.
TEST_F(Lists, ACollisionPairsTheLessonInTheCellWithEachOther) {
    EXPECT_EQ(collisions({4, "MAT", 1, 1}, {5, "POR", 1, 1}), R"page(
COLISÕES
    Abrev.  Aula    Aula     Tempo     Datas
T   5A      1       4        SG- 1
T   5A      1       5        SG- 1
P   RUI     4       5        SG- 1
)page");
}

// Lesson 4 on Tuesday is reported before lesson 5 on Monday, because the list goes through the
// lessons and not through the week. RUI appears once, since lesson 2 is his and lesson 1 is ANA's.
TEST_F(Lists, CollisionsFollowTheLessonsInFileOrder) {
    EXPECT_EQ(collisions({4, "POR", 2, 2}, {5, "MAT", 1, 2}), R"page(
COLISÕES
    Abrev.  Aula    Aula     Tempo     Datas
T   5A      1       4        TE- 2
T   5A      2       5        SG- 2
P   RUI     2       5        SG- 2
)page");
}

TEST_F(Lists, SupervisionsInOrderOfTimeUpToTheLastPeriod) {
    // An entry is the day, two digits of period and the teacher padded to five places: 224ANA is
    // Tuesday before period 24. The entries are out of order within and across the zones, so the
    // list has to sort them by day and period. Four fit on a line and the rest go on below without
    // the name.
    school.zone("PATIO").record("PN224ANA  102ANA  201ANA");
    school.zone("ATRIO").record("PN103ANA  202ANA  101ANA");
    start().menu("Menu de impressão > Vigilâncias  (Lista)");
    whole_range();
    EXPECT_EQ(printed(), R"page(
Vigilâncias  (Lista)
Professor           Intervalo antes do tempo / Zona
Ana Sá              SG- 1/ATRIO  SG- 2/PATIO  SG- 3/ATRIO  TE- 1/PATIO
                    TE- 2/ATRIO  TE-24/PATIO
)page");
}

TEST_F(Lists, ComparisonReachesTheLastLessonOfBothFiles) {
    SchoolBuilder earlier;
    // Lesson 1 differs from the current one in its room alone, and the comparison passes over
    // that. Lesson 2 lacks its second line in the earlier file, lesson 9 exists just there and
    // lesson 3 just in the current data; dashes fill the side that has nothing.
    earlier.lesson(1, 2, {"5A", "ANA", "MAT", "OUTRA"});
    earlier.lesson(2, 1, {"5A", "EVA", "EF"});
    earlier.lesson(9, 4, {"5B", "RUI", "HIS"});
    user.files().put("ANTES.ZOK", earlier.file_bytes());
    start().menu("Comparação das aulas").choose_file("ANTES.ZOK");
    EXPECT_EQ(printed(), R"page(
      Comparação da repartição da distribuição de serviço
Aula  A  N  T  E  S                        A C T U A L M E N T E
No.   TL    Turma Prof.  Disciplina        TL    Turma  Prof.  Disciplina
2      1    5A    EVA    EF                 1    5A     RUI    EF
      ------------------------              1    5B     ANA    EV
9      4    5B    RUI    HIS               -------------------------
3     ------------------------              3    5B     RUI    POR
)page");
    // ZODAT.ZOK is the school's own data file, so this compares the data with themselves.
    user.menu("Comparação das aulas").choose_file("ZODAT.ZOK");
    EXPECT_THAT(printed(), Shows("Disciplina\nNão foram encontradas diferenças.\n"));
}

TEST_F(Lists, ComparisonWithAProtectedFileNeedsItsKey) {
    SchoolBuilder earlier;
    earlier.header("B8", file_access::key_digits, access_key_encode("Lua7"));
    earlier.lesson(9, 4, {"5B", "RUI", "HIS"});
    user.files().put("ANTES.ZOK", earlier.file_bytes());
    start().menu("Comparação das aulas").choose_file("ANTES.ZOK");
    EXPECT_THAT(user.screen(), Shows("Introduza a chave de acesso"));
    EXPECT_THAT(user.type("sol\n").screen(), Shows("Chave de acesso incorrecta"));
    // Case counts: the spelling in small letters is refused, while the one in capitals further
    // down is accepted. After this second refusal the command ends without asking where to print.
    EXPECT_THAT(user.ok().type("lua7\n").screen(), Shows("Chave de acesso incorrecta"));
    EXPECT_THAT(user.ok().screen(), DoesNotShow("Onde quer imprimir"));

    user.menu("Comparação das aulas").choose_file("ANTES.ZOK").type("LUA7\n");
    EXPECT_THAT(printed(), Shows("9      4    5B    RUI    HIS"));
}

TEST_F(Lists, ArePrintedWithTheLoadsThatTheScreenShows) {
    start();
    // SHIFT+F8 adds the box with the loads, and F8 then prints the list with it. ANA's 4.00 are
    // 3.00 for two periods of MAT and 1.00 for EV; against her 6.00 that leaves -2.00.
    list_open("Professores").press(Key::shift_f8).press(Key::f8);
    whole_range();
    EXPECT_EQ(printed(), R"page(
       T.L.  Factor                      Máx.       Grup  2.Gr.┌───────────────┐
 Abrev reais equiv. No. pessoal   Situa. Vigil Cor  Disc  Disc.│   Real   Dif. │
 ANA   06.00                                                   │   4.00  -2.00 │
 RUI                                                           │   4.00   4.00 │
                                                               └───────────────┘
)page");

    user.press(Key::escape).menu("Aulas");
    user.click("ANA").press(Key::f7).press(Key::f8);
    whole_range();
    // The three figures count different things: 3 periods are taught (2 MAT, 1 EV), 6 are
    // required, and the 3 are worth 4.00 because MAT weighs one and a half.
    EXPECT_THAT(printed(), Shows("  ANA : 3.00 horas, 6.00 Temp.Lect.obrigatórios, 4.00 TL."));
}

TEST_F(Lists, EveryOtherPrintCommandLeadsToItsQuestionAndBack) {
    start().menu(3101).menu("Salas");
    whole_range();
    EXPECT_THAT(printed(), Shows("GIN"));
    user.cancel();
    for (const int command : {3002, 3051, 3053, 3055, 3056, 3058}) {
        // The home screen is read afresh in each round and compared as a whole, so a command that
        // leaves a window or a message behind fails under its own number.
        const ScreenText home = user.screen();
        user.menu(command);
        EXPECT_NE(user.screen(), home) << command;
        user.press(Key::escape);
        EXPECT_EQ(user.screen(), home) << command;
    }
}

}  // namespace
}  // namespace kadro::allocation
