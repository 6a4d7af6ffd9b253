// One page of each type of print, against the files in pages/.

#include "timetable_screens/printing/print_fixture.h"

#include <fstream>
#include <sstream>

namespace kadro::timetable_screens {
namespace {

class ReferencePage : public PrintFixture {
protected:
    /// A page that differs is left in the working folder, to be compared or to replace the old one.
    static void page_expect(const std::string& name, const std::string& printed) {
        // A reference page that cannot be opened puts nothing into the stream, so expected stays
        // empty. The first run of a new print therefore fails and leaves its page behind as a
        // candidate.
        std::ostringstream expected;
        expected << std::ifstream(REFERENCE_PAGES_FOLDER "/" + name + ".txt").rdbuf();
        // EXPECT_TRUE on the comparison reports the printed page as it stands, with its line
        // breaks, where EXPECT_EQ would show both strings escaped. It also lets the function go on
        // to the write below, which an ASSERT would skip.
        EXPECT_TRUE(printed == expected.str()) << printed;
        if (printed != expected.str())
            std::ofstream(name + ".txt") << printed;
    }
};

TEST_F(ReferencePage, PeriodsAsRowsWithADoublePeriodShadingAndStarredLessons) {
    page_expect("type_01", print({"F00101K0021", "F1Turmas", "F2100201-01|0", "F31013030103",
                                  "F40800311", "P1F15101", "P1U23108", "P1L15201", "P1R13208",
                                  "PDF1 301  10", "PDL15401"}));
}

TEST_F(ReferencePage, DaysAsRowsWithHeadingFieldsSupervisionsAndNumberedNotes) {
    school.room("GIN").record("H0PATIO").record("PN202RUI");
    page_expect("type_10", print({"F00210L003", "F1Professores", "F2120101-01|1", "F31013030103",
                                  "F40800212001", "H1002C  Prof.:", "H1009L  18", "P1K 510100  99",
                                  "P1F13107", "P1)12111", "PDK15101", "PDF1 107  10"}));
}

TEST_F(ReferencePage, WeeksAsColumns) {
    school.week_types(2).lesson_group("B", " X");
    school.lesson(4, 1, {"5A", "ANA", "GEO"}).in_group("B").placed(2, 1);
    start(plain_format("F00311K002", {"F2050103-01|01", "F31012030103", "P1F15101"}));
    // F6 opens the choice of weeks, and the two typed dates bound the weeks that become columns.
    // Day and month are each padded with a blank to two places.
    user.press(Key::f6).type(" 7. 9.\n16. 9.\n");
    page_expect("type_11", to_file_leaving_out("QA 2-3"));
}

TEST_F(ReferencePage, ElementsAsRowsWithFullNames) {
    page_expect("type_20", print(plain_format("F00420L002", {"F2040201-01|01", "F408002011",
                                                             "P1K14101", "P1F14201"})));
}

TEST_F(ReferencePage, ElementsAsColumnsInChunksWithoutEmptyRows) {
    page_expect("type_30",
                print(plain_format("F00530L002", {"F2300101-01|00", "F4080030110001", "P1K15101",
                                                  "P1F1 107  18", "P1R15126"})));
}

TEST_F(ReferencePage, Occupancy) {
    page_expect("type_91", print(plain_format("F00691R050", {"F2050105-01|0"})));
}

TEST_F(ReferencePage, FreePeriods) {
    start(plain_format("F00792L050", {"F31022030103"})).press(Key::f8);
    // The string names the days and periods that the page leaves out, with a semicolon between
    // days: period 1 of SG, then periods 2 to 3 of QA.
    page_expect("type_92", to_file_leaving_out("SG 1; QA 2-3"));
}

TEST_F(ReferencePage, ExportLines) {
    page_expect("type_93", print(plain_format("F00893R001")));
}

TEST_F(ReferencePage, SubjectTimetable) {
    page_expect("type_94", print(plain_format("F00994K002")));
}

TEST_F(ReferencePage, Summary) {
    // Both summaries start from the same school and the same format. The menu command alone
    // decides which is printed, 3902 for this one and 3903 for the compressed one.
    start(plain_format("F00101K002")).menu(3902);
    page_expect("summary", to_file());
}

TEST_F(ReferencePage, CompressedSummary) {
    start(plain_format("F00101K002")).menu(3903);
    page_expect("summary_compressed", to_file());
}

}  // namespace
}  // namespace kadro::timetable_screens
