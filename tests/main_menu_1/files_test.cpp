// Starting, reading, saving and leaving.

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "framework/files/access_key.h"
#include "planner.h"

namespace kadro::main_menu_1 {
namespace {

using testing::StartsWith;

constexpr std::string_view home = "Menu Principal I (Introdução / Optimização)";
constexpr std::string_view end_saved = "Fim - Gravar dados (no ZODAT.ZOK)";
constexpr std::string_view read_data = "Ler dados do/a disco/disquete";
constexpr std::string_view key_prompt = "Introduza a chave de acesso";

// The header holds the key in its encoded form; the tests type the plain Lua7.
SchoolBuilder protected_school() {
    return small_school().header("B8", file_access::key_digits, access_key_encode("Lua7"));
}

// Makes a change that is easy to find in a file or on a screen, and leaves it unsaved. It ends in
// the main menu, where the callers go on.
void class_rename(Planner& user) {
    user.list("Turmas").type("\nQuinto A\n").menu("Menu Principal I");
}

TEST(Start, AnEmptyFolderGetsANewDataFileOnlyWhenAsked) {
    Planner user;
    user.open();
    EXPECT_THAT(user.screen(), Shows("Criar novo ficheiro? (S/N)"));
    // Declining must leave no trace: the program ends and the folder stays without a data file.
    user.no().cancel();
    EXPECT_EQ(user.exit_code(), 18);
    EXPECT_FALSE(user.files().has("ZODAT.ZOK"));

    user.open().yes().press(Key::escape);

    const std::string& file = user.files().content("ZODAT.ZOK");
    // 40 records of 32 bytes and the end mark make 1281. The file is there without any saving by
    // the user.
    EXPECT_EQ(file.size(), 1281u);
    EXPECT_THAT(file, StartsWith("A0zoKadro/13.2 13.2 A ZODAT  ;\r\n"));
    EXPECT_THAT(file, Shows("C9260901270830"));
    // A school without lessons cannot go on to main menu II; the message leads back to the start.
    user.menu("Horário Interactivo         (Menu Principal II)");
    EXPECT_THAT(user.screen(), Shows("Não foram introduzidas Aulas !"));
    EXPECT_THAT(user.ok().screen(), Shows(home));
}

TEST(Start, AFileThatCannotBeUsedIsLeftAlone) {
    const std::string sound = small_school().file_bytes();
    std::string foreign = sound;
    // Offset 22 is where ZODAT stands in the first record, so the line keeps its length and only
    // the recognition of the file can fail.
    foreign.replace(22, 5, "DRUCK");
    // The end mark is taken off first, so that whole lines can be added. The line copied is the
    // last one, 33 bytes before the end. The loop stops at 32768 lines, one more than the limit.
    std::string too_large = sound.substr(0, sound.size() - 1);
    while (too_large.size() < 32'768 * 32)
        too_large += sound.substr(sound.size() - 33, 32);

    for (const auto& [bytes, reason] : {
             std::pair{foreign, "não é um ficheiro de dados"},
             std::pair{std::string(sound).erase(sound.size() - 80, 1), "não foi lido nem alterado"},
             std::pair{too_large, "mais de 32767 registos"},
         }) {
        Planner user;
        user.files().put("ZODAT.ZOK", bytes);
        user.open();
        EXPECT_THAT(user.screen(), Shows(reason));
        EXPECT_EQ(user.ok().exit_code(), 18);
        // Byte for byte the same, for a refused file must not be repaired or rewritten either.
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), bytes);
    }
}

TEST(Start, AnOlderFileIsFoundAndBroughtUpToDate) {
    Planner user;
    // The file has the older ending .dat and is still found when no ZODAT.ZOK is there.
    user.files().put("zodat.dat",
                     records_encode(records_of({"A0zoKadro/9.1  9.1", "D9", "U01", "U1   5A",
                                                "U220", "U1   5B", "TXum", "TXdois"})));
    user.open();
    // The start screen claims nothing about this machine's memory.
    EXPECT_THAT(user.screen(), DoesNotShow("KB ="));
    user.save();

    // The two text records move from the end to a place behind U220 and ahead of the second U1, in
    // their old order. No record is lost.
    EXPECT_EQ(user.saved_header(country::position), DataRecord("DC"));
    EXPECT_EQ(user.saved_entities(),
              records_of({"U01", "U1   5A", "U220", "TXum", "TXdois", "U1   5B"}));
}

TEST(Start, ComingBackFromMainMenuTwoShowsNoLogoAndTakesTheFileOver) {
    Planner user;
    user.files().remove("lingua.zo");
    user.open(small_school());
    EXPECT_THAT(user.screen(), Shows("Elaboração de horários escolares"));
    EXPECT_THAT(user.type(" ").screen(), Shows(home));

    // The 2 in the header says that main menu II handed back, so the start screen is skipped. It
    // is turned into a 1 in the file at once, without a save by the user.
    user.open(small_school().header("A4", module_request::hand_over, "2"));
    EXPECT_THAT(user.screen(), Shows(home));
    EXPECT_EQ(user.saved_header(module_request::position).character(module_request::hand_over),
              '1');

    // A start letter leads past the home screen, straight to the form it names.
    user.open(small_school()
                  .header("A4", module_request::hand_over, "2")
                  .start_letter(StartLetter::print_formats));
    EXPECT_THAT(user.screen(), Shows("Definição dos formatos de impressão"));
}

TEST(HandOver, ValidatesCountsAndEnds) {
    Planner user;
    user.open(small_school().header("A4", module_request::counter, "41 "));
    user.menu("Horário Interactivo         (Menu Principal II)");
    EXPECT_THAT(user.screen(), Shows("Aviso quando não é indicada nenhuma sala"));

    // The no answers the question about missing rooms. The validation then passes, the counter
    // goes from 41 to 42 and the program ends with the code for main menu II.
    EXPECT_EQ(user.no().exit_code(), 16);
    EXPECT_EQ(user.saved_header(module_request::position),
              DataRecord("A4          42 KU1  2610159 30"));

    // The saved file is opened again and goes through without a question. The counter stays at 42;
    // the record differs only in the letter for the chosen way, P instead of K.
    user.open().menu("Horário-Consulta no écran   (Menu Principal II)");
    EXPECT_EQ(user.exit_code(), 16);
    EXPECT_EQ(user.saved_header(module_request::position),
              DataRecord("A4          42 PU1  2610159 30"));
}

TEST(HandOver, IsRefusedAfterErrorsAndAfterEscapeInTheOptimisationForm) {
    Planner user;
    user.open(small_school().lesson(4, 2, {"5A", "ANA", "MAT"}).block(3));
    // Escape leaves the form before any validation, so the faulty lesson is not reported yet.
    EXPECT_THAT(user.menu("Optimização").press(Key::escape).screen(), Shows(home));

    // Confirming the form does start it. Lesson 4 has 2 periods but asks for a block of 3, and
    // that one error keeps the user in the main menu.
    user.menu("Optimização").press(Key::confirm).no();

    EXPECT_THAT(user.screen(), Shows("A 4    *  A-No. 4 : No. de TLectivos em bloco é >"));
    EXPECT_THAT(user.screen(), Shows("Erros : 1 , Avisos : 0"));
    EXPECT_THAT(user.ok().screen(), Shows(home));
}

TEST(HandOver, AtTheRecordLimitTheValidationSaysSoOnceAndEnds) {
    // Lessons without placement records, in a file that has no room left for them.
    SchoolBuilder school = small_school();
    // These 27 lessons have no PL records once those are erased below, and the file is then filled
    // up to the limit with text records.
    for (int number = 4; number <= 30; ++number)
        school.lesson(number, 1, {"5A", "ANA", "MAT"});
    std::vector<DataRecord> records = school.records();
    std::erase_if(records, [](const DataRecord& record) { return record.is("PL"); });
    records.resize(max_record_count, DataRecord("TX"));
    Planner user;
    user.files().put("ZODAT.ZOK", records_encode(records));
    user.open().menu("Optimização").press(Key::confirm).no();
    EXPECT_THAT(user.screen(), Shows("O ficheiro de dados está cheio (32767 registos)"));
    // One OK has to be enough: a message for each lesson without room would still be on the screen
    // here.
    EXPECT_THAT(user.ok().screen(), AllOf(Shows(home), DoesNotShow("está cheio")));
    EXPECT_FALSE(user.has_ended());
}

TEST(Validation, AFailedRunTakesBackAnEarlierPass) {
    Planner user;
    // The header claims an earlier pass, while the lesson refers to a class 9Z that is not
    // defined. Reading the file already tells of it, which needs an OK before the menu can be
    // used.
    user.open(small_school()
                  .header("A4", module_request::validated_by, "M")
                  .lesson(4, 2, {"5A", "ANA", "MAT"})
                  .record("U1   9Z"));
    EXPECT_THAT(user.screen(), Shows("Aula 4 da turma 5A (linha 72): turma 9Z não existe."));
    user.ok();

    user.menu("Validação").no();
    EXPECT_THAT(user.screen(), Shows("Abreviatura 9Z não definida"));
    user.ok();
    user.save();

    // The mark has to be blank in the saved file too, or a later start could trust the old pass.
    EXPECT_TRUE(user.saved_header(module_request::position).is_blank(module_request::validated_by));
}

TEST(Validation, SaysSoWhenItFindsNothingButNotBeforeMainMenu2) {
    Planner user;
    user.open(small_school()).menu("Validação").no();
    // The empty result is shown when the user asked for the validation, but would only be in the
    // way before a hand-over, as the second half checks.
    EXPECT_THAT(user.screen(), Shows("Erros : 0 , Avisos : 0"));
    EXPECT_THAT(user.ok().screen(), Shows(home));

    user.open(small_school()).menu("Optimização").press(Key::confirm).no();
    EXPECT_THAT(user.screen(), DoesNotShow("Erros :"));
}

TEST(Validation, ARunThatTheUserStopsCountsAsFailed) {
    SchoolBuilder faulty = small_school();
    // 27 lessons, each with a block longer than its 2 periods, give more errors than fit on one
    // screen, so that the question about going on appears.
    for (int number = 4; number <= 30; ++number)
        faulty.lesson(number, 2, {"5A", "ANA", "MAT"}).block(3);
    Planner user;
    user.open(faulty).menu("Validação").no();
    EXPECT_THAT(user.screen(), Shows("Continuar validação"));
    // The count covers what was found up to the stop, 12 of the 27 faults.
    EXPECT_THAT(user.no().screen(), Shows("Erros : 12 ,"));

    user.open(small_school()).menu("Horário Interactivo         (Menu Principal II)");
    // The key is laid ready first, because the no starts the validation that polls for it. This
    // school has no faults, so it is the stop alone that keeps the user in the menu.
    user.at_poll(1, Key::escape).no();
    EXPECT_THAT(user.screen(), Shows(home));
}

TEST(Validation, PassesNoLessonThatMainMenu2WouldLeaveOut) {
    // A file edited outside: a lesson placed on a sixth day, another numbered "1-2".
    Planner user;
    user.open(small_school()
                  .lesson(4, 2, {"5A", "ANA", "MAT"})
                  .placed(1, 2)
                  .placed(6, 1)
                  .lesson(5, 1, {"5B", "RUI", "POR"})
                  .with("U0", lesson_head::number, "1-2"));
    // Reading names the impossible period but leaves it in place; taking it out is left to the
    // validation.
    EXPECT_THAT(user.screen(), Shows("Aula 4 da turma 5A (linha 72): tempo 601 não é um tempo"));
    user.ok().menu("Validação").no();
    EXPECT_THAT(
        user.screen(),
        Shows("A 4       Colocada em dias ou tempos que a semana não tem; tempos retirados: 1"));
    EXPECT_THAT(user.screen(),
                Shows("A 1-2  *  Valor que não pode ser usado: número da aula «1-2» não é um "
                      "número"));
    // The removed period is a warning, since the lesson can go on without it. The number that is
    // not a number is the error.
    EXPECT_THAT(user.screen(), Shows("Erros : 1 , Avisos : 1"));
    user.ok();
    user.save();

    // Of the periods 102 and 601 only the first is left in the record, and the next start has
    // nothing to report.
    EXPECT_THAT(user.saved_entities(), testing::Contains(DataRecord("PL102")));
    EXPECT_THAT(user.open().screen(), DoesNotShow("tempo 601"));
}

TEST(Validation, AFactorThatTheListsWouldRefuseIsAWarningThatNamesItsField) {
    // Only the allocation module's loads read a factor, so that none keeps main menu II away.
    Planner user;
    user.open(small_school()
                  .school_class("5A")
                  .with("K1", class_limits::factor, "012.3")
                  .subject("MAT")
                  .with("F1", subject_data::factor, "-1000"));
    user.menu("Validação").no();
    EXPECT_THAT(user.screen(), Shows("T 5A      Campo não numérico (Factor equiv.)\n"));
    EXPECT_THAT(user.screen(),
                Shows("D MAT     Não são permitidos valores negativos (Factor equiv.)\n"));
    EXPECT_THAT(user.screen(), Shows("Erros : 0 , Avisos : 2"));
    user.ok();
    user.save();

    // Two warnings do not prevent the pass from being recorded.
    EXPECT_EQ(user.saved_header(module_request::position).character(module_request::validated_by),
              'U');
}

TEST(Validation, ASchoolWithoutRoomsGetsAPlaceholder) {
    Planner user;
    user.files().put("ZODAT.ZOK",
                     records_encode(records_of({"A0", "F0MAT", "F1", "K05A", "K1", "L0ANA", "L1",
                                                "U01    4", "U1   5A   ANA  MAT"})));
    user.open().menu("Validação").no().no().ok();
    user.save();

    // The placeholder room comes between the teachers and the lessons, and two blank placement
    // records are added at the end. The records that were there keep their order.
    EXPECT_EQ(user.saved_entities(),
              records_of({"F0MAT", "F1", "K05A", "K1", "L0ANA", "L1", "R0.", "R1", "U01    4",
                          "U1   5A   ANA  MAT", "PL", "PL"}));
}

TEST(End, EscapeOffersTheWaysOutAndEndingUnsavedNeedsAYes) {
    Planner user;
    user.open(small_school());
    EXPECT_THAT(user.press(Key::escape).cancel().screen(), Shows(home));
    // Enter alone counts as a refusal here, so the list stays on the screen; the end needs an
    // explicit yes.
    user.list("Salas").close().menu("Fim - Sem gravar dados").press(Key::enter);
    EXPECT_THAT(user.row(1), Shows("Salas"));

    EXPECT_EQ(user.menu("Fim - Sem gravar dados").yes().exit_code(), 18);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), small_school().file_bytes());
    EXPECT_EQ(user.open().menu("zo-Vardin").exit_code(), 14);
}

TEST(End, WhicheverWriteFailsTheModuleStaysAndTheOldFileIsWhole) {
    // The first operation reads the file, to see whether another program changed it.
    for (int operation = 2;; ++operation) {
        // A new planner for each round, so that no failure leaves its traces for the next.
        Planner user;
        class_rename(user.open(small_school()));
        user.menu(end_saved);
        // Set after the menu is open, so that the operations are counted from the confirmation on.
        user.files().fail_operation(operation);
        user.press(Key::confirm);
        // The data are saved by then; the status file that could not follow is named.
        if (!user.has_ended() &&
            user.screen().find("gravar o ficheiro STATUS") != std::string::npos)
            user.ok();
        if (user.has_ended()) {
            // Operations 2 to 4 have to keep the module running. The first failure that lets it
            // end comes later, when the data file is already written, and that round ends the
            // loop.
            EXPECT_GT(operation, 4);
            EXPECT_THAT(user.files().content("ZODAT.ZOK"), Shows("Quinto A"));
            break;
        }
        EXPECT_THAT(user.screen(), Shows("Não há nada registado no ficheiro"));
        EXPECT_THAT(user.ok().screen(), Shows(home));
        // The change lives on in memory, but the file has to be the old one to the last byte.
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), small_school().file_bytes());
    }
}

TEST(End, EscapeOnTheHeadingAndFooterSavesNothingAndKeepsWhatWasTyped) {
    Planner user;
    user.open(small_school().header("A8", page_header::text, "Escola da Ribeira"));
    const std::string before = user.files().content("ZODAT.ZOK");
    // The typed text replaces the old heading in the form. Escape goes back without writing, and
    // the next call of the same menu item shows it again.
    user.menu(end_saved).type("XYZ").press(Key::escape);
    EXPECT_FALSE(user.has_ended());
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), before);
    user.menu(end_saved);
    EXPECT_THAT(user.screen(), Shows("XYZ"));
    user.press(Key::confirm);
    EXPECT_THAT(user.files().content("ZODAT.ZOK"), Shows("A8XYZ"));
}

TEST(Saving, AFileWithANameOfItsOwnIsOfferedACopyAtTheEnd) {
    Planner user;
    const Path copy = "/arquivo de 2026/Horário do 1.º período.ZOK";
    user.files().folder_add(copy.parent_path());
    user.open(small_school()).menu("Gravar dados em disco/disquete").choose_file(copy);
    user.press(Key::confirm);
    // Changed after the copy was written, so the copy is out of date when the program ends.
    class_rename(user);

    user.menu(end_saved).press(Key::confirm);
    EXPECT_THAT(user.screen(), Shows("Gravar também em"));

    // The standard file is written in any case; the yes adds the copy. Both then hold the same
    // records.
    EXPECT_EQ(user.yes().exit_code(), 19);
    EXPECT_THAT(user.files().content(copy), Shows("Quinto A"));
    EXPECT_EQ(user.saved(copy), user.saved());
}

TEST(Reading, NothingIsLoadedOverChangesThatWereNotSaved) {
    Planner user;
    user.files().put("OUTRA.ZOK", SchoolBuilder().school_class("9Z").file_bytes());
    class_rename(user.open(small_school()));
    // A validation in between must not make the program forget that there are unsaved changes.
    user.menu("Validação").no().ok();

    user.menu(read_data);
    EXPECT_THAT(user.screen(), Shows("Gravar os dados alterados ?"));
    // Yes followed by a cancelled dialog loads nothing, and the rename is still there. Only the no
    // in the next try gives it up and lets the other school in.
    user.yes().cancel();
    EXPECT_THAT(user.list("Turmas").screen(), Shows("Quinto A"));

    user.menu("Menu Principal I").menu(read_data).no().choose_file("OUTRA.ZOK");
    EXPECT_THAT(user.list("Turmas").screen(), Shows("9Z"));
    EXPECT_THAT(user.screen(), Shows("OUTRA"));
}

TEST(ViewOnly, OnlyTheHeaderOfTheSameFileIsWritten) {
    Planner user;
    user.files().put("CONFIG.ZO", "T0 11\r\n");
    user.files().put("OUTRA.ZOK", SchoolBuilder({.days = 3}).file_bytes());
    user.open(small_school());
    // Three ways to change the file: setting a key, deleting the lessons, and saving another
    // school under its name. Reading OUTRA.ZOK is allowed; it is the saving that is refused.
    for (const auto& attempt : std::initializer_list<std::function<void()>>{
             [&] { user.press(Key::f4); },
             [&] { user.menu("Apagar todas as Aulas. > Todas"); },
             [&] { user.menu(read_data).choose_file("OUTRA.ZOK").menu("Gravar no ZODAT.ZOK"); },
         }) {
        attempt();
        EXPECT_THAT(user.screen(), Shows("Modo de consulta"));
        user.ok();
    }
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), small_school().file_bytes());
}

TEST(AccessKey, IsSetOnTheHomeScreenAndScramblesTheFile) {
    Planner user;
    user.open(small_school()).press(Key::f4).type("Lua7");
    EXPECT_THAT(user.screen(), DoesNotShow("Lua7"));
    // The two entries differ, so no key is set and the class record stays readable in the saved
    // file.
    EXPECT_THAT(user.type("\nLua8\n").screen(), Shows("não foi alterada"));
    user.ok();
    user.save();
    EXPECT_THAT(user.files().content("ZODAT.ZOK"), Shows("K05A"));

    user.press(Key::f4).type("Lua7\nLua7\n");
    user.save();
    EXPECT_THAT(user.files().content("ZODAT.ZOK"), DoesNotShow("K05A"));

    // The first try takes the key in capitals too. The class list shows that the scrambled file
    // was read back properly.
    user.open().type("LUA7\n");
    EXPECT_THAT(user.list("Turmas").screen(), Shows("5A"));

    // An empty entry removes the key, and the next save writes plain records again.
    user.menu("Menu Principal I").press(Key::f4).type("\n");
    user.save();
    EXPECT_THAT(user.files().content("ZODAT.ZOK"), Shows("K05A"));
}

TEST(AccessKey, TheSecondTryMustBeExactAndNoMenuLeadsPastIt) {
    Planner user;
    // Choosing a menu item while the key is being asked for leaves the prompt where it is.
    user.open(protected_school()).menu("Grelha semanal");
    EXPECT_THAT(user.screen(), Shows(key_prompt));
    user.type("sol\n");
    EXPECT_THAT(user.screen(), Shows("Chave de acesso incorrecta"));

    // The same capitals that pass at a first try are refused at the second, and the program ends
    // without touching the file.
    EXPECT_THAT(user.ok().type("LUA7\n").screen(), Shows("o programa termina agora"));
    EXPECT_EQ(user.ok().exit_code(), 19);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), protected_school().file_bytes());
}

TEST(AccessKey, IsSkippedOnlyWhenMainMenuTwoReallyHandedBack) {
    const SchoolBuilder school = protected_school().header("A4", module_request::hand_over, "2");
    Planner user;
    // The 2 in the header is not enough, for it is part of the file and may have been left there.
    EXPECT_THAT(user.open(school).screen(), Shows(key_prompt));

    // The launcher's own word that another module ran makes the difference. It covers the start
    // alone: reading the same file from the menu asks for the key again.
    user.platform().launcher().other_module_ran = true;
    EXPECT_THAT(user.open(school).screen(), DoesNotShow(key_prompt));
    EXPECT_THAT(user.menu(read_data).choose_file("ZODAT.ZOK").screen(), Shows(key_prompt));
}

}  // namespace
}  // namespace kadro::main_menu_1
