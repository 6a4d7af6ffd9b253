/*
 * Checks what a program keeps beside its data: the configuration it reads, the status file it
 * reads and writes, and the numbered safety copies. The files live in memory, so that a test can
 * put odd text, folders or failing operations in the way. Loading reports through a list of unread
 * files and saving through its result; the console turns both into messages. The automatic copy
 * also depends on a clock that the test moves by hand.
 */
#include "framework/settings/settings_files.h"

#include "framework/files/record_file.h"
#include "framework/settings/autosave.h"
#include "support/record_text.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

#include <set>

namespace kadro {
namespace {

using namespace std::chrono_literals;

TEST(Configuration, IsReadFromLinesOfAnyLength) {
    MemoryFiles files;
    // The lines differ in length, one ends in carriage return and line feed, and the last has no
    // line end. None of this, nor the ZZ line, makes the file count as unread.
    files.put("config.zo", "D01L1PLANO.TXT\nS0A7 1\r\nS2T3\nS2X1\nT03011   5\nP0COMP1L\nZZ?");
    UnreadFiles unread;
    const Configuration configuration = config_load(files, unread);
    EXPECT_TRUE(unread.empty());
    EXPECT_FALSE(configuration.printer_status_asked);
    EXPECT_EQ(configuration.printer_letter, 'L');
    EXPECT_FALSE(configuration.print_highlighting);
    EXPECT_EQ(configuration.print_destination, "PLANO.TXT");
    EXPECT_EQ(configuration.attributes[0].ink, 8);
    EXPECT_EQ(configuration.attributes[0].paper, 7);
    EXPECT_EQ(configuration.attributes[1].ink, std::nullopt);
    EXPECT_EQ(configuration.attributes[1].paper, 4);
    EXPECT_EQ(configuration.mode_letter, 'T');
    EXPECT_EQ(configuration.window_colour_letter, '3');
    EXPECT_EQ(configuration.beeps, Beeps::silent);
    EXPECT_FALSE(configuration.lower_case_input);
    EXPECT_TRUE(configuration.view_only);
    EXPECT_EQ(configuration.autosave_minutes, 30);
    EXPECT_EQ(configuration.save_copies, 5);
    EXPECT_EQ(configuration.printer_sequences, records_of({"P0COMP1L"}));
}

TEST(StatusFile, RoundTrips) {
    MemoryFiles files;
    ASSERT_TRUE(status_save(files, 'U',
                            {.columns = 100,
                             .variable_font = {"Liberation Sans", 700, 238},
                             .window_places = {{3022, -3, 12}, {4, 5, -20}},
                             .suppressed_buttons = {10289, 2, 3, 4, 5}}));
    // A sign stands behind its number: row -3 is written as 003- and column -20 as 020-. One K0
    // record takes four button numbers, so the fifth needs a record of its own.
    const auto expected =
        records_of({"D01000700000013¯", "D1Liberation Sans", "D2", "F03022003-012",
                    "F00004005 020-", "K010289 00002 00003 00004", "K000005"});
    EXPECT_EQ(record_file_read(files, "STATUSU.ZO").records, expected);
    UnreadFiles unread;
    // Loading U and saving it as V has to give the same bytes, which shows that loading loses
    // nothing of what was written.
    ASSERT_TRUE(status_save(files, 'V', status_load(files, 'U', unread)));
    EXPECT_EQ(files.content("STATUSV.ZO"), files.content("STATUSU.ZO"));
}

TEST(StatusFile, IsBoundedAndDropsThePlacesOfOtherLayouts) {
    MemoryFiles files;
    UnreadFiles unread;
    // A stored width of 80 is kept, but 50 becomes 81 and 999 becomes 120. The stored row 1
    // becomes 2. The place is dropped when the D0 record ends in 12 instead of the 13 that
    // status_save writes.
    files.put("STATUSU.ZO", "D00800400040013\nF00007001 004\n");
    EXPECT_EQ(status_load(files, 'U', unread).columns, 80);
    EXPECT_EQ(status_load(files, 'U', unread).window_places.at(0).row, 2);
    files.put("STATUSU.ZO", "D00500400040013\n");
    EXPECT_EQ(status_load(files, 'U', unread).columns, 81);
    files.put("STATUSU.ZO", "D09990400040012\nF00007001 004\n");
    EXPECT_EQ(status_load(files, 'U', unread).columns, 120);
    EXPECT_TRUE(status_load(files, 'U', unread).window_places.empty());
}

TEST(SettingsFiles, ThoseThatCannotBeReadOrWrittenAreNamed) {
    ScriptedUser user;
    // Folders stand for whatever cannot be read or written, such as a pipe or a protected file.
    user.files().folder_add("CONFIG.ZO");
    user.files().folder_add("STATUSV.ZO");
    console_start(user, [](Console& console) {
        // Both files are found unreadable at the start, before this wait. The status file is
        // written by program_end, so its second message comes after the key.
        console.key_wait();
        console.program_end(ModuleCode::end_unsaved);
    });
    for (const std::string_view name : {"ler o ficheiro CONFIG.ZO", "ler o ficheiro STATUSV.ZO"}) {
        EXPECT_THAT(user.screen(), Shows(std::string("Não foi possível ") + std::string(name)));
        user.ok();
    }
    user.type("\n");
    EXPECT_THAT(user.screen(), AllOf(Shows("Não foi possível gravar o ficheiro STATUSV.ZO"),
                                     Shows("STATUSV.ZO é uma pasta, não um ficheiro."),
                                     DoesNotShow("O disco pode estar cheio")));
    user.ok();
    EXPECT_TRUE(user.has_ended());
}

TEST(SaveCopies, MoveUpOnlyBehindACopyThatWasWrittenAndPastOneThatCannotMove) {
    std::set<std::string> outcomes;
    for (int n = 1;; ++n) {
        MemoryFiles files;
        files.put("SAVE1.ZOK", "one");
        files.put("save2.zok", "two");
        files.put("SAVE3.ZOK", "three");
        // Set after the three copies are in place. The loop ends with the first round in which the
        // writing needs fewer than n operations.
        files.fail_operation(n);
        const bool written = save_copies_write(files, records_of({"A0"}), 3);
        std::string all;
        for (const std::string& name : files.list("/escola"))
            all += name + '=' + files.content(name).substr(0, 2) + ' ';
        if (!files.has_failed()) {
            EXPECT_TRUE(written);
            // The listing gives the first two letters of each content: one has moved to place 2,
            // two to place 3, and three is gone. A moved copy takes the upper-case name of its new
            // place.
            EXPECT_EQ(all, "SAVE1.ZOK=A0 SAVE2.ZOK=on SAVE3.ZOK=tw ");
            break;
        }
        outcomes.insert(all);
        // Either the new copy 1 is there, or the two newest old ones are.
        EXPECT_EQ(written, all.starts_with("SAVE1.ZOK=A0")) << n;
        if (!written) {
            EXPECT_THAT(all, AllOf(Shows("=on"), Shows("=tw"))) << n;
        }
    }
    // The oldest copy, which cannot be replaced, stays; the one before it goes instead.
    EXPECT_THAT(outcomes, testing::Contains("SAVE1.ZOK=A0 SAVE3.ZOK=th save2.zok=on "));
}

TEST(Autosave, WaitsItsIntervalStartsAnewAtMidnightAndReportsAFailure) {
    ScriptedUser user;
    user.clock().set({2026, 9, 7, 23, 50, 0});
    console_start(user, [](Console& console) {
        Autosave autosave(console, [] { return records_of({"A0"}); });
        for (;; console.key_wait())
            autosave.autosave_check();
    });
    // The clock alone starts nothing: the key ends key_wait, and the loop in the body then runs
    // the check. Once SAVE1.ZOK exists the result stays true, so later calls tell by the screen
    // whether the copy failed.
    const auto pass_after = [&](std::chrono::minutes time) {
        user.clock().advance(time);
        return user.type("\n").files().has("SAVE1.ZOK");
    };
    // The first check falls at 00:05 on the next day and starts the interval of 30 minutes anew.
    // At 00:34 only 29 have passed, at 00:35 the copy is due. Counted from 23:50 it would have
    // been written at 00:34 already.
    EXPECT_FALSE(pass_after(15min));
    EXPECT_FALSE(pass_after(29min));
    EXPECT_TRUE(pass_after(1min));
    EXPECT_THAT(user.screen(), DoesNotShow("SAVE1"));

    user.files().fail_operation(2);
    EXPECT_TRUE(pass_after(30min));
    EXPECT_THAT(user.screen(), Shows("Não foi possível gravar a cópia de segurança"));

    // What stands in the way is named when it can be seen.
    user.ok().files().obstacle_set({SaveObstacle::Kind::disk_full, "/escola"});
    // A failed copy does not end the automatic saving: the next try comes 30 minutes later and
    // fails again, this time with a known cause.
    user.files().fail_operation(2);
    pass_after(30min);
    EXPECT_THAT(user.screen(), AllOf(Shows("O disco está cheio."), DoesNotShow("Verifique se")));
}

}  // namespace
}  // namespace kadro
