/*
 * Checks how message texts get their values, how a language file overrides them, and how boxes
 * turn keys and clicks into answers. The box tests start a console whose body shows a message and
 * waits, while the test acts through user. An answer is written to a variable outside the body, so
 * it is there to compare once the box has closed.
 */
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

TEST(Placeholders, AreFilledOnce) {
    // The text value itself looks like a placeholder, so filling it a second time would show.
    const MessageArguments values{
        .text = "*KK", .numbers = {42, 1234}, .class_key = "5A", .element = "ALV"};
    // Both calls keep the four places of *111, one with the number at the right, the other at the
    // left.
    EXPECT_EQ(text_placeholders_fill("(*111)", values, Spacing::kept), "(  42)");
    EXPECT_EQ(message_placeholders_expand("(*111)", values, Spacing::kept), "(42  )");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Turma *KKKK  aparece", "Turma 5A aparece"},
        {"*XXXX!", "*KK !"},
        {"que tenham *TTTT. Excepto *111.", "que tenham ALV. Excepto 42."},
        {"*2 aulas", "1234 aulas"},
        {"sem  valores: *.ZOK", "sem  valores: *.ZOK"},
        {"fim**resto", "fim"},
    };
    // Blanks after a filled value shrink to one, a double blank elsewhere stays, and '**' ends the
    // text.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(message_placeholders_expand(text, values), expected);
}

TEST(MessageTexts, TheLanguageFileReplacesSingleLines) {
    ScriptedPlatform platform;
    // Only numbers in the block of the test's module or in block 0 count, so the first N 101 and
    // the N 102 change nothing.
    platform.files().put("LINGUA.ZO", "N 101 antes do bloco\r\nT  1U\r\nN 101 First line\r\n"
                                      "T  9X\r\nN 102 ignorado\r\nLOGO=NO\r\nT  0\r\nN 400 Y=Yes");
    MessageTexts texts(test_module);
    texts.language_file_load(platform.files());
    EXPECT_THAT(texts.lines(1101), testing::ElementsAre("First line", "Segunda linha"));
    EXPECT_EQ(texts.message_text_get(1102, 0), "Apagar a turma *KKKK ?");
    EXPECT_EQ(texts.message_text_get(400), "Y=Yes");
    EXPECT_FALSE(texts.logo_wanted());
}

TEST(MessageBoxes, TheDesktopsDialogsSpeakTheModulesWords) {
    ScriptedUser user;
    console_start(user, [](Console&) {});
    const DialogWords& words = user.platform().dialogs().words;
    EXPECT_EQ(words.no, "&N\u00e3o");
    EXPECT_EQ(words.cancel, "&Cancelar");
    EXPECT_EQ(words.save, "&Gravar");
    EXPECT_EQ(words.file_types, "Ficheiros do tipo:");
}

TEST(MessageBoxes, AMissingTextShowsItsNumber) {
    ScriptedUser user;
    user.missing_texts_allow();
    console_start(user, [](Console& console) {
        // 14005 has no text and shows as E005: 14 becomes the letter E, and 5 is written with
        // three digits.
        console.message_show({1101, 14005}, BoxKind::notice);
    });
    EXPECT_EQ(user.box().text, "Primeira linha\nSegunda linha\nE005");
}

TEST(MessageBoxes, AQuestionGivesItsAnswer) {
    Answer answer{};
    ScriptedUser user;
    // kind is copied, as the body still runs after ask has returned.
    const auto ask = [&](BoxKind kind) -> ScriptedUser& {
        return console_start(user, [&, kind](Console& console) {
            answer = console.message_show({.messages = {1102},
                                           .kind = kind,
                                           .arguments = {.class_key = "5A"},
                                           .can_cancel = true});
        });
    };
    EXPECT_THAT(ask(BoxKind::no_preset).screen(), Shows("Apagar a turma 5A ?"));
    user.press(Key::enter);
    EXPECT_EQ(answer, Answer::no);
    ask(BoxKind::yes_preset).press(Key::enter);
    EXPECT_EQ(answer, Answer::yes);
    ask(BoxKind::yes_preset).cancel();
    EXPECT_EQ(answer, Answer::cancel);
}

TEST(MessageBoxes, OnTheCharacterScreenOnlyTheTwoLettersAnswer) {
    Answer answer{};
    ScriptedUser user;
    const auto ask = [&](Console& console) {
        answer = console.message_box_show({.messages = {1101}, .kind = BoxKind::yes_preset});
    };
    // Neither another letter nor Escape closes this box.
    EXPECT_FALSE(console_start(user, ask).type("x").press(Key::escape).has_ended());
    user.type("n");
    EXPECT_EQ(answer, Answer::no);
    console_start(user, ask).click("─S─");
    EXPECT_EQ(answer, Answer::yes);
}

}  // namespace
}  // namespace kadro
