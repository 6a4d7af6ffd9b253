/*
 * Edits print formats and period times through the screens and compares the bytes of DRUCK.KZO
 * afterwards. Each visit reads the file when it opens, or builds defaults if there is none, and
 * writes on leaving. A test therefore puts or removes the file first, opens the editor, types, and
 * looks at the file only after the last Escape.
 */
#include "records/formats/print_format_editor.h"

#include "data_format/print_formats.h"
#include "records/entry/entry_fixture.h"
#include "records/formats/line_width.h"

namespace kadro::records {
namespace {

// Hooks and program must be set before open, because the body hands them to the editor as soon as
// it starts.
class PrintFormatEditor : public EntryFixture {
protected:
    void open(PrintFormatScreen screen = PrintFormatScreen::formats) {
        start({"B3050802      050"},
              [this, screen](Workspace& opened) { print_formats_edit(opened, screen, hooks); });
    }

    // Writes lines as the editor does: filled to a fixed width, ended by CR and LF, with one
    // closing 0x1A byte after the last.
    void file_put(const Lines& lines) {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += padded(line, print_format_columns) + "\r\n";
        user.files().put("DRUCK.KZO", bytes + '\x1A');
    }

    const std::string& file() { return user.files().content("DRUCK.KZO"); }

    PrintFormatHooks hooks;
};

const std::vector<std::string> one_format{"F00110K002 03", "F1Turmas",      "F2110103-03|00",
                                          "F31015060106",  "F4040060",      "H1015K  05",
                                          "P1X35101",      "PDL   01010501"};

TEST_F(PrintFormatEditor, AMissingFileIsCreatedAndSurvivesAnotherVisitUnchanged) {
    open(PrintFormatScreen::period_times);
    user.type("08.30\n09.20").press(Key::down).click(4, 31).type("18.00\n").press(Key::escape);
    const std::string first = file();
    // Each record takes 14 columns and two bytes of line end, 16 in all; 87 records and the
    // closing byte make 1393.
    EXPECT_EQ(first.size(), (24 + 9 * 7) * 16 + 1);
    EXPECT_THAT(first, testing::StartsWith("S108.3009.20 ;\r\nS2 2         ;\r\n"));
    EXPECT_THAT(first, Shows("SD18.00      ;\r\n"));
    EXPECT_THAT(first, Shows("F00101K002   ;\r\nF1DRU 1      ;\r\nF2050103-03|00\r\n"));
    EXPECT_THAT(first, testing::EndsWith("P1F15101     ;\r\n\x1A"));

    open(PrintFormatScreen::period_times);
    // Leaving without typing must give back the same bytes, so reading and writing have to mirror
    // each other.
    user.press(Key::escape);
    EXPECT_EQ(file(), first);

    // What is typed before Escape is kept.
    open(PrintFormatScreen::period_times);
    user.type("07.00").press(Key::escape);
    // Only the start of the first period changes; its end, 09.20, comes from the earlier visit.
    EXPECT_THAT(file(), testing::StartsWith("S107.0009.20 ;\r\n"));
}

TEST_F(PrintFormatEditor, TheDefaultFormatsPrintTheSchoolsWholeWeek) {
    // Six days of seven periods, numbered from 0; then the usual week where none is entered.
    const std::pair<std::string, std::string> cases[] = {
        {"B3060702                   0", "F31006060006 ;\r\nF4046060"},
        {"B3060702", "F31016070107 ;\r\nF4046060"},
        {"B3", "F31015060106 ;\r\nF4040060"},
    };
    for (const auto& [week, range] : cases) {
        // The defaults are built only when no file exists, so the one from the previous week has
        // to go.
        user.files().remove("DRUCK.KZO");
        start({week}, [](Workspace& opened) {
            print_formats_edit(opened, PrintFormatScreen::period_times, {});
        });
        user.press(Key::escape);
        // The F3 record ends in the first and last period: seven periods counted from 0 give 0006,
        // counted from 1 they give 0107.
        EXPECT_THAT(file(), Shows("F1DRU 9      ;\r\nF2050103-03|00\r\n" + range)) << week;
    }
}

TEST_F(PrintFormatEditor, AnUnreadableFileIsNotReplacedByTheDefaults) {
    const std::string foreign(200, 'x');
    user.files().put("DRUCK.KZO", foreign);
    open();
    // The number of messages is left open; each is confirmed until the editor gives up.
    while (!body_ended)
        user.ok();
    EXPECT_EQ(file(), foreign);
}

TEST_F(PrintFormatEditor, ChecksTheTypeAndKeepsTheLineLengthUpToDate) {
    file_put(one_format);
    open();
    EXPECT_THAT(user.type("\n\n12\n").screen(), Shows("Formato inválido"));
    user.type("10\nP\n\n5\n");
    EXPECT_THAT(user.screen(), DoesNotShow("Excedido"));
    EXPECT_THAT(user.type("9\n").screen(), Shows("Designação de dia incorrecta"));
    EXPECT_THAT(user.type("\n\n\n\n8\n").screen(), Shows("Excedido o comprimento"));
    user.press(Key::escape);
    // The messages about the day and the length do not hold the user back: the 9 is stored as F39.
    EXPECT_THAT(file(), AllOf(Shows("F00110L"), Shows("F39"), Shows("F4 55")));
}

TEST_F(PrintFormatEditor, TheCellEditorReplacesOnlyTheFieldsThatWereEdited) {
    file_put(one_format);
    open();
    user.press(Key::f7).press(Key::f7);
    EXPECT_THAT(user.screen(), AllOf(Shows("TL duplos (F7"), Shows("P1PPP")));
    user.type("ddddd aaaa").press(Key::escape, 2);
    // Typed letters differ from stored ones: d is written as F and a as U. Both replace the old
    // PDL record, while P1X, which belongs to the single cell, stays as it was.
    EXPECT_THAT(file(), testing::EndsWith("H1015K  05   ;\r\nP1X35101     ;\r\n"
                                          "PDF   01010501\r\nPDU   07010401\r\n\x1A"));
}

TEST_F(PrintFormatEditor, ALetterTypedPastTheCellsLastColumnIsRefusedAndKeepsTheOneThere) {
    file_put(one_format);
    open();
    user.press(Key::f7).press(Key::end).type("dt");
    EXPECT_THAT(user.screen(), Shows("O campo acaba nesta coluna"));
    user.press(Key::escape, 2);
    // The d fills column 11, the last one, with width 1. The t finds the cursor still there and
    // must not overwrite it.
    EXPECT_THAT(file(), AllOf(Shows("P1F   11010101"), DoesNotShow("P1K")));
}

TEST_F(PrintFormatEditor, TheDetailFormStoresYesAsOneAndLeadsToTheModulesHeadingEditor) {
    int heading_length = 0;
    hooks.heading_edit = [&](RecordTable&, int, int length) { heading_length = length; };
    file_put(one_format);
    open();
    EXPECT_THAT(user.press(Key::f9).type("\n\n\nx\n").screen(), Shows("S(im) ou N(ão)"));
    // The second F9, pressed inside the detail form, calls the heading hook; the two Escapes then
    // leave the form and the list.
    user.type("s\n").press(Key::f9).press(Key::escape, 2);
    EXPECT_EQ(heading_length, 12 * 6 + 7);
    // The yes turns the first digit behind the bar from 0 to 1.
    EXPECT_THAT(file(), Shows("F2110103-03|10"));
}

TEST_F(PrintFormatEditor, TheAllocationModulePrintsTimetablesButNoStatistics) {
    program = Program::allocation;
    std::vector<int> printed;
    hooks.timetables_print = [&](const RecordTable&, int format) { printed.push_back(format); };
    file_put({"F00101K", "F1", "F20501", "F00292K", "F1"});
    open();
    user.press(Key::f8).press(Key::down).press(Key::f8);
    EXPECT_THAT(user.screen(), Shows("apenas tratado pelo Kadro"));
    // The hook ran for the first format, index 0, but not for the second, which only brought up
    // the message.
    EXPECT_EQ(printed, std::vector{0});
}

TEST_F(PrintFormatEditor, ASummaryIsAsWideAsThePeriodsThatExistInItsRange) {
    // The empty body only loads the records; the width check then works on the workspace without a
    // screen.
    start({"B3030400", "C11 4 0 0", "C21 2 0 0", "C31 4 0 0"}, [](Workspace&) {});
    const auto format = records_of({"F00120K", "F202", "F31023020103", "F4       1"});
    EXPECT_EQ(print_format_width_check(*workspace, format).line_length, 3 * (2 + 2 + 2) + 7 + 13);
}

}  // namespace
}  // namespace kadro::records
