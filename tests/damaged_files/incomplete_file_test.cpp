// A data file cut short, empty, or with values that cannot be used: each module says so, and keeps
// the file as it was before it can write over it.
#include <gmock/gmock.h>

#include "allocation/allocation.h"
#include "data_format/code_page.h"
#include "data_format/data_record.h"
#include "data_format/header_records.h"
#include "framework/files/access_key.h"
#include "framework/files/record_file.h"
#include "main_menu_1/main_menu_1.h"
#include "support/example_school.h"
#include "support/screen_matchers.h"
#include "timetable_screens/main_menu_2.h"

namespace kadro {
namespace {

constexpr std::array modules{main_menu_1::menu1_main, allocation::allocation_main,
                             timetable_screens::menu2_window_main};

TEST(DataFileCutShort, IsKeptAsItWasAndTheWorkGoesOnWithWhatWasRead) {
    const struct {
        std::size_t length;
        const char* missing;
    } cuts[] = {
        // At a record boundary the counts of B1 show what is gone; the list of what is missing
        // ends as a sentence does.
        {11'008, "o ficheiro diz ter 127 aulas e só tem 12."},
        {11'020, "cortado depois da linha 344"},
    };
    for (const auto& [length, missing] : cuts) {
        for (const auto module : modules) {
            ScriptedUser user;
            user.files().put("lingua.zo", "LOGO=NO\r\n");
            example_school_put(user.files());
            const std::string cut = user.files().content("ZODAT.ZOK").substr(0, length);
            user.files().put("ZODAT.ZOK", cut);
            user.start(module);
            EXPECT_THAT(user.screen(), Shows("O ficheiro ZODAT.ZOK está incompleto:"));
            EXPECT_THAT(user.screen(), Shows("cortado depois da linha 344"));
            EXPECT_THAT(user.screen(), Shows(missing));
            EXPECT_THAT(user.screen(), Shows("ficou guardado em SAVE0.ZOK."));
            EXPECT_EQ(user.files().content("SAVE0.ZOK"), cut);
            user.ok();
            EXPECT_FALSE(user.has_ended()) << length;
        }
    }
}

TEST(DataFileCutShort, IsNotWrittenIntoWhenMainMenuIGetsItBack) {
    ScriptedUser user;
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    example_school_put(user.files());
    std::string cut = user.files().content("ZODAT.ZOK").substr(0, 11'008);
    cut[module_request::position * DataRecord::file_size + module_request::hand_over.column - 1] =
        '2';
    user.files().put("ZODAT.ZOK", cut);
    user.start(main_menu_1::menu1_main).ok();
    EXPECT_FALSE(user.has_ended());
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), cut);
}

/// The example school with a value that cannot be used in its line `line`, counted from 1.
std::string example_damaged(MemoryFiles& files, int line, std::string_view from,
                            std::string_view to) {
    example_school_put(files);
    std::string bytes = files.content("ZODAT.ZOK");
    const auto at = bytes.find(from, static_cast<std::size_t>(line - 1) * DataRecord::file_size);
    EXPECT_LT(at, static_cast<std::size_t>(line) * DataRecord::file_size);
    return bytes.replace(at, from.size(), to);
}

/// Puts down the example school with the periods in its line 305 garbled as the data file, without
/// its logo; returns the file's bytes.
std::string example_with_garbled_periods_put(MemoryFiles& files) {
    files.put("lingua.zo", "LOGO=NO\r\n");
    const std::string damaged = example_damaged(files, 305, "U01    5", "U01    Q");
    files.put("ZODAT.ZOK", damaged);
    return damaged;
}

TEST(DataFileCutShort, WhoseCopyCannotBeWrittenSaysWhatKeepsItOut) {
    bool named = false;
    for (int n = 1;; ++n) {
        ScriptedUser user;
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        example_school_put(user.files());
        user.files().put("ZODAT.ZOK", user.files().content("ZODAT.ZOK").substr(0, 11'020));
        user.files().obstacle_set({SaveObstacle::Kind::disk_full, "/escola"});
        user.files().fail_operation(n);
        user.start(main_menu_1::menu1_main);
        if (!user.files().has_failed())
            break;
        // Some failures are of the reads before it.
        named |= testing::Value(user.screen(),
                                AllOf(Shows("copie-o à mão"), Shows("O disco está cheio.")));
    }
    EXPECT_TRUE(named);
}

TEST(DamagedValues, AreNamedAtLoadAndTheirRecordsWrittenBackAsTheyWere) {
    const struct {
        int line;
        const char* from;
        const char* to;
        const char* named;
    } damages[] = {
        {305, "U01    5", "U01    Q",
         "Aula 1 da turma 5A (linha 305): tempos por semana «Q» não é um número."},
        {310, "LUC", "ZZZ", "Aula 2 da turma 5A (linha 310): professor ZZZ não existe."},
        {318, "PL203", "PL9Z9",
         "Aula 4 da turma 5A (linha 318): tempo 9Z9 não é um tempo da semana."},
        {187, "2200", "AB00", "Professor ALV (linha 187): serviço docente «AB00» não é um número."},
        // As an older build left a Monday made shorter: the lessons placed after its end.
        {20, "C11 5 6 9 2 5 7", "C11 5 6 7 2 5 0",
         "Aula 2 da turma 5A (linha 311): tempo 108 não é um tempo da semana."},
    };
    for (const auto& [line, from, to, named] : damages) {
        for (const auto module : modules) {
            ScriptedUser user;
            user.files().put("lingua.zo", "LOGO=NO\r\n");
            const std::string damaged = example_damaged(user.files(), line, from, to);
            user.files().put("ZODAT.ZOK", damaged);
            user.start(module);
            EXPECT_THAT(user.screen(), Shows(named));
            EXPECT_THAT(user.screen(), Shows("ficou guardado em SAVE0.ZOK"));
            EXPECT_EQ(user.files().content("SAVE0.ZOK"), damaged);
            user.ok();
        }
        // Main menu II leaves out the lesson, and so stores nothing in its place.
        ScriptedUser user;
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        const std::string damaged = example_damaged(user.files(), line, from, to);
        user.files().put("ZODAT.ZOK", damaged);
        user.start(timetable_screens::menu2_window_main)
            .ok()
            .menu("Gravar dados no ficheiro ZODAT.ZOK");
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), damaged) << named;
    }
}

TEST(DamagedValues, EachOriginalIsKeptBesideTheCopiesBeforeIt) {
    for (const auto module : modules) {
        // A copy with other bytes may be all that is left of an earlier file as it was.
        for (const bool same : {false, true}) {
            ScriptedUser user;
            const std::string damaged = example_with_garbled_periods_put(user.files());
            const std::string earlier = same ? damaged : "cópia anterior";
            user.files().put("save0.zok", earlier);
            user.start(module);
            if (same) {
                EXPECT_THAT(user.screen(), Shows("ficou guardado em save0.zok"));
            } else {
                EXPECT_THAT(user.screen(), AllOf(Shows("save0.zok já guarda uma cópia anterior"),
                                                 Shows("ficou guardado em SAVE0_2.ZOK")));
                EXPECT_EQ(user.files().content("SAVE0_2.ZOK"), damaged);
            }
            EXPECT_EQ(user.files().content("save0.zok"), earlier);
            user.ok();
        }
    }
    // Main menu I's save before main menu II starts writes the unusable values back as they were,
    // so their original is the one kept already.
    ScriptedUser user;
    const std::string damaged = example_with_garbled_periods_put(user.files());
    user.start(main_menu_1::menu1_main).ok().press(Key::enter).menu("Gravar no ZODAT.ZOK");
    ASSERT_NE(user.files().content("ZODAT.ZOK"), damaged);
    user.start(timetable_screens::menu2_window_main);
    EXPECT_THAT(user.screen(), Shows("SAVE0.ZOK já o guarda como estava com esses valores"));
    EXPECT_EQ(user.files().content("SAVE0.ZOK"), damaged);
    EXPECT_FALSE(user.files().has("SAVE0_2.ZOK"));

    // The copy read in its turn is kept too, as a save may be asked to go over it.
    user.start(main_menu_1::menu1_main)
        .press(Key::enter)
        .menu("Ler dados do/a disco/disquete")
        .choose_file("SAVE0.ZOK");
    EXPECT_THAT(user.screen(), Shows("ficou guardado em /escola/SAVE0_2.ZOK"));
    EXPECT_EQ(user.files().content("SAVE0_2.ZOK"), damaged);
}

TEST(DamagedValues, AreCopiedAsLongAsTheCopiesHaveNamesLeft) {
    for (const auto module : modules) {
        ScriptedUser user;
        const std::string damaged = example_with_garbled_periods_put(user.files());
        user.files().put("SAVE0.ZOK", "cópia 1");
        for (int number = 2; number <= 99; ++number)
            user.files().put("SAVE0_" + std::to_string(number) + ".ZOK",
                             "cópia " + std::to_string(number));
        user.start(module);
        EXPECT_THAT(user.screen(),
                    AllOf(Shows("Não foi possível guardar uma cópia dele, porque os nomes de"),
                          Shows("SAVE0.ZOK a SAVE0_99.ZOK já guardam todos cópias anteriores."),
                          Shows("copie-o à mão"), DoesNotShow("já guarda uma cópia anterior")));
        EXPECT_EQ(user.files().content("SAVE0_99.ZOK"), "cópia 99");
        user.ok();
        EXPECT_FALSE(user.has_ended());
    }
}

// Another program holds the folder, and keeps the copy when it reads the file.
TEST(DamagedValues, AreNotCopiedByAProgramThatOnlyLooks) {
    for (const auto module : modules) {
        ScriptedUser user;
        const std::string damaged = example_with_garbled_periods_put(user.files());
        user.platform().launcher().folder_claim = {.holder = FolderHolder{.process = 4711}};
        user.start(module).yes();
        EXPECT_THAT(user.screen(),
                    AllOf(Shows("tempos por semana «Q» não é um número"),
                          Shows("Aqui só se consultam os dados, e nenhuma cópia dele é guardada:"),
                          Shows("guarda-a o programa que tem a pasta"), DoesNotShow("SAVE0")));
        EXPECT_FALSE(user.files().has("SAVE0.ZOK"));
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), damaged);
    }
}

TEST(DamagedValues, OfAProtectedFileAreNamedWithoutWhatTheyHoldBeforeTheKeyIsAsked) {
    ScriptedUser user;
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    std::vector<DataRecord> records =
        records_decode(example_damaged(user.files(), 305, "U01    5", "U01    Q")).records;
    records[file_access::position].set(file_access::key_digits, access_key_encode("Lua7"));
    user.files().put("ZODAT.ZOK", records_encode(records));
    user.start(main_menu_1::menu1_main);
    EXPECT_THAT(user.screen(), Shows("Linha 305: tempos por semana não é um número."));
    EXPECT_THAT(user.ok().screen(), Shows("Introduza a chave de acesso"));
}

TEST(DamagedValues, ANulByteThatCutsATextIsNamedWithWhatIsLeftOfIt) {
    for (const auto module : modules) {
        ScriptedUser user;
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        user.files().put("ZODAT.ZOK",
                         example_damaged(user.files(), 186, "Alice", std::string("Ali\0e", 5)));
        user.start(module);
        EXPECT_THAT(user.screen(), Shows("Em ZODAT.ZOK um carácter nulo corta estes textos:\n"
                                         "linha 186, que mostra só: ALV Ali"));
        EXPECT_FALSE(user.ok().has_ended());
    }
}

TEST(DataFileOfATextEditor, IsRefusedWithItsLikelyCause) {
    for (const bool converted : {true, false}) {
        for (const auto module : modules) {
            ScriptedUser user;
            user.files().put("lingua.zo", "LOGO=NO\r\n");
            example_school_put(user.files());
            std::string bytes = user.files().content("ZODAT.ZOK");
            // Saved by an editor in its own encoding, or with one line cut short by hand.
            bytes = converted ? to_utf8(bytes) : bytes.erase(20 * DataRecord::file_size, 1);
            user.files().put("ZODAT.ZOK", bytes);
            user.start(module);
            EXPECT_THAT(user.screen(), Shows("Comprimento de registo incorrecto"));
            EXPECT_EQ(testing::Value(user.screen(), Shows("codificação (UTF-8)")), converted);
            EXPECT_EQ(user.files().content("ZODAT.ZOK"), bytes);
        }
    }
}

/// The example school whose lessons come `times` times over, to optimise at once.
std::string example_grown(MemoryFiles& files, int times) {
    example_school_put(files);
    std::vector<DataRecord> records = records_decode(files.content("ZODAT.ZOK")).records;
    records[module_request::position].set(module_request::start_letter, "H");
    std::vector<DataRecord> grown;
    for (const DataRecord& record : records) {
        const int copies = record.is("U0") || record.is("U1") || record.is("PL") ? times : 1;
        grown.insert(grown.end(), static_cast<std::size_t>(copies), record);
    }
    return records_encode(grown);
}

TEST(LargeDataFile, IsRefusedByEveryModuleWithTheSameMessage) {
    // A hundred times is past the limit; eight hundred times, some 329,000 records, once crashed
    // main menu II as it read them.
    for (const int times : {100, 800}) {
        for (const auto module : modules) {
            ScriptedUser user;
            user.files().put("lingua.zo", "LOGO=NO\r\n");
            const std::string grown = example_grown(user.files(), times);
            user.files().put("ZODAT.ZOK", grown);
            user.start(module);
            EXPECT_THAT(user.screen(), Shows("tem mais de 32767 registos e não pode ser lido."));
            EXPECT_EQ(user.files().content("ZODAT.ZOK"), grown);
        }
    }
}

TEST(EmptyDataFile, IsToldFromAMissingOneAndReplacedOnlyWhenTheUserSaysSo) {
    ScriptedUser user;
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    user.files().put("ZODAT.ZOK", "");
    user.start(main_menu_1::menu1_main);
    EXPECT_THAT(user.screen(), Shows("O ficheiro ZODAT.ZOK existe, mas está vazio."));
    EXPECT_THAT(user.screen(), Shows("Criar um novo ficheiro por cima dele? (S/N)"));
    EXPECT_EQ(user.box().preset, BoxButton::no);
    user.no().cancel();
    EXPECT_EQ(user.exit_code(), 18);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), "");

    user.start(main_menu_1::menu1_main).yes().press(Key::escape);
    EXPECT_THAT(user.files().content("ZODAT.ZOK"), testing::StartsWith("A0zoKadro/13.2"));
}

// Less than its first line is no empty file, whatever its name: the next save would leave nothing
// of it.
TEST(DataFileCutShort, InItsFirstLineIsKeptAndNotCalledEmpty) {
    const auto cut_put = [](ScriptedUser& user, const char* name) {
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        example_school_put(user.files());
        std::string cut = user.files().content("ZODAT.ZOK").substr(0, 20);
        user.files().put(name, cut);
        return cut;
    };
    const auto told_and_kept = [](ScriptedUser& user, const std::string& cut) {
        EXPECT_THAT(user.screen(), AllOf(Shows("cortado depois da linha 0."), DoesNotShow("vazio"),
                                         DoesNotShow("Pode continuar")));
        EXPECT_EQ(user.files().content("SAVE0.ZOK"), cut);
    };
    for (const auto module : modules) {
        ScriptedUser user;
        const std::string cut = cut_put(user, "ZODAT.ZOK");
        user.start(module);
        told_and_kept(user, cut);
        if (module == timetable_screens::menu2_window_main)
            continue;
        EXPECT_THAT(user.ok().screen(), AllOf(Shows("Criar um novo ficheiro por cima dele? (S/N)"),
                                              DoesNotShow("vazio")));
        EXPECT_EQ(user.box().preset, BoxButton::no);
    }
    // A save copy, which has no end mark, chosen to be read.
    ScriptedUser user;
    const std::string cut = cut_put(user, "SAVE1.ZOK");
    user.start(main_menu_1::menu1_main)
        .press(Key::enter)
        .menu("Ler dados do/a disco/disquete")
        .choose_file("SAVE1.ZOK");
    told_and_kept(user, cut);
}

TEST(EmptyDataFile, IsNoFileCutShortToMainMenuTwoNorACopyThatKeepsTheNextOneOut) {
    ScriptedUser user;
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    user.files().put("ZODAT.ZOK", "");
    user.start(timetable_screens::menu2_window_main);
    EXPECT_THAT(user.screen(), AllOf(Shows("O ficheiro ZODAT.ZOK existe, mas está vazio."),
                                     DoesNotShow("cortado")));
    EXPECT_FALSE(user.files().has("SAVE0.ZOK"));

    // As an earlier version left it.
    user.files().put("SAVE0.ZOK", "");
    const std::string damaged = example_damaged(user.files(), 305, "U01    5", "U01    Q");
    user.files().put("ZODAT.ZOK", damaged);
    user.start(timetable_screens::menu2_window_main);
    EXPECT_THAT(user.screen(), Shows("ficou guardado em SAVE0.ZOK"));
    EXPECT_EQ(user.files().content("SAVE0.ZOK"), damaged);
}

}  // namespace
}  // namespace kadro
