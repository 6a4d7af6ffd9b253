/*
 * Drives the second main menu from its start to its exit code, with a simulated user, clock and
 * file store. A test builds a school, starts the program on it as ZODAT.ZOK, gives menu commands
 * and keys, and then looks at the screen, the exit code and the records in the files. The way out
 * shows in two places: the exit code, and the A4 header, which carries the request to the next
 * module. Tests that expect nothing to be saved compare the file byte for byte with the school
 * they started from. The optimisation tests hand in keys or halt the run at numbered polls, so
 * that they meet it at a fixed point.
 */
#include "data_format/lesson.h"
#include "data_format/placements.h"
#include "framework/files/access_key.h"
#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/commands.h"

namespace kadro::timetable_screens {
namespace {

using namespace std::chrono_literals;

// Three lessons of three periods each, of which one period is placed. Hence the two counts in the
// tests below: 1 while the data are as entered, and 3 * 3 = 9 once an optimisation has placed the
// rest. The lesson added last is number 3, so a with() called on the result goes to that one.
SchoolBuilder small_school(StartLetter letter = StartLetter::view) {
    SchoolBuilder school;
    school.start_letter(letter);
    school.lesson(1, 3, {"5A", "ANA", "MAT", "S1"}).placed(1, 1);
    school.lesson(2, 3, {"5A", "RUI", "POR"}).lesson(3, 3, {"5B", "ANA", "MAT", "S1"});
    return school;
}

constexpr std::string_view key_prompt = "Introduza a chave de acesso";
constexpr std::string_view wrong_key = "Chave de acesso incorrecta";

// The header holds the key in encoded form. The tests type it as LUA7 and as lua7, so capitals and
// small letters have to count as equal.
SchoolBuilder protected_school() {
    return small_school().header("B8", file_access::key_digits, access_key_encode("Lua7"));
}

// Adds up the filled day slots of the placement lines. The record's code is tested first, so the
// slot columns of other kinds of record are never read as days.
int periods_placed(const std::vector<DataRecord>& records) {
    int placed = 0;
    for (const DataRecord& record : records)
        for (int slot = 0; slot < placement_line::slot_count; ++slot)
            placed += record.is(placement_line::code) && !record.is_blank(placement_line::day(slot))
                          ? 1
                          : 0;
    return placed;
}

using MainMenu2 = MainMenu2Fixture;

TEST_F(MainMenu2, HandsOverAsEachLeavingCommandSays) {
    const struct {
        int command;
        std::string_view came_from;
        int exit_code;
        std::string_view request;  ///< start letter, validation and hand-over
    } cases[] = {
        {command::to_main_menu_1, "1", 17, "PU2"},
        {command::to_main_menu_1, "M", 14, "PU2"},
        {command::print_formats_edit, "M", 17, "DU2"},
        {command::end_with_saving, "1", 19, "PU "},
    };
    // The module that the school came from decides where the way back leads: 17 after a 1 and 14
    // after an M. Editing the print formats gives 17 even after an M.
    for (const auto& [leave, came_from, exit_code, request] : cases) {
        start(small_school().header("A4", module_request::hand_over, came_from)).menu(leave);
        EXPECT_EQ(user.exit_code(), exit_code);
        // The request string is compared in two parts. Its last two characters must stand at
        // positions 16 and 17 of the header line; for PU2 that is U2.
        EXPECT_EQ(header_in("A4").line().substr(16, 2), request.substr(1));
        // Compares just whether the start letter is a D. The P in the other cases stands for any
        // letter but D.
        EXPECT_EQ(header_in("A4").character(module_request::start_letter) == 'D',
                  request[0] == 'D');
        EXPECT_EQ(periods_placed(records_in()), 1);
    }
}

TEST_F(MainMenu2, NamesTheWayBackToTheAllocationModuleWhenThatStartedIt) {
    constexpr std::string_view back = "Menu zo-Vardin (voltar ao zo-Vardin)";
    const SchoolBuilder school = small_school().header("A4", module_request::hand_over, "M");
    start(school).menu(back);
    EXPECT_EQ(user.exit_code(), 14);

    // Closing the window has to offer the same way back under the same name, with the same exit
    // code.
    start(school).close().menu(back);
    EXPECT_EQ(user.exit_code(), 14);
}

TEST_F(MainMenu2, EndsUnsavedOnlyOnYesAndKeepsTheWayBackAfterNo) {
    const SchoolBuilder school = small_school().header("A4", module_request::hand_over, "M");
    // The no must leave the hand-over untouched, or the command after it would end with 17 instead
    // of 14.
    start(school).menu(command::end_without_saving).no().menu(command::to_main_menu_1);
    EXPECT_EQ(user.exit_code(), 14);

    start(school).menu(command::end_without_saving).yes();
    EXPECT_EQ(user.exit_code(), 18);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), school.file_bytes());
}

TEST_F(MainMenu2, ClosingTheWindowAsksWhereToGo) {
    // Cancel returns to the menu, and the session has to be alive still for the second close
    // below.
    start(small_school()).close().cancel();
    EXPECT_FALSE(user.has_ended());

    user.close().press(Key::f5);
    EXPECT_THAT(user.screen(),
                AllOf(Shows("MENU DE LÍNGUAS: Existe uma versão"), Shows("lingua.zo")));
    user.press(Key::enter).menu("Fim - Gravar dados (no ZODAT.ZOK)");
    EXPECT_EQ(user.exit_code(), 19);
}

TEST_F(MainMenu2, NeitherConfirmsNorLeavesWhenAnyStepOfASaveFails) {
    const SchoolBuilder school = small_school().header("A4", module_request::hand_over, "M");
    for (const int save : {command::timetable_save, command::to_main_menu_1}) {
        // The first step reads the file, to see whether another program changed it.
        for (int step = 2; step <= 5; ++step) {  // create, write, close, rename
            start(school);
            // Set after the start, so that reading the school does not count and step 1 is the
            // first file operation of the save itself.
            user.files().fail_operation(step);
            user.menu(save);
            EXPECT_THAT(user.screen(), Shows("Erro no ficheiro ZODAT.ZOK"));
            // Whichever step fails, the old file must still be there whole. That requires the new
            // data to be written elsewhere and put in place by the rename at the end.
            EXPECT_EQ(user.files().content("ZODAT.ZOK"), school.file_bytes());
            EXPECT_THAT(user.ok().screen(), DoesNotShow("Gravar dados no ficheiro"));
            // The failure strikes once. The next attempt to leave goes through, and with the way
            // back that the school came with.
            EXPECT_EQ(user.menu(command::to_main_menu_1).exit_code(), 14);
        }
    }
    // The counterpart without a failure: it proves that the confirmation text looked for above is
    // really shown after a save that works.
    start(school).menu(command::timetable_save);
    EXPECT_THAT(user.screen(), Shows("Gravar dados no ficheiro ZODAT.ZOK"));
}

TEST_F(MainMenu2, WritesNothingInViewOnlyMode) {
    user.files().put("CONFIG.ZO", "T0  1\r\n");
    start(small_school()).menu(command::timetable_save_as);
    EXPECT_THAT(user.screen(), Shows("Modo de consulta"));
    EXPECT_EQ(user.ok().menu(command::end_with_saving).exit_code(), 19);
    // The command to save and end still gives 19, the code of a saved end, but the file keeps its
    // bytes. A freshly built small_school() serves for comparison, since the builder gives the
    // same bytes each time.
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), small_school().file_bytes());
}

TEST_F(MainMenu2, SavesUnderAnotherNameAndOffersThatFileAgainAtTheEnd) {
    const Path file = "/escola/ano 2026.27/uma pasta de nome comprido/Plano.ZOK";
    user.files().folder_add(file.parent_path());
    // Escape in the texts form gives up the save although the file has been chosen, so no file may
    // appear.
    start(small_school()).menu(command::timetable_save_as).choose_file(file).press(Key::escape);
    EXPECT_FALSE(user.files().has(file));

    user.menu(command::timetable_save_as)
        .choose_file(file)
        .press(Key::down)
        .type("2.o semestre")
        .press(Key::confirm);
    // The text typed into the form follows the record code A9 directly in the line.
    EXPECT_THAT(header_in("A9", file).line(), testing::StartsWith("A92.o semestre"));

    // The file is removed so that its presence at the end can come only from the second save, the
    // one offered on leaving.
    user.files().remove(file);
    EXPECT_THAT(user.menu(command::end_with_saving).screen(), Shows("Plano.ZOK ?"));
    EXPECT_EQ(user.yes().exit_code(), 19);
    EXPECT_TRUE(user.files().has(file));
}

TEST_F(MainMenu2, TheTextsFormOffersItsOwnKeysAndKeepsItsButtonsClearOfIt) {
    const Path file = "/escola/Plano.ZOK";
    start(small_school()).menu(command::timetable_save_as).choose_file(file);
    EXPECT_THAT(user.screen(), Shows("F8 Gravar"));
    EXPECT_THAT(user.screen(), DoesNotShow("escolha a célula"));

    // The form's frame: the first and the last frame column of a row of its fields.
    const std::vector<Cell>& cells = user.window().rows.at(user.position_of("Cabeçalho:").row - 1);
    std::vector<int> frame;
    for (std::size_t at = 0; at < cells.size(); ++at)
        if (cells[at].glyph == U'│')
            frame.push_back(static_cast<int>(at) + 1);
    // Has to be an ASSERT, because front() and back() below need a frame that was found.
    ASSERT_EQ(frame.size(), 2u) << user.screen();
    ASSERT_EQ(user.window().push_buttons.size(), 2u);
    for (const PushButton& button : user.window().push_buttons) {
        // The last column a button covers: one that begins in column 10 and is 5 wide ends in 14.
        // It must lie wholly to the left of the frame or begin to the right of it.
        const int last = button.position.column + button.width - 1;
        EXPECT_TRUE(last < frame.front() || button.position.column > frame.back())
            << button.label << " from column " << button.position.column;
    }
    EXPECT_THAT(user.press(Key::confirm).screen(), DoesNotShow("F8 Gravar"));
}

TEST_F(MainMenu2, ReadsOtherDataWithoutOptimisingThemAndKeepsItsOwnWhenThatFails) {
    SchoolBuilder other =
        small_school(StartLetter::optimise).header("A1", school_name::text, "Outra escola");
    user.files().put("OUTRA.ZOK", other.file_bytes());
    // Cut at a record boundary after 20 records, which is the number the message must name. The
    // piece that was read is kept in SAVE0.ZOK, and the school in memory stays as it was.
    const std::string cut = other.file_bytes().substr(0, 20 * DataRecord::file_size);
    user.files().put("CORTADA.ZOK", cut);
    start(small_school())
        .menu(command::timetable_read)
        .choose_file("/escola/CORTADA.ZOK")
        .press(Key::confirm);
    EXPECT_THAT(user.screen(), Shows("cortado depois da linha 20"));
    EXPECT_THAT(user.screen(), Shows("ficou guardado em /escola/SAVE0.ZOK"));
    EXPECT_EQ(user.files().content("/escola/SAVE0.ZOK"), cut);
    EXPECT_THAT(user.ok().screen(), Shows("Ficheiro incompleto"));
    user.ok().no();
    EXPECT_THAT(user.row(1), Shows("Escola de ensaio"));

    user.menu(command::timetable_read).choose_file("/escola/OUTRA.ZOK").press(Key::confirm);
    EXPECT_THAT(user.row(1), Shows("Outra escola"));
    user.menu(command::to_main_menu_1);
    // The other school came with the letter for optimising. A count of 1 instead of 9 after
    // leaving shows that reading it did not start a run.
    EXPECT_EQ(periods_placed(records_in()), 1);
}

TEST_F(MainMenu2, StartedAloneAsksForTheKeyAndEndsWithoutSavingAfterTwoWrongOnes) {
    const SchoolBuilder school = protected_school();
    EXPECT_THAT(start(school).screen(), Shows(key_prompt));
    EXPECT_THAT(user.type("LUA7\n").screen(), Shows("Visualização de horários"));

    // After a wrong entry the next one is the last. It is refused even though LUA7 was accepted
    // above, and the session then ends without touching the file.
    start(school).type("sol\n");
    EXPECT_THAT(user.screen(), Shows(wrong_key));
    // The window goes at once: the user is told why before.
    EXPECT_THAT(user.ok().type("LUA7\n").screen(), Shows("incorrecta pela segunda vez"));
    EXPECT_EQ(user.ok().exit_code(), 19);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), school.file_bytes());

    // When another module of the program has run before, the key is not asked for again.
    user.platform().launcher().other_module_ran = true;
    EXPECT_THAT(start(school).screen(), DoesNotShow(key_prompt));
}

TEST_F(MainMenu2, ReadsOrComparesAnotherProtectedFileOnlyWithItsKey) {
    user.files().put(
        "OUTRA.ZOK",
        protected_school().header("A1", school_name::text, "Outra escola").file_bytes());
    start(small_school()).menu(command::timetable_compare).choose_file("/escola/OUTRA.ZOK").no();
    EXPECT_THAT(user.type("sol\n").ok().type("LUA7\n").screen(), Shows(wrong_key));
    // A refused key must end the comparison as well as the question, so its result may not appear
    // behind the message.
    EXPECT_THAT(user.ok().screen(), DoesNotShow("Horários alterados"));
    user.menu(command::timetable_compare).choose_file("/escola/OUTRA.ZOK").no().type("lua7\n");
    EXPECT_THAT(user.screen(), Shows("Horários alterados"));

    user.menu(command::timetable_read).choose_file("/escola/OUTRA.ZOK").press(Key::confirm);
    EXPECT_THAT(user.type("sol\n").ok().type("sol\n").screen(), Shows(wrong_key));
    // The heading still names the school that was open before, so a refused file has replaced
    // nothing.
    EXPECT_THAT(user.ok().row(1), Shows("Escola de ensaio"));
    user.menu(command::timetable_read).choose_file("/escola/OUTRA.ZOK").press(Key::confirm);
    EXPECT_THAT(user.type("LUA7\n").row(1), Shows("Outra escola"));
}

TEST_F(MainMenu2, SavesNothingAfterALoadError) {
    // Started with no ZODAT.ZOK in the folder. The program must end without creating one.
    EXPECT_THAT(user.start(menu2_window_main).screen(), Shows("Ficheiro ZODAT.ZOK não existe"));
    EXPECT_EQ(user.ok().no().exit_code(), 0);
    EXPECT_FALSE(user.files().has("ZODAT.ZOK"));

    // The setting goes to the lesson added last, which is why the message must name lesson 3.
    const SchoolBuilder school = small_school().with("U0", lesson_head::class_succession, "Y");
    EXPECT_THAT(start(school).screen(), Shows("Aula No. 3"));
    EXPECT_THAT(user.ok().screen(), Shows("Erro na introdução dos dados base"));
    EXPECT_EQ(user.ok().yes().exit_code(), 18);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), school.file_bytes());
}

TEST_F(MainMenu2, KeepsTheWarningsOfALoadUntilTheyAreRead) {
    SchoolBuilder school = small_school();
    // Eight lessons of 5A are fixed in the period that lesson 1 of the same class already holds.
    // Each gives a warning, and the first and the last of them must be on the screen together.
    for (int number = 11; number <= 18; ++number)
        school.lesson(number, 1, {"5A", "EVA"}).placed(1, 1);
    start(school);
    EXPECT_THAT(user.screen(), Shows("Fixação incorrecta da Aula-No.:11 - Recorra"));
    EXPECT_THAT(user.screen(), Shows("Aula-No.:18"));
    EXPECT_THAT(user.press(Key::enter).screen(), DoesNotShow("Fixação incorrecta"));
}

TEST_F(MainMenu2, OptimisesAndWritesItsRunFilesBeforeItWaitsForAKey) {
    // No key is sent before the files are checked, so the run must have written them by the time
    // it first waits.
    start(small_school(StartLetter::optimise));
    EXPECT_EQ(periods_placed(records_in("ZODAT1.ZOK")), 9);
    EXPECT_EQ(periods_placed(records_in("ZODAT0.ZOK")), 9);
    // The school's own file is still as entered. The result reaches it on leaving, where the count
    // becomes 9.
    EXPECT_EQ(periods_placed(records_in()), 1);
    EXPECT_THAT(user.screen(), DoesNotShow("Erros e advertências"));

    // The best run comes back as the school's data, not under the run file's name.
    EXPECT_EQ(header_in("B8", "ZODAT0.ZOK").text(file_access::base_name), "ZODAT0  ");
    // The valuation of the loaded best run lists the runs by their files; behind it nothing does.
    EXPECT_THAT(user.press(Key::enter).press(Key::enter).screen(), DoesNotShow("ZODAT0"));
    EXPECT_EQ(user.menu(command::to_main_menu_1).exit_code(), 17);
    EXPECT_EQ(periods_placed(records_in()), 9);
    // The file must not go back with the letter H.
    EXPECT_NE(header_in("A4").character(module_request::start_letter), 'H');
    EXPECT_TRUE(header_in("B8").is_blank(file_access::base_name_area));
}

TEST_F(MainMenu2, SavesAnInterruptedOptimisationOnlyOnYes) {
    const SchoolBuilder school = small_school(StartLetter::optimise);
    for (const bool save : {false, true}) {
        user.clock().tick_set(100ms);
        // The keys come at fixed polls of the running optimisation, so both passes are interrupted
        // at the same point.
        user.at_poll(12, Key::f10).at_poll(13, Key::f10);
        EXPECT_THAT(start(school).screen(), Shows("Interrupção da optimização"));
        EXPECT_THAT(user.ok().menu(command::end_with_saving).screen(), Shows("Horário incompleto"));
        EXPECT_EQ(user.answer(save ? BoxButton::yes : BoxButton::no).exit_code(), 19);
        // One check for both answers: after yes the file must differ from the school, after no it
        // must be equal.
        EXPECT_EQ(user.files().content("ZODAT.ZOK") != school.file_bytes(), save);
        EXPECT_FALSE(user.files().has("ZODAT0.ZOK"));
    }
}

TEST_F(MainMenu2, ShowsTheChosenTimetableWhileItGrows) {
    SchoolBuilder school = small_school(StartLetter::optimise);
    // Placed on day 2 in period 3, so the view of EVA must show 6C in row 03, with the column of
    // the first day empty.
    school.lesson(4, 1, {"6C", "EVA", "EF"}).options("X").placed(2, 3);
    user.clock().tick_set(100ms);
    user.at_poll(14, Key::f2).at_poll(15, Key::f5);
    EXPECT_THAT(start(school).screen(), Shows("F10 pára a optimização"));
    EXPECT_THAT(user.press(Key::escape).screen(), Shows("Tipo de Hor. a ver"));
    // Holds the run after the choice, so that the timetable can be looked at while it grows. After
    // resume() the view must be gone.
    user.halt_at_poll(2).type("2eva\n");
    EXPECT_THAT(user.screen(), Shows("│03│   │6C │"));
    EXPECT_THAT(user.resume().screen(), DoesNotShow("6C"));
}

TEST_F(MainMenu2, NamesThePartOfTheOptimisationFromTheLoadOn) {
    // Stops at the very first poll, where the heading must already name the part. The run is then
    // released so that it can end.
    user.halt_at_poll(1);
    EXPECT_THAT(start(small_school(StartLetter::optimise)).screen(),
                Shows("Optimização I - Nível 0"));
    user.resume();
}

TEST_F(MainMenu2, PrintsTheMessagesOfARunWhenTheSchoolAsksForIt) {
    SchoolBuilder school = small_school(StartLetter::optimise);
    school.header("B5", optimisation_settings::print_errors, "1").lesson(4, 6, {"6A", "EVA", "EF"});
    // Above the print's menu and its window of measures, in the middle and at the foot.
    EXPECT_THAT(start(school).row(3), Shows("Imprimem-se os avisos e erros da optimização"));
    user.type("AVISOS.TXT").press(Key::confirm);
    EXPECT_THAT(user.files().content("AVISOS.TXT"), testing::HasSubstr("Turma:6A , Aula No.:4"));
}

TEST_F(MainMenu2, PrintsTheMessagesOfAWholeSeriesOnOnePrintout) {
    SchoolBuilder school = small_school(StartLetter::optimise);
    school.header("B5", optimisation_settings::print_errors, "1").lesson(4, 6, {"6A", "EVA", "EF"});
    // Three timetables are asked for in one start. The file name is typed once, and the question
    // for the printer must not return for the later runs.
    school.header("B1", school_totals::timetables_to_propose, "3");
    start(school).type("AVISOS.TXT").press(Key::confirm);
    EXPECT_THAT(user.screen(), AllOf(Shows("ZODAT3"), Shows("Digite ENTER")));
    EXPECT_THAT(user.screen(), DoesNotShow("Onde quer imprimir"));
    EXPECT_THAT(user.files().content("AVISOS.TXT"), testing::HasSubstr("Turma:6A , Aula No.:4"));
    EXPECT_THAT(user.press(Key::enter).press(Key::enter).screen(),
                AllOf(Shows("Turma:6A , Aula No.:4"), DoesNotShow("Onde quer imprimir")));
}

TEST_F(MainMenu2, PrintsTheWeightsOfALoadWhenTheTraceAsksForThem) {
    start(small_school().header("B9", trace_settings::listing, "G"));
    user.type("PESOS.TXT").press(Key::confirm);
    EXPECT_THAT(user.files().content("PESOS.TXT"), testing::HasSubstr("gwsetzl=02500"));
}

TEST_F(MainMenu2, StartsInTheInteractiveTimetableAndWritesSaveCopiesFromThere) {
    EXPECT_THAT(start(small_school(StartLetter::interactive)).screen(),
                Shows("Horário Interactivo"));
    user.press(Key::right, 2).type("x");
    EXPECT_FALSE(user.files().has("SAVE1.ZOK"));

    // Moves the clock on by more than half an hour. The copy is then offered at the next key, and
    // not before, as the check above shows.
    user.clock().advance(31min);
    user.press(Key::enter).yes();
    // The copy holds the period placed by hand with x, while the school's own file still has the
    // one it began with.
    EXPECT_EQ(periods_placed(records_in("SAVE1.ZOK")), 2);
    EXPECT_EQ(periods_placed(records_in()), 1);
}

}  // namespace
}  // namespace kadro::timetable_screens
