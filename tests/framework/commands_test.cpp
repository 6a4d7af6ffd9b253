/*
 * Plays a user against a running module and checks how menu choices, keys, clicks and buttons
 * reach it. console_start runs the body it is given, and each step of the ScriptedUser carries
 * that body on to its next wait for input. The fixture's module notes what it receives, so a test
 * compares two lists: commands from the main loop and keys from the screen. The later tests start
 * bodies of their own to try pop-ups, menus and the stop button directly.
 */
#include "framework/input/stop_button.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

using testing::ElementsAre;

/// A module of one screen, which notes the commands it takes and the keys it gets.
class Dispatcher : public testing::Test {
protected:
    ScriptedUser& start() {
        return console_start(user, [this](Console& console) {
            // Without a way out here the loop below would never end: choosing Fim reaches this
            // hook, which ends the program with an exit code.
            console.hooks().module_end = [&](int) { console.program_end(ModuleCode::end_unsaved); };
            // Posted before the loop so that the first wait returns at once and a screen stands
            // before the user does anything. This is why 1500 heads the lists of commands.
            console.commands().post(1500);
            for (;;) {
                commands.push_back(console.main_menu_wait());
                screen_run(console);
            }
        });
    }

    void screen_run(Console& console) {
        // Each entry joins a key to the number of its label, and F3 alone has a second text, the
        // explanation shown on a click or in the function list.
        constexpr KeyFunction functions[] = {
            {Key::f3, 1203, 1303}, {Key::f4, 1204}, {Key::shift_f4, 1214}};
        console.screen_clear();
        console.key_bar().function_key_bar_show({1200, 1200}, functions);
        // Escape ends the screen and is not noted. A menu command also comes out of key_read as
        // Escape, and the main loop then fetches the command itself.
        for (Key key; (key = console.key_read(2, 1).key) != Key::escape;)
            keys.push_back(key);
    }

    std::vector<int> commands;
    std::vector<Key> keys;
    ScriptedUser user;
};

TEST_F(Dispatcher, AMenuCommandEndsTheScreenAndAFunctionItemIsAKey) {
    // Procurar stands for a key of the open screen and arrives as F3. Professores is a command: it
    // ends the screen and comes from the next wait as 1101.
    start().menu("Procurar").menu("Professores").menu("Fim");
    EXPECT_THAT(keys, ElementsAre(Key::f3));
    EXPECT_THAT(commands, ElementsAre(1500, 1101));
    EXPECT_EQ(user.exit_code(), 18);
    EXPECT_EQ(user.platform().launcher().notified_code, ModuleCode::end_unsaved);
}

TEST_F(Dispatcher, ASecondInstanceOnlySaysSo) {
    // Has to be set before start, which already runs the module. The body is then never entered,
    // so no command is noted and the launcher is told nothing.
    user.platform().launcher().other_instance_runs = true;
    EXPECT_THAT(start().screen(), Shows("não pode ser reiniciado"));
    EXPECT_EQ(user.ok().exit_code(), 0);
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(user.platform().launcher().notified_code);
}

TEST_F(Dispatcher, TheScreenIsBuiltAgainForAnotherSize) {
    start().resize(50);
    EXPECT_THAT(user.row(38), Shows("F3 Procurar"));
    // The 200 columns asked for are cut to 120. Each change of size ends the screen and repeats
    // its command, hence 1500 three times.
    user.menu("Colunas").type("200\n");
    EXPECT_EQ(user.window().rows.at(5).size(), 120u);
    EXPECT_THAT(commands, ElementsAre(1500, 1500, 1500));
}

TEST_F(Dispatcher, TheFirstClickOnALabelExplainsAndTheSecondActs) {
    EXPECT_THAT(start().click(23, 20).screen(), Shows("Procura pelo nome."));
    EXPECT_TRUE(keys.empty());
    // The second click on the same label acts as F3. The other two clicks hit places that stand
    // for Enter and Page Down, and the tool button gives the key of its function.
    user.click(23, 20).click(23, 80).click(25, 30).tool_button("Apagar tudo");
    EXPECT_THAT(keys, ElementsAre(Key::f3, Key::enter, Key::page_down, Key::shift_f4));
}

TEST_F(Dispatcher, TheFunctionListOffersEveryKey) {
    start().press(Key::f1);
    EXPECT_THAT(user.screen(), Shows("Procura pelo nome."));
    EXPECT_THAT(user.screen(), Shows("Shift+F4  Apagar tudo"));
    // The list opens on its first entry, so two steps down reach the third, Shift+F4. F1 is not
    // handed to the screen, and closing the list with Escape chooses nothing.
    user.press(Key::down, 2).press(Key::enter).press(Key::f1).press(Key::escape);
    EXPECT_THAT(keys, ElementsAre(Key::shift_f4));
    EXPECT_THAT(commands, ElementsAre(1500));
}

TEST_F(Dispatcher, TheFunctionListWidensForALongText) {
    const std::string text = "Procurar uma linha pelo nome, pela abreviatura ou por um padrao";
    // The language file gives F3 a label of 63 characters. It must be in place before start, and
    // the match fails if the list cuts the text.
    user.files().put("lingua.zo", "T  1U\r\nN 203 " + text + "\r\n");
    EXPECT_THAT(start().press(Key::f1).screen(), Shows(text));
}

TEST_F(Dispatcher, ASuppressedButtonStaysAwayUntilAllAreShown) {
    // While hiding is on, a click on a button removes it instead of acting. The second start shows
    // that this outlasts the program: two of three buttons are left.
    start().menu("Esconder botões").tool_button("Procurar").press(Key::escape).menu("Fim");
    EXPECT_EQ(start().window().tool_buttons.size(), 2u);
    EXPECT_EQ(user.menu("Mostrar botões").window().tool_buttons.size(), 3u);
}

TEST(Popups, WithoutAChoiceThePreviousCommandWaitsAgain) {
    CommandQueue after;
    ScriptedUser user;
    const auto body = [&](Console& console) {
        console.commands() = {.pending = 2000, .previous = 1500, .waiting = false};
        console.popup_command_run(1);
        // Copied out because the console is not at hand once the body has ended.
        after = console.commands();
    };
    // A choice replaces the pending 2000 by 1100. Cancelling puts the previous 1500 there and
    // marks it as waiting.
    console_start(user, body).menu("Turmas");
    EXPECT_EQ(std::pair(after.pending, after.waiting), std::pair(1100, false));
    console_start(user, body).cancel();
    EXPECT_EQ(std::pair(after.pending, after.waiting), std::pair(1500, true));
}

TEST(Popups, TheGreyListGreysItsItemsUntilTheyAreTakenOff) {
    ScriptedUser user;
    console_start(user, [](Console& console) {
        Menus& menus = console.menus();
        const auto enabled = [&menus] {
            // The pop-up is fetched anew on each call, since a list taken earlier would not show a
            // later change.
            std::vector<MenuItem> items = menus.popup(1);
            return menu_item_find(items, 1100)->enabled;
        };
        EXPECT_TRUE(enabled());
        menus.popup_item_grey_add(1100);
        // Added twice on purpose: a single removal must still free the item.
        menus.popup_item_grey_add(1100);
        EXPECT_FALSE(enabled());
        menus.popup_item_grey_remove(1100);
        EXPECT_TRUE(enabled());
    });
}

// The window builds its menus anew from a bar handed to it, and so closes one that the user has
// just opened: Alt with a letter opens one while a pop-up closes and the screen behind it comes
// back.
TEST(Menus, GoToTheWindowOnlyWhenTheyChange) {
    ScriptedUser user;
    std::vector<int> handed;
    console_start(user, [&](Console& console) {
        Menus& menus = console.menus();
        const auto present = [&] {
            menus.present();
            handed.push_back(user.platform().window().menu_bars_handed);
        };
        present();
        menus.menu_item_enable(5003, false);
        // Off and on again leaves the menus as they were, so the next present hands nothing over
        // and the count stays at 1.
        menus.menu_item_enable(5003, true);
        present();
        menus.menu_item_enable(5003, false);
        present();
    });
    ASSERT_THAT(handed, ElementsAre(1, 1, 2));
    std::vector<MenuItem> bar = user.window().menu_bar;
    EXPECT_FALSE(menu_item_find(bar, 5003)->enabled);
}

TEST(StopButton, EndsLongWork) {
    int steps = 0;
    ScriptedUser user;
    user.halt_at_poll(3);
    console_start(user, [&](Console& console) {
        // The button lives as long as the loop, and the limit of 100 ends the test even if the
        // press is never seen. steps rises only after a poll that said no, so 4 means that the
        // fifth poll saw the press.
        for (StopButton button(console, 1204); steps < 100 && !button.stop_button_poll(); ++steps)
            console.platform().clock().wait(std::chrono::milliseconds(500));
    });
    user.push_button("Apagar esta linha");
    EXPECT_EQ(steps, 4);
}

}  // namespace
}  // namespace kadro
