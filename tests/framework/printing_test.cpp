/*
 * Prints through a PrintDriver on scripted devices and compares what arrives: text files, raw
 * bytes, drawn pages, PDFs or a preview. A test starts a console with run; its body prints until
 * it needs the user, and the test then answers by keys, menus and clicks. Settings such as the
 * print path and the printer letter are kept in header records, which the fixture holds, so they
 * last from one run to the next. The first character of a text line steers the paper: '1' begins a
 * page, '+' prints over the line before.
 */
#include "framework/print/print_start.h"

#include "framework/print/page_metrics.h"

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/input/stop_button.h"
#include "framework/print/printer_menus.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself the HeaderAccess that the driver gets, so a test can set a header record
// before a run and read afterwards what the driver or a menu stored there.
class Printing : public testing::Test, public HeaderAccess {
protected:
    // The fixed clock makes the page header predictable: it prints as 7. 9.26 and 9.05. The first
    // two characters of both records are not printed; the school's name and the footer begin after
    // them.
    Printing() {
        user.clock().set({2026, 9, 7, 9, 5, 0});
        header[page_header::position] = DataRecord("A8Escola de Belmonte");
        header[page_footer::position] = DataRecord("B6Ano 2026/27");
    }

    DataRecord header_record(int position) const override { return header[position]; }
    void header_record_store(int position, const DataRecord& record) override {
        header[position] = record;
    }

    ScriptedUser& run(std::function<void(PrintDriver&)> body) {
        // body is copied, since the console goes on running it after run has returned. The driver
        // lives inside the console's body and is destroyed when that ends.
        return console_start(user, [this, body](Console& console) {
            PrintDriver printer(console, *this);
            body(printer);
        });
    }

    /// Three short pages with headings, a frame, highlighting and accents.
    static void report_print(PrintDriver& printer) {
        // False means that the user gave up choosing a destination; nothing has been opened then,
        // so there is nothing to close.
        if (!print_start(printer, {.headings = {"Nome", "----"},
                                   .emphasis = EmphasisRequest::highlight_or_colour}))
            return;
        printer.frame_mode_set(FrameMode::single);
        printer.print_text_line(" ────────"_cp);
        // The word goes over the blanks between the two bars, from column 2, and its last argument
        // highlights it. Only this piece comes out bold on the graphic printer.
        printer.print_line_emit(PrintLine().put(1, "│      │"_cp).put(2, "FÍSICA"_cp, 1));
        printer.print_text_line(" ────────"_cp);
        printer.print_text_line("1Dois");
        // The underscores belong on the line of "Dois", so a text file gets "Dois", a bare
        // carriage return and "____" before the line ends.
        printer.print_text_line("+____");
        printer.print_text_line("1Três"_cp);
        // print_end finishes the last page, in a text file with a form feed. lines_print leaves it
        // out, and its file closes with the footer and no form feed.
        printer.print_end();
        printer.print_close();
    }

    static void lines_print(PrintDriver& printer) {
        if (!print_start(printer))
            return;
        for (int line = 1; line <= 200 && !printer.stopped(); ++line)
            printer.print_text_line(" linha " + std::to_string(line) + '.');
        printer.print_close();
    }

    ScriptedUser& destination_type(std::string_view name) {
        // The blanks up to 12 characters cover what a longer name may have left in the field; the
        // line feed enters it.
        return user.type(padded(name, 12) + '\n');
    }
    DataRecord& page_setup() { return header[page_settings::position]; }
    void graphic_printer_choose() { page_setup().set(page_settings::print_path, 'W'); }
    ScriptedPrinters& printers() { return user.platform().printers(); }

    // Declared before user and so destroyed after it, because a body that still waits in the
    // console reaches these records through its driver.
    std::vector<DataRecord> header{header_record_count};
    ScriptedUser user;
};

TEST_F(Printing, WritesPagesToATextFile) {
    EXPECT_THAT(run(report_print).screen(), AllOf(Shows("Onde quer imprimir"), Shows("PRN")));
    destination_type("Plano 1.txt");
    // A whole expected page: the header line with its number, two empty lines, the body, the
    // footer and the form feed.
    const auto page = [](char number, const std::string& body) {
        return "  zoKadro/13.2          Escola de Belmonte           7. 9.26   9.05            "s +
               number + "\r\n\r\n\r\n" + body + "\r\nAno 2026/27\r\n\f";
    };
    // On the first page the frame follows the headings directly, while a line that begins a page
    // with '1' leaves an empty line below them. The file holds code page bytes, hence from_utf8,
    // and closes with the end mark \x1A.
    EXPECT_EQ(user.files().content("Plano 1.txt"),
              from_utf8(page('1', "Nome\r\n----\r\n┌──────┐\r\n│FÍSICA│\r\n└──────┘") +
                        page('2', "Nome\r\n----\r\n\r\nDois\r____") +
                        page('3', "Nome\r\n----\r\n\r\nTrês") + '\x1A'));
}

TEST_F(Printing, BreaksPagesByTheStoredLengthAndClosesWithoutAFormFeed) {
    run(lines_print);
    destination_type("A.TXT");
    const std::string text = user.files().content("A.TXT");
    // The 66 line ends up to the first form feed take in the header and the footer, not only the
    // printed lines.
    EXPECT_EQ(std::ranges::count(text.substr(0, text.find('\f')), '\n'), 66);
    EXPECT_TRUE(text.ends_with("linha 200.\r\nAno 2026/27\r\n\x1A"));

    // With 999 lines to a page the 200 lines never reach its end, so no form feed may appear.
    header[week_settings::position].set_number(week_settings::print_page_length, 999);
    run(lines_print);
    // The first run left A.TXT behind, so the replacement has to be confirmed.
    destination_type("A.TXT").yes();
    EXPECT_THAT(user.files().content("A.TXT"), DoesNotShow("\f"));
}

TEST_F(Printing, WidensNarrowLinesAndNumbersTheCallersOwnFirstHeadingLine) {
    run([](PrintDriver& printer) {
        printer.destination_open("Z.TXT");
        // A width of 60 is raised to 80, so the 70 letters below stay whole and the page number
        // takes columns 77 to 79.
        printer.line_width_set(60);
        printer.heading_set(1, {" Lista"});
        printer.print_text_line(" " + std::string(70, 'x'));
        printer.line_width_set(120);
        // The new width and heading put what follows on another page, whose number is 1 again.
        printer.heading_set(1, {" Lista"});
        printer.print_text_line(" y");
        printer.print_end();
    });
    // Not cut at 60 columns; the page number after column 76, then after column 96.
    EXPECT_EQ(user.files().content("Z.TXT"), padded("Lista", 76) + "  1\r\n\r\n" +
                                                 std::string(70, 'x') + "\r\n\f" +
                                                 padded("Lista", 96) + "  1\r\n\r\ny\r\n\f\x1A");
}

TEST_F(Printing, APageNumberThatAHeaderPlacedIsNeverCutOffByANarrowerWidth) {
    // After a header of 90 columns: lines of 90 keep its column; lines of 60 would cut the number
    // off, so it goes where a header of 80 columns has it, and the lines are that wide.
    for (const auto& [width, expected] :
         {std::pair{90, padded("Lista", 87) + "  1\r\n\r\n" + std::string(70, 'x')},
          std::pair{60, padded("Lista", 76) + "  1\r\n\r\n" + std::string(70, 'x')}}) {
        user.files().remove("Z.TXT");
        run([width](PrintDriver& printer) {
            printer.destination_open("Z.TXT");
            printer.line_width_set(90);
            // Setting the page frame places the number for 90 columns; clearing it takes the
            // header away but leaves that place. At a width of 90 the number then ends at 87 + 3 =
            // 90, and at 60 it ends at 76 + 3 = 79.
            printer.page_frame_set();
            printer.page_frame_clear();
            printer.line_width_set(width);
            printer.heading_set(1, {" Lista"});
            printer.print_text_line(" " + std::string(70, 'x'));
            printer.print_end();
        });
        EXPECT_EQ(user.files().content("Z.TXT"), expected + "\r\n\f\x1A") << width;
    }
}

TEST_F(Printing, ExportsBareLinesInTheAnsiCodePage) {
    run([](PrintDriver& printer) {
        printer.destination_open("ansi.csv");
        // With pages this long print_end adds no form feed, so the file holds nothing but the
        // lines and the end mark.
        printer.page_length_set(9000);
        // A '+' on the very first line has no line to print over, and no carriage return appears
        // for it. The letter ã becomes the single byte E3.
        printer.print_text_line("+João,"_cp);
        printer.print_text_line(" *C,");
        printer.print_end();
    });
    EXPECT_EQ(user.files().content("ansi.csv"), "Jo\xE3o,\r\n*C,\r\n\x1A");
}

TEST_F(Printing, SendsEachPrinterTypeItsOwnCodesAndATextFileNone) {
    // The body prints "ab" with b highlighted. Where the bytes end in "\r b" the printer strikes b
    // a second time over the first; the other types switch the highlighting on before b and off
    // after it. The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::pair<char, std::string> cases[] = {
        {' ', "\017ab\r b"},
        {'P', "\017ab\r b"},
        {'E', "\033C\0\014\0332\033!\0\017ab\r b"s},
        {'B', "\033@\021\022\017a\033Eb\033F"},
        {'L', "\033E\033&k2S\033&l8Da\033(s3Bb\033(s0B"},
        {'D', "\033E\033&k2S\033&l8Da\033(s3Bb\033(s0B"},
        {'3', "\033E\033(10U\033&k2S\033&l10D\033(10Ua\033(s3Bb\033(s0B"},
        {'C', "\033<\033[120;070 G\033<\033[(B\033[2 K\033[81 C\033[200;100 Ba\033[1mb\033[22m"},
    };
    for (const auto& [letter, bytes] : cases) {
        header[school_totals::position].set(school_totals::printer_letter, letter);
        run([](PrintDriver& printer) {
            // Takes over the printer letter that was stored in the header just before this run.
            printer.settings_load();
            // Only the last destination is closed by an explicit call, so opening the next one has
            // to finish the one before. The same calls are made for all three, and the differences
            // in the results come from the destination alone.
            for (const char* name : {"prn:", "A.TXT", "a.lst"}) {
                printer.destination_open(name);
                printer.printer_status_check();
                printer.control_sequence_send(sequence_name::compressed);
                printer.print_line_emit(
                    PrintLine{.text = " a", .kind = LineKind::changes}.put(2, "b", 1));
            }
            printer.print_close();
        });
        EXPECT_EQ(printers().raw_jobs.back(), bytes + "\r\n\f") << letter;
        EXPECT_EQ(user.files().content("A.TXT"), "ab\r\n\x1A") << letter;
        const std::string listing = user.files().content("a.lst");
        // A .lst file gets the printer's codes too, but need not hold those sent first, so it is
        // compared with the end of the full stream. The plain text "ab" with its line end and end
        // mark is 5 bytes long; more than 7 shows that something of the highlighting or the codes
        // came along.
        EXPECT_TRUE(listing.size() > 7 && (bytes + "\r\n\x1A").ends_with(listing)) << letter;
        // The next letter opens the same names again and must find no files there.
        user.files().remove("A.TXT");
        user.files().remove("a.lst");
    }
}

TEST_F(Printing, SendsColoursAndTheSequencesOfTheConfiguration) {
    // Two entries bear the same name, and the one marked D is sent; the letter case of the name
    // does not matter. The last number of its sequence is split over two lines: the 1 that ends
    // one and the 2 that begins the next make 12, which is the byte \014.
    user.files().put("CONFIG.ZO",
                     "D0 D\nP0Largo 02\nPX1\nP0largoD03\nPX27 'E 1',                  1\nPX2\n");
    run([](PrintDriver& printer) {
        printer.destination_open("LPT1");
        printer.control_sequence_send("LARGO");
        printer.print_line_emit(
            PrintLine{.kind = LineKind::coloured}.put(1, "a", '4').put(2, "b", '2'));
        // A name without an entry does not stop the print. It is reported on the paper itself, in
        // a line that also names the printer type.
        printer.control_sequence_send("NADA");
        printer.print_end();
    });
    EXPECT_THAT(printers().raw_jobs.at(0),
                testing::StartsWith("\033E 1\014   \033*r-4U\033*v06Sa\033*v10Sb\033*v15S"
                                    "\r\nNADA HP DeskJet 550C A configura"));
}

TEST_F(Printing, RefusesSystemFilesAndBadNamesAndAsksAgain) {
    // The file stands in small letters and the name is typed in capitals, so the refusal must not
    // depend on the letter case.
    user.files().put("zodat.zok", "dados");
    run(report_print);
    for (const char* name : {"ZODAT.ZOK", "config.zo", "DRUCK.KZO"}) {
        EXPECT_THAT(destination_type(name).screen(), Shows("Escolha outro nome"));
        user.ok();
    }
    // No obstacle is set for the missing folder, so the message can only offer the general causes.
    EXPECT_THAT(destination_type("nada/A.TXT").screen(),
                AllOf(Shows("não pode ser gravada no ficheiro /escola/nada/A.TXT"),
                      Shows("O disco pode estar cheio, ou o ficheiro ou a pasta protegidos")));
    // After a refusal the destination is asked again; Escape there makes print_start return false,
    // and the body ends.
    user.ok().press(Key::escape);
    EXPECT_TRUE(user.has_ended());
    // The refusal must come before the file is opened, or an empty config.zo would be left in the
    // folder.
    EXPECT_THAT(user.files().list("/escola"), testing::Not(testing::Contains("config.zo")));
    EXPECT_EQ(user.files().content("zodat.zok"), "dados");
}

TEST_F(Printing, AsksBeforeReplacingAFileAndNamesItWhereverItStands) {
    user.files().put("/meu.txt", "meu");
    user.files().put("PLANO.TXT", "antes");
    run(report_print);
    // The working folder is /escola, so ".." leads to the root, and the question shows the
    // resolved path instead of the typed one.
    EXPECT_THAT(destination_type("../meu.txt").screen(),
                AllOf(Shows("Já existe um ficheiro"), Shows("/meu.txt"), DoesNotShow("..")));
    user.no();
    EXPECT_THAT(user.screen(), Shows("Onde quer imprimir"));
    EXPECT_EQ(user.files().content("/meu.txt"), "meu");

    // The name is found whatever its letter case, and the question names it as it stands.
    EXPECT_THAT(destination_type("plano.txt").screen(), Shows("/escola/PLANO.TXT"));
    user.yes();
    EXPECT_THAT(user.files().content("PLANO.TXT"), Shows("Dois"));
}

TEST_F(Printing, AReplacedFileStaysWholeUntilThePrintIsSavedOverIt) {
    user.files().put("PLANO.TXT", "antes");
    std::string while_printing;
    run([this, &while_printing](PrintDriver& printer) {
        // The first print fails at its end, the second succeeds and the third prints no line. They
        // share one body, so that a failed save is followed by another print on the same driver.
        for (int print = 0; print < 3 && print_start(printer, {}); ++print) {
            if (print < 2)
                printer.print_text_line(" Novo");
            // Read after the line is printed but before print_end, while the new text must not yet
            // have touched the file.
            while_printing = user.files().content("PLANO.TXT");
            if (print == 0)
                user.files().fail_from_operation(1);  // the disk is full by the end
            printer.print_end();
            printer.print_close();
            // Lifts the failure again, so that the next print can be saved.
            user.files().fail_operation(0);
        }
    });
    EXPECT_THAT(destination_type("PLANO.TXT").screen(), Shows("Já existe um ficheiro"));
    // The failing operation does not tell its cause; the obstacle supplies it for the message.
    user.files().obstacle_set({SaveObstacle::Kind::disk_full, "/escola"});
    EXPECT_THAT(user.yes().screen(), Shows("O disco está cheio."));
    EXPECT_EQ(while_printing, "antes");
    EXPECT_EQ(user.files().content("PLANO.TXT"), "antes");

    // Once saved, a print is what the file holds; a print of nothing leaves it empty.
    user.files().obstacle_set({});
    user.ok();
    destination_type("PLANO.TXT").yes();
    // The second print saw the old text as well while it ran, although it went on to replace it.
    EXPECT_EQ(while_printing, "antes");
    EXPECT_THAT(user.files().content("PLANO.TXT"), Shows("Novo"));
    destination_type("PLANO.TXT").yes();
    EXPECT_EQ(user.files().content("PLANO.TXT"), "");
}

TEST_F(Printing, ReportsAFullDiskAndPrintsAgainAfterwards) {
    // The second report prints on the same driver after the first has failed, so an error left
    // over from the first would show.
    run([](PrintDriver& printer) {
        report_print(printer);
        report_print(printer);
    });
    // Only the sixth file operation fails, so the second report can write without anything being
    // reset.
    user.files().fail_operation(6);
    user.files().obstacle_set({SaveObstacle::Kind::disk_full, "/escola"});
    EXPECT_THAT(destination_type("A.TXT").screen(),
                AllOf(Shows("A impressão não pode ser gravada no ficheiro /escola/A.TXT"),
                      Shows("O disco está cheio."), DoesNotShow("O disco pode estar")));
    user.files().obstacle_set({});
    // F5 leads to the left margin, and 4 puts four blanks before "Dois". The bare line feed then
    // accepts the name that is still in the field, and yes replaces the file.
    user.ok().press(Key::f5).type("4\n").type("\n").yes();
    EXPECT_THAT(user.files().content("A.TXT"), Shows("\r\n    Dois"));
}

TEST_F(Printing, NamesWhatKeepsAPrintOutOfItsFileBeforeAnythingIsPrinted) {
    const std::pair<SaveObstacle, const char*> cases[] = {
        {{SaveObstacle::Kind::not_a_file, "/escola/A.TXT"},
         "/escola/A.TXT não é um ficheiro normal"},
        {{SaveObstacle::Kind::folder_protected, "/escola"}, "A pasta /escola está protegida"},
        {{SaveObstacle::Kind::other_users_file, "/escola/A.TXT", "rui"}, "é do utilizador rui"},
        {{SaveObstacle::Kind::no_folder, "/escola/disquete"},
         "A pasta /escola/disquete não existe."},
    };
    user.files().put("A.TXT", "");  // a pipe, say, for the first case
    // The endless loop keeps a destination question coming for each of the cases, whether
    // print_start asks again by itself or gives up. The body never ends of its own accord.
    run([](PrintDriver& printer) {
        for (;;)
            report_print(printer);
    });
    for (const auto& [obstacle, named] : cases) {
        user.files().obstacle_set(obstacle);
        // A.TXT exists, and yet the obstacle is named without the question about replacing it,
        // because an answer could not help.
        EXPECT_THAT(destination_type("A.TXT").screen(),
                    AllOf(Shows("A impressão não pode ser gravada no ficheiro /escola/A.TXT"),
                          Shows(named), DoesNotShow("Já existe")))
            << named;
        user.ok();
    }
    EXPECT_EQ(user.files().content("A.TXT"), "");
}

TEST_F(Printing, APdfThatCannotBeWrittenIsNamedWithItsCause) {
    graphic_printer_choose();
    printers().prints_pdf = true;
    // The names are handed out in turn, one for each time the PDF's name is asked: the first is
    // refused, the second is written and the third meets the full disk.
    printers().pdf_names = {"/escola/fechada/Horario.pdf", "novo.pdf", "cheio.pdf"};
    // Kept outside the body, so that the test can read how far the print has come while the body
    // waits at a message.
    int lines_sent = 0;
    run([&lines_sent](PrintDriver& printer) {
        for (;;) {
            if (!print_start(printer))
                return;
            for (lines_sent = 0; lines_sent < 200 && !printer.stopped(); ++lines_sent)
                printer.print_text_line(" linha " + std::to_string(lines_sent + 1) + '.');
            printer.print_close();
        }
    });
    // Before any line is drawn: then the name is asked again.
    user.files().obstacle_set({SaveObstacle::Kind::folder_protected, "/escola/fechada"});
    EXPECT_THAT(user.menu("Iniciar impress.").screen(),
                AllOf(Shows("não pode ser gravada no ficheiro /escola/fechada/Horario.pdf"),
                      Shows("A pasta /escola/fechada está protegida contra escrita.")));
    EXPECT_LE(lines_sent, 1) << "a line waits for the next to be joined with its frames";
    // The obstacle must go before ok, since the next name is tried at once, without another visit
    // to the menu.
    user.files().obstacle_set({});
    user.ok();
    EXPECT_THAT(user.files().content("novo.pdf"), Shows("linha 200."));

    // A full disk shows only once the document is made, and is named, not the printer.
    user.files().fail_from_operation(1);
    user.files().obstacle_set({SaveObstacle::Kind::disk_full, "/escola"});
    EXPECT_THAT(user.menu("Iniciar impress.").screen(),
                AllOf(Shows("não pode ser gravada no ficheiro /escola/cheio.pdf"),
                      Shows("O disco está cheio."), DoesNotShow("impressora")));
    // The full disk does not stop the lines, which are all sent before the document is made.
    EXPECT_EQ(lines_sent, 200);
}

TEST_F(Printing, WaitsForAPrinterThatIsNotReady) {
    // The line feed accepts the PRN that stands in the field. With no queue the driver asks for
    // the printer to be switched on, and ok tries again.
    printers().has_queue = false;
    EXPECT_THAT(run(report_print).type("\n").screen(), Shows("Ligue a impressora"));
    printers().has_queue = true;
    user.ok();
    EXPECT_THAT(printers().raw_jobs, ElementsAre(Shows("Dois")));

    printers().has_queue = false;
    // Cancelling the same message gives up the print, and the body ends.
    EXPECT_TRUE(run(report_print).type("\n").cancel().has_ended());
}

TEST_F(Printing, StopsAtTheButton) {
    run(lines_print);
    user.clock().tick_set(std::chrono::milliseconds(100));
    // The halt is arranged before the line feed starts the print. It holds the body at its second
    // poll, part of the way through the lines, where the button can be pushed.
    user.halt_at_poll(2).type("\n").push_button("Interromper a impressão.");
    EXPECT_THAT(user.screen(), Shows("A impressão foi interrompida"));
    EXPECT_TRUE(user.ok().has_ended());
    // What was printed before the interruption is dropped and does not reach the printer as a
    // shorter job.
    EXPECT_THAT(printers().raw_jobs, IsEmpty());
}

TEST_F(Printing, PagesTheCharacterPreviewUntilEscape) {
    run(report_print);
    // The name "con" sends the print to the screen instead of a file.
    EXPECT_THAT(destination_type("con").screen(),
                AllOf(Shows("│FÍSICA│"), Shows("Digite ENTER"), Shows("  1│")));
    // Inside the window's frame, on a line of its own below the page.
    const int prompt_row = user.position_of("Digite ENTER").row;
    EXPECT_THAT(user.row(prompt_row), testing::MatchesRegex("│ *Digite ENTER *│"));
    EXPECT_THAT(user.row(prompt_row + 1), testing::StartsWith("└───"));
    EXPECT_THAT(user.type("\n").screen(), AllOf(Shows("  2│"), DoesNotShow("FÍSICA")));
    // Escape on the second page ends the preview and the report, without the third page being
    // shown.
    EXPECT_TRUE(user.press(Key::escape).has_ended());
}

TEST_F(Printing, TheStopButtonOfTheWorkGivesWayWhileAPreviewPageWaits) {
    // The button stands over the last lines of the page, and comes back for the work that goes on.
    run([](PrintDriver& printer) {
        // The button lives until the body ends, so it spans the whole report and the wait after
        // it.
        const StopButton stop(printer.console(), 1204);
        report_print(printer);
        // Keeps the body waiting after the report, so that the test can see the button once more
        // before it is destroyed.
        printer.console().key_wait();
    });
    destination_type("con");
    int pages = 0;
    // The limit of 5 ends the loop even if the prompt never goes away; the report has three pages.
    for (; pages < 5 && user.screen().find("Digite ENTER") != std::string::npos; ++pages) {
        EXPECT_THAT(user.screen(), DoesNotShow("[Apagar esta linha")) << "page " << pages + 1;
        user.type("\n");
    }
    EXPECT_EQ(pages, 3);
    EXPECT_THAT(user.screen(), Shows("[Apagar esta linha"));
}

TEST_F(Printing, TheStopButtonOfTheWorkGivesWayToThePagesMeasures) {
    graphic_printer_choose();
    run([](PrintDriver& printer) {
        const StopButton stop(printer.console(), 1204);
        report_print(printer);
        printer.console().key_wait();
    });
    // The page's measures are on the screen before the print starts, and the button is hidden only
    // as long as they are.
    EXPECT_THAT(user.screen(), AllOf(Shows("210 x 297"), DoesNotShow("[Apagar esta linha")));
    EXPECT_THAT(user.menu("Iniciar impress.").screen(), Shows("[Apagar esta linha"));
}

TEST_F(Printing, DrawsFramesAsJoinedLinesOnTheGraphicPrinter) {
    graphic_printer_choose();
    EXPECT_THAT(run(report_print).screen(), Shows("210 x 297"));
    user.menu("Iniciar impress.");
    ASSERT_EQ(printers().pages.size(), 3U);
    // The bars of the frame must not appear as characters, since they are drawn as lines. The word
    // and the footer then follow each other directly.
    EXPECT_THAT(printers().page_text(1), AllOf(Shows("FÍSICA\nAno 2026/27"), DoesNotShow("│")));
    EXPECT_THAT(printers().page_text(3), AllOf(Shows(" 3\nNome"), Shows("Três")));

    // Counts how many lines end at each point. A closed frame of four lines has 4 * 2 = 8 ends,
    // which meet in pairs at four corners; a gap or a line in pieces would give other points or
    // counts.
    std::map<std::pair<int, int>, int> ends;
    for (const Shape& shape : printers().pages[0].shapes) {
        if (const auto* line = std::get_if<LineShape>(&shape))
            for (const Point end : {line->from, line->to})
                ++ends[{end.x, end.y}];
        if (const auto* text = std::get_if<TextShape>(&shape)) {
            EXPECT_EQ(text->font.weight == 700, text->text == "FÍSICA") << text->text;
        }
    }
    EXPECT_THAT(ends, AllOf(testing::SizeIs(4), testing::Each(testing::Pair(testing::_, 2))));
    // The print also stores the height of the font in the page settings.
    EXPECT_EQ(page_setup().number(page_settings::font_height), 33);
}

TEST_F(Printing, ReportsAFailedOrCancelledJobAndPrintsAgainAfterwards) {
    graphic_printer_choose();
    run([](PrintDriver& printer) {
        for (;;)
            lines_print(printer);
    });
    // One job fails and the next is cancelled after its first page. Both flags act on a single
    // job, so the third goes through.
    printers().next_job_fails = true;
    EXPECT_THAT(user.menu("Iniciar impress.").screen(), Shows("A impressão falhou"));
    printers().next_job_cancelled_after = 1;
    EXPECT_THAT(user.ok().menu("Iniciar impress.").screen(), Shows("foi interrompida"));
    // Neither the failed nor the cancelled job leaves a page behind, so the three pages counted
    // below belong to the last job alone.
    EXPECT_THAT(printers().pages, IsEmpty());
    user.ok().menu("Iniciar impress.");
    ASSERT_EQ(printers().pages.size(), 3U);
    EXPECT_THAT(printers().page_text(1), Shows("Ano 2026/27"));
    EXPECT_THAT(printers().page_text(3), Shows("linha 200.\nAno 2026/27"));
}

TEST_F(Printing, WritesAPdfAsAWholeFileAndAsksBeforeReplacingOne) {
    graphic_printer_choose();
    printers().prints_pdf = true;
    // Names are used up in turn: no to the first leads on to novo.pdf, and horario.pdf is kept for
    // the second print.
    printers().pdf_names = {"/escola/Horario.pdf", "/escola/novo.pdf", "horario.pdf"};
    user.files().put("Horario.pdf", "meu");
    run([](PrintDriver& printer) {
        for (;;)
            lines_print(printer);
    });
    EXPECT_THAT(user.menu("Iniciar impress.").screen(),
                AllOf(Shows("Já existe um ficheiro"), Shows("/escola/Horario.pdf")));
    // The refusal needs no new start from the menu; the print goes on into the next name.
    user.no();
    EXPECT_EQ(user.files().content("Horario.pdf"), "meu");
    EXPECT_THAT(user.files().content("novo.pdf"),
                AllOf(testing::StartsWith("%PDF"), Shows("linha 200.")));

    // Asked under another letter case, the question names the file that is replaced.
    EXPECT_THAT(user.menu("Iniciar impress.").screen(), Shows("/escola/Horario.pdf"));
    user.yes();
    EXPECT_THAT(user.files().content("Horario.pdf"), Shows("linha 200."));
    // The old file is written over under its own name, and no second file with the other letter
    // case appears.
    EXPECT_FALSE(user.files().has("horario.pdf"));

    // No to the question, and no other name: nothing is written.
    printers().pdf_names = {"novo.pdf"};
    user.menu("Iniciar impress.").no();
    EXPECT_THAT(user.screen(), Shows("foi interrompida"));
}

TEST_F(Printing, PagesTheGraphicPreviewUntilEscape) {
    graphic_printer_choose();
    // The print path stays graphic, and this setting alone turns the pages to the screen.
    page_setup().set(page_settings::on_screen, '1');
    run(lines_print).menu("Iniciar impress.");
    EXPECT_THAT(user.screen(), AllOf(Shows("Belmonte"), Shows("Digite ENTER")));
    // The line feed moves on past the page header, so the school's name is gone while the lines
    // continue.
    EXPECT_THAT(user.type("\n").screen(), AllOf(Shows("linha"), DoesNotShow("Belmonte")));
    EXPECT_TRUE(user.press(Key::escape).has_ended());
    EXPECT_THAT(printers().pages, IsEmpty());
}

TEST_F(Printing, AppliesANamedPageSetUpAndPutsThePictureOnEveryPage) {
    graphic_printer_choose();
    user.files().put("CONFIG.ZO", "P0DEITAW\nPX1110020 10 10 10 050120\n");
    run([](PrintDriver& printer) {
        ASSERT_TRUE(print_start(printer));
        // Sent before the first line, so that both pages take the set-up and lie across, wider
        // than high.
        printer.control_sequence_send("DEITA");
        // The picture is set once and has to come back on the second page without another call.
        printer.picture_set({{std::make_shared<Bitmap>(), {1, 3, 2, 4}}});
        printer.print_text_line(" um");
        printer.print_text_line("1dois");
        printer.print_close();
    });
    user.menu("Iniciar impress.");
    ASSERT_EQ(printers().pages.size(), 2U);
    for (const Drawing& page : printers().pages) {
        EXPECT_GT(page.width, page.height);
        // A margin of 20 mm is 20 / 25.4 * 300 = 236 dots, and a column is 30 dots wide. The
        // picture starts in column 3, at 236 + 60 = 296, and is four columns or 120 dots wide.
        const Rect box = std::get<BitmapShape>(page.shapes.front()).box;
        EXPECT_EQ(box.x, 236 + 2 * 30) << "a margin of 20 mm and two columns";
        EXPECT_EQ(box.width, 4 * 30);
    }
}

TEST_F(Printing, ListsLinesAndControlsAsTheyComeInTestMode) {
    // Turns on the listing, in which calls are written out and lines keep their control character.
    user.files().put("CONFIG.ZO", "S2T\n");
    run([](PrintDriver& printer) {
        printer.destination_open("A.TXT");
        printer.page_length_set(20);
        printer.line_width_set(60);
        printer.print_text_line("1um");
        printer.print_close();
    });
    // The width as the caller asked for it, before the driver widens the lines to 80.
    EXPECT_EQ(user.files().content("A.TXT"), "\r\n*FA.TXT\r\n*P0020\r\n*Z060\r\n1um\r\n*C\x1A");
}

TEST_F(Printing, SurvivesMarginsAndFontsThatLeaveNoRoom) {
    // The whole record is replaced, including the print path, so the text must carry its W to stay
    // with the graphic printer.
    page_setup() = DataRecord("D2        W9999999931999100999");
    run(report_print).menu("Iniciar impress.");
    EXPECT_TRUE(user.has_ended());
    // However little room is left, the print must come to an end and still give pages.
    EXPECT_THAT(printers().pages, testing::Not(IsEmpty()));
}

TEST_F(Printing, KeepsThePageSetUpInTheHeaderRecords) {
    // The local name hides the function, hence the qualified call inside.
    const auto printer_settings_menu = [](PrintDriver& printer) {
        kadro::printer_settings_menu(printer);
    };
    // Returning true accepts the options. The second dialog below changes them too but returns
    // false, and nothing of that may be kept.
    printers().page_dialog = [](PageOptions& options) {
        EXPECT_EQ(options.margins.top, 5);
        options = {.margins = {20, 10, 0, 150}, .pitch = 2};
        return true;
    };
    run(printer_settings_menu).menu("Definir página");
    printers().page_dialog = [](PageOptions& options) {
        options = {.pitch = 3, .colour = true};
        return false;
    };
    user.menu("Definir página").menu("Tipo de Letra").choose_font({"Courier New", 120}).cancel();
    // The margins 20, 10, 0 and 150 are stored as 20, 10, 05 and 99, so 0 rises to 5 and 150 falls
    // to 99. The 2 that follows is the pitch of the accepted dialog, not the 3 of the refused one,
    // and the 120 at the end is the size of the chosen font.
    EXPECT_EQ(page_setup().line().substr(10), "W2010059921050001120");
    EXPECT_EQ(trimmed(header[printer_font::position].line()), "Courier New");
    EXPECT_EQ(printers().printer_dialogs_run, 1);

    // Choosing a printer type by name leaves the graphic path: the W gives way to a blank, and the
    // printer letter is stored in another record.
    run(printer_settings_menu).menu("Epson FX-80");
    EXPECT_EQ(page_setup().character(page_settings::print_path), ' ');
    EXPECT_EQ(header[school_totals::position].character(school_totals::printer_letter), 'E');
    // 300 is more than a line may have; the message names the limit, and 255 is stored instead.
    run(printer_settings_menu).menu("No. de colunas por linha").type("300\n");
    EXPECT_THAT(user.screen(), Shows("255 posições"));
    user.ok();
    EXPECT_EQ(header[week_settings::position].number(week_settings::print_line_width), 255);
}

TEST_F(Printing, CopiesTheScreenToTheRawPrinter) {
    // The copy of the screen goes to the raw printer even though the graphic one is chosen.
    graphic_printer_choose();
    run([](PrintDriver& printer) {
        printer.settings_load();
        // The two control characters must not reach the printer as they are; they arrive as a
        // blank and a star.
        printer.console().window_text_show("Turmas\030\001", 3, 1);
        // Keeps the text on the screen until the key for the copy is pressed.
        printer.console().key_wait();
    });
    user.press(PhysicalKey::print_screen);
    EXPECT_THAT(printers().raw_jobs, ElementsAre(AllOf(Shows("\nTurmas *\r"), Shows("\nWin\r"))));
}

TEST(PrinterFont, TakesTheFaceOfTheCentralEuropeanLettersForTheirLanguages) {
    for (const char language : {'c', 'C'})
        EXPECT_EQ(printer_font_of({}, language).face, "Arial CE");
    EXPECT_EQ(printer_font_of({}, 'P').face, "Arial");
    // A face that the user has chosen wins over the one for the language.
    EXPECT_EQ(printer_font_of({.font_face = "Courier New"}, 'c').face, "Courier New");
}

TEST(PrintHeader, KeepsLongNamesAndThePageNumberWithinTheWidth) {
    // Two names of 28 letters on either side make 112 letters, more than the narrower lines can
    // hold.
    const std::string a(28, 'a'), b(28, 'b');
    HeaderParts parts{"zoKadro/13.2  12", {a, a}, "", {b, b}, " 7. 9.26", " 9.05"};
    for (const int width : {80, 100, 130}) {
        const PrintHeader header = header_line_build(parts, width);
        const std::string first(header.first_line(' ', 7).printed());
        EXPECT_EQ(length_of(first), width);
        // The version and its request counter open the first line, however long the names.
        EXPECT_THAT(first, AllOf(testing::StartsWith("  zoKadro/13.2  12 "), Shows(a), Shows(b),
                                 testing::EndsWith("  7")));
        // The date may stand on either line, since a narrow first line has no room for it beside
        // the names.
        EXPECT_THAT(first + header.second.text, Shows("7. 9.26"));
    }
    parts.title = "01 Turmas";
    EXPECT_THAT(header_line_build(parts, 73).second.text, AllOf(Shows("01 Turmas"), Shows("9.26")));
}

}  // namespace
}  // namespace kadro
