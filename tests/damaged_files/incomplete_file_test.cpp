// A data file cut short, or empty: each module says so, and keeps it before it can write over it.
#include <gmock/gmock.h>

#include "allocation/allocation.h"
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
        // At a record boundary the counts of B1 show what is gone.
        {11'008, "o cabeçalho (B1) conta 127 aulas e o ficheiro tem 12;"},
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
            EXPECT_THAT(user.screen(), Shows("ficou guardado em SAVE0.ZOK"));
            EXPECT_EQ(user.files().content("SAVE0.ZOK"), cut);
            user.ok();
            EXPECT_FALSE(user.has_ended()) << length;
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

}  // namespace
}  // namespace kadro
