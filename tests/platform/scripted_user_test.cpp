// Every other test trusts the scripted user to notice when a script and a program disagree.

#include "support/screen_matchers.h"

namespace kadro {
namespace {

using testing::ThrowsMessage;

/// Asks before it ends on command 500, and lacks the text for command 501.
int small_program(Platform& platform) {
    Window& window = platform.window();
    window.open("Título", {});
    window.menu_bar_set(std::vector<MenuItem>{
        {.label = "&Ficheiro",
         .items = {{"&Fim", 500}, {"Ajuda", 501}, {.label = "Ler", .id = 502, .enabled = false}}}});
    for (;;) {
        const Event event = window.event_wait();
        const auto* const command = std::get_if<CommandChosen>(&event);
        // Command 501 reports text 7 as missing and waits on. Any other command asks the question,
        // and only yes ends the program with 18.
        if (command && command->id == 501)
            window.text_missing_report(7);
        else if (command && platform.dialogs().message_box_run(
                                {.text = "Terminar?", .is_question = true}) == BoxButton::yes)
            return 18;
    }
}

TEST(ScriptedUser, RunsAProgramStepByStepToItsEnd) {
    ScriptedUser user;
    user.start(small_program).type("é").menu("Fim");
    EXPECT_THAT(user.screen(), Shows("Terminar?"));
    // After no the program waits for events again, so the next step can choose the same command by
    // its full path.
    EXPECT_FALSE(user.no().has_ended());
    EXPECT_EQ(user.menu("Ficheiro > Fim").yes().exit_code(), 18);
    EXPECT_THROW(user.type("x"), ScriptFailure);
}

TEST(ScriptedUser, RefusesStepsThatDoNotFitAndShowsTheScreen) {
    ScriptedUser user;
    user.start(small_program);
    // The title stands in the window, so finding it in the message shows that the failure carries
    // the screen.
    const auto fails = ThrowsMessage<ScriptFailure>(Shows("Título"));
    EXPECT_THAT([&] { user.menu("Turmas"); }, fails);
    EXPECT_THAT([&] { user.menu("Ler"); }, fails);
    EXPECT_THAT([&] { user.ok(); }, fails);
    user.menu("Fim");
    EXPECT_THAT([&] { user.type("x"); }, fails);
    EXPECT_THAT([&] { user.cancel(); }, fails);
    // The no fits the open question. The step that fails is Ajuda, whose command reports a missing
    // text.
    EXPECT_THAT([&] { user.no().menu("Ajuda"); }, fails);
}

TEST(ScriptedUser, ReachesALongRunAtTheChosenPoll) {
    const auto count_polls = [](Platform& platform) {
        // Starts at 1 to count the poll that brings the event: with four empty polls before it,
        // the fifth gives 5.
        int polls = 1;
        while (!platform.window().event_poll())
            ++polls;
        return polls;
    };
    ScriptedUser user;
    EXPECT_EQ(user.at_poll(5, CloseRequested{}).start(count_polls).exit_code(), 5);
    // The run halts at its third poll, and the typed x is what that poll returns.
    EXPECT_EQ(user.halt_at_poll(3).start(count_polls).type("x").exit_code(), 3);
}

}  // namespace
}  // namespace kadro
