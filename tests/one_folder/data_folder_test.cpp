// Two programs on one data folder: the one that comes second only looks, and no save goes unasked
// over what another program wrote, nor fails without saying why.
#include <gmock/gmock.h>

#include "allocation/allocation.h"
#include "main_menu_1/main_menu_1.h"
#include "support/example_school.h"
#include "support/screen_matchers.h"
#include "timetable_screens/main_menu_2.h"
#include "timetable_screens/program/commands.h"

namespace kadro {
namespace {

using testing::AllOf;

// Pairs a program's entry point with the menu item that makes it save, so that one test body can
// drive all three. The tests compare run with menu2_window_main where that program needs other
// keys than the two others.
struct Module {
    int (*run)(Platform&);
    const char* save;  ///< the menu item that saves to ZODAT.ZOK
};

// ProtectedFolder takes modules[0] for main menu I, so that entry has to stay first.
constexpr std::array modules{
    Module{main_menu_1::menu1_main, "Gravar no ZODAT.ZOK"},
    Module{allocation::allocation_main, "Gravar no ZODAT.ZOK"},
    Module{timetable_screens::menu2_window_main, "Gravar dados no ficheiro ZODAT.ZOK"},
};

// Each value turns up in the text that HeldFolder expects on the screen; change one here and those
// strings must follow.
const FolderHolder other_holder{
    .user = "maria", .program = "ZorK1P", .host = "secretaria", .process = 4711};

/// The example school, with its start screen passed.
ScriptedUser& school_open(ScriptedUser& user, const Module& module) {
    // The caller has to put the school's files first; only the language file is added here, before
    // the start.
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    user.start(module.run);
    if (module.run != timetable_screens::menu2_window_main)
        user.press(Key::enter);
    return user;
}

// Three programs with two answers each make six runs on a folder that another program holds. No
// ends the program, yes opens it for looking, and either way the disk must stay as it was.
TEST(HeldFolder, IsNamedWithItsHolderAndOnlyLookedAtOrLeft) {
    for (const Module& module : modules) {
        for (const bool look : {false, true}) {
            ScriptedUser user;
            example_school_put(user.files());
            const std::string before = user.files().content("ZODAT.ZOK");
            // The claim has to be in place before the start, for the question is already on the
            // screen when start returns.
            user.platform().launcher().folder_claim = {.holder = other_holder};
            user.files().put("lingua.zo", "LOGO=NO\r\n");
            user.start(module.run);
            EXPECT_THAT(user.screen(),
                        AllOf(Shows("A pasta de dados está a ser usada por outro programa:"),
                              Shows("utilizador maria no programa ZorK1P"),
                              Shows("no processo 4711 do computador secretaria"),
                              Shows("Abrir os dados só para consulta, sem gravar nada? (S/N)")));
            EXPECT_EQ(user.box().preset, BoxButton::no);
            // Refusing ends the program with exit code 18, and the launcher is notified with
            // end_unsaved.
            if (!look) {
                EXPECT_EQ(user.no().exit_code(), 18);
                EXPECT_EQ(user.platform().launcher().notified_code, ModuleCode::end_unsaved);
            } else {
                user.yes();
                if (module.run != timetable_screens::menu2_window_main)
                    user.press(Key::enter);
                // The save item can still be chosen, but it answers with a box instead of writing;
                // ok closes that box before the menu is used again.
                EXPECT_THAT(user.menu(module.save).screen(), Shows("Modo de consulta"));
                user.ok().menu("Fim - Gravar dados (no ZODAT.ZOK)");
                // Main menu I and Vardin say once more that nothing is written.
                if (!user.has_ended())
                    user.ok();
                EXPECT_TRUE(user.has_ended());
            }
            EXPECT_EQ(user.files().content("ZODAT.ZOK"), before);
            // Checked after both answers: neither refusing nor ending from the menu may leave a
            // status file in a folder that someone else holds.
            for (const char* status : {"STATUSV.ZO", "STATUSU.ZO", "STATUSM.ZO"})
                EXPECT_FALSE(user.files().has(status)) << status;
        }
    }
}

// Without a hold that serves, two programs could write at once: the module says so, and only looks.
TEST(HeldFolder, ThatNobodyCanHoldOrWhoseHolderIsNotNamedIsOnlyLookedAt) {
    using enum LockFault;
    // A holder that is present but names nobody, which is not the same as a claim without any
    // holder.
    const FolderHolder unnamed;
    // The first case has a holder and no fault. The other six have a fault, and two of those a
    // holder as well. All the words in told must be on the same screen.
    const struct {
        FolderClaim claim;
        std::vector<const char*> told;
    } cases[] = {
        {{.holder = unnamed}, {"a ser usada por outro programa:", "o sistema não o diz"}},
        {{.fault = folder, .lock_file = "/escola/.ZODAT.LCK"},
         {"/escola/.ZODAT.LCK é uma pasta, não um ficheiro.", "Apague-o"}},
        {{.fault = link, .lock_file = "/escola/.ZODAT.LCK"}, {"é uma ligação", "Apague-o"}},
        {{.fault = other_users_file, .lock_file = "/escola/.ZODAT.LCK", .file_owner = "joao"},
         {"O ficheiro /escola/.ZODAT.LCK é do utilizador joao", "não podem escrever nele"}},
        {{.holder = other_holder, .fault = replaced, .lock_file = "/escola/.ZODAT.LCK"},
         {"/escola/.ZODAT.LCK foi apagado ou substituído", "utilizador maria no programa ZorK1P"}},
        {{.holder = unnamed, .fault = replaced}, {"o sistema não o diz"}},
        {{.fault = no_locks}, {"O sistema não guarda reservas de ficheiros nesta pasta."}},
    };
    for (const auto& [claim, told] : cases) {
        ScriptedUser user;
        example_school_put(user.files());
        const std::string before = user.files().content("ZODAT.ZOK");
        user.platform().launcher().folder_claim = claim;
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        user.start(main_menu_1::menu1_main);
        for (const char* line : told)
            EXPECT_THAT(user.screen(), Shows(line)) << told.front();
        // Only a fault brings the text about the missing reservation; the first case, with fault
        // none, passes this check by.
        if (claim.fault != none) {
            EXPECT_THAT(user.screen(),
                        AllOf(Shows("A pasta de dados não pode ficar reservada"),
                              Shows("Sem essa reserva, dois programas podem gravar")));
        }
        EXPECT_EQ(user.box().preset, BoxButton::no);
        // Yes accepts looking only, then Enter passes the start screen of main menu I.
        user.yes().press(Key::enter);
        EXPECT_THAT(user.menu("Gravar no ZODAT.ZOK").screen(), Shows("Modo de consulta"));
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), before);
    }
}

TEST(ChangedOnDisk, IsNotWrittenOverUnasked) {
    for (const Module& module : modules) {
        ScriptedUser user;
        example_school_put(user.files());
        school_open(user, module);
        // Another program saves in between.
        const std::string theirs = user.files().content("ZODAT.ZOK") + "\r\n";
        // The program has already read the file, so it knows the earlier bytes while the disk now
        // holds theirs, two bytes longer. Put before the start, these bytes would be the ones it
        // read, and there would be no change to ask about.
        user.files().put("ZODAT.ZOK", theirs);
        user.menu(module.save);
        EXPECT_THAT(user.screen(),
                    AllOf(Shows("ZODAT.ZOK mudou no disco depois de lido por este programa:"),
                          Shows("Gravar por cima? (S/N)")));
        EXPECT_EQ(user.box().preset, BoxButton::no);
        // Declined, the save must leave the other program's bytes untouched, and choosing the item
        // again must bring the question back.
        user.no();
        EXPECT_EQ(user.files().content("ZODAT.ZOK"), theirs);

        // Said yes to, the save goes over it; after that the file is this program's own again.
        user.menu(module.save).yes();
        EXPECT_NE(user.files().content("ZODAT.ZOK"), theirs);
        // Main menu II leaves a box open after the save, which has to be closed before the menu
        // can be used again.
        if (module.run == timetable_screens::menu2_window_main)
            user.ok();
        // The save before this one must also have renewed what the program compares with, or it
        // would now take its own bytes for another program's.
        user.menu(module.save);
        EXPECT_THAT(user.screen(), testing::Not(Shows("mudou no disco")));
    }
}

// Main menu I, handed back to, writes the hand-over into the file's head at once.
TEST(ChangedOnDisk, IsNotSaidOfWhatTheModuleWroteItself) {
    // One user serves both programs, so the second start finds the files as the first one left
    // them.
    ScriptedUser user;
    example_school_put(user.files());
    user.files().put("lingua.zo", "LOGO=NO\r\n");
    user.start(timetable_screens::menu2_window_main).menu(command::to_main_menu_1);
    user.platform().launcher().other_module_ran = true;
    user.start(main_menu_1::menu1_main).menu("Gravar no ZODAT.ZOK");
    EXPECT_THAT(user.screen(), testing::Not(Shows("mudou no disco")));
}

TEST(FailedSave, SaysWhatStandsInTheWay) {
    using Kind = SaveObstacle::Kind;
    // Pairs each obstacle with the words it must bring. The last one, with nothing filled in,
    // stands for an unknown cause and gets the general advice.
    const struct {
        SaveObstacle obstacle;
        const char* told;
    } cases[] = {
        {{Kind::read_only_file, "/escola/ZODAT.ZOK"},
         "O ficheiro /escola/ZODAT.ZOK está protegido contra escrita."},
        {{Kind::other_users_file, "/escola/ZODAT.ZOK", "joao"}, "é do utilizador joao"},
        {{Kind::name_taken, "/escola/.ZODAT.ZOK.tmp"},
         "A gravação precisa do nome /escola/.ZODAT.ZOK.tmp"},
        {{Kind::folder_protected, "/escola"}, "A pasta /escola está protegida contra escrita."},
        {{Kind::disk_full, "/escola"}, "O disco está cheio."},
        {{}, "O disco pode estar cheio, ou o ficheiro ou a pasta protegidos"},
    };
    for (const Module& module : modules) {
        for (const auto& [obstacle, told] : cases) {
            ScriptedUser user;
            example_school_put(user.files());
            school_open(user, module);
            const std::string before = user.files().content("ZODAT.ZOK");
            // The obstacle only supplies the reason to be told; the failure itself comes from
            // fail_from_operation. Both follow school_open, so that the start can still read the
            // file.
            user.files().obstacle_set(obstacle);
            // The read that compares the file, then the creation of the new one.
            user.files().fail_from_operation(2);
            user.menu(module.save);
            EXPECT_THAT(user.screen(), AllOf(Shows(told), Shows("O ficheiro fica como estava")))
                << told;
            EXPECT_EQ(user.files().content("ZODAT.ZOK"), before);
        }
    }
}

// Main menu I hands the work over by a save, which nobody can do in a protected folder.
TEST(ProtectedFolder, LetsMainMenuTwoShowTheFileAsItIs) {
    ScriptedUser user;
    example_school_put(user.files());
    school_open(user, modules[0]);
    const std::string before = user.files().content("ZODAT.ZOK");
    user.files().obstacle_set({SaveObstacle::Kind::folder_protected, "/escola"});
    // The read that compares the file, then the creation of the new one.
    user.files().fail_from_operation(2);
    // The validation that goes first asks this.
    user.menu("Horário-Consulta no écran   (Menu Principal II)").no();
    EXPECT_THAT(user.screen(), Shows("A pasta /escola está protegida contra escrita."));
    EXPECT_THAT(user.ok().screen(), Shows("Abrir o Menu Principal II só para consulta? (S/N)"));
    EXPECT_EQ(user.box().preset, BoxButton::no);
    // Nor can the status file be written there, and the user is told so as the module ends.
    EXPECT_THAT(user.yes().screen(), Shows("Não foi possível gravar o ficheiro STATUSV.ZO"));
    // Code 16 leads on to main menu II although nothing could be saved for it; code 17 further
    // down leads back to main menu I.
    EXPECT_EQ(user.ok().exit_code(), 16);

    // Operations succeed again, but the obstacle set above is not taken back, so main menu II
    // still finds the folder protected and opens the data only for looking.
    user.files().fail_nothing();
    user.start(timetable_screens::menu2_window_main);
    EXPECT_THAT(user.screen(), AllOf(Shows("A pasta /escola está protegida contra escrita."),
                                     Shows("abre os dados só para consulta")));
    EXPECT_THAT(user.ok().screen(), Shows("Visualização de horários"));
    EXPECT_EQ(user.menu(command::to_main_menu_1).exit_code(), 17);
    EXPECT_EQ(user.files().content("ZODAT.ZOK"), before);
}

TEST(FailedRead, OfAFolderUnderTheNameSaysSo) {
    for (const Module& module : modules) {
        ScriptedUser user;
        user.files().put("lingua.zo", "LOGO=NO\r\n");
        // The folder takes the place of the data file, so no example school is put; the obstacle
        // gives the reason that the screen must name.
        user.files().folder_add("/escola/ZODAT.ZOK");
        user.files().obstacle_set({SaveObstacle::Kind::folder, "/escola/ZODAT.ZOK"});
        user.start(module.run);
        EXPECT_THAT(user.screen(), AllOf(Shows("é uma pasta, não um ficheiro."),
                                         testing::Not(Shows("danificado"))));
    }
}

}  // namespace
}  // namespace kadro
