/*
 * Types into a single input field and checks the text, the key that ended the field and whether it
 * counts as changed. The preset string sets the width, and the field edits that same string,
 * padding it with blanks. Results are valid only once the field has ended, so several tests look
 * at the screen or at has_ended in between. The later tests wrap the field in a loop that asks
 * again until a check accepts the text, and translate single key presses into key codes.
 */
#include "data_format/code_page.h"
#include "framework/input/asked_field.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

class FieldInput : public testing::Test {
protected:
    ScriptedUser& edit(std::string preset, FieldOptions options = {}) {
        text = std::move(preset);
        // The options are captured by value because edit returns while the field is still open,
        // and the body goes on using them during the later steps of the user.
        return console_start(user, [this, options](Console& console) {
            result = console.field_input(text, 5, 10, options);
        });
    }

    std::string text;
    FieldResult result;
    // Declared last and so destroyed first, while the text and result that its body refers to
    // still exist.
    ScriptedUser user;
};

TEST_F(FieldInput, TypingEditsTheText) {
    // The first letter typed replaces the preset, so "a" turns "ABC  " into "A    ". Without
    // auto_exit a field of two ends at the third letter, which is dropped; with it, the second
    // letter ends the field.
    const struct {
        std::string preset;
        FieldOptions options;
        std::string_view typed;
        std::string_view expected;
        int changed_to;
    } cases[] = {
        {"ABC  ", {}, "a\n", "A    ", 1},
        {"ABC  ", {}, "\n", "ABC  ", 0},
        {"      ", {}, "física\n", "FÍSICA", 6},
        {"     ", {.lower_case = true}, "Olá\n", "Olá  ", 3},
        {"     ", {}, "abx\bc\n", "ABC  ", 3},
        {"  ", {}, "abc", "AB", 2},
        {"  ", {.auto_exit = true}, "ab", "AB", 2},
        {"ABC", {.clear_on_blank = true}, " ", "   ", 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        ASSERT_TRUE(edit(entry.preset, entry.options).type(entry.typed).has_ended());
        // The field holds one byte per character in its code page, which is how the accented word
        // fits a width of six. It is converted only to be compared.
        EXPECT_EQ(to_utf8(text), entry.expected);
        EXPECT_EQ(result.changed_to, entry.changed_to);
        // However the field ended, by Enter, by a full width or by a blank, callers see the same
        // pair: right as the key and Enter as the raw key.
        EXPECT_EQ(result.key, Key::right);
        EXPECT_EQ(result.raw_key, Key::enter);
    }
}

TEST_F(FieldInput, ArrowsMoveInsideTheTextAndLeaveAtItsEnds) {
    // An arrow pressed first moves the cursor and keeps the preset, so "b" is inserted after the
    // A. The next arrow passes the C and the one after it leaves: the end is that of the text, not
    // of the five places.
    edit("AC   ").press(Key::right).type("b").press(Key::right);
    EXPECT_FALSE(user.has_ended());
    user.press(Key::right);
    EXPECT_EQ(text, "ABC  ");
    EXPECT_EQ(result.raw_key, Key::right);

    edit("AC").press(Key::left);
    EXPECT_EQ(result.key, Key::left);
}

TEST_F(FieldInput, DeletingAloneCountsAsAChange) {
    // Nothing is typed here, so a change cannot be told from typed letters alone.
    edit("AB ").press(Key::right).press(PhysicalKey::delete_forward).press(Key::down);
    EXPECT_EQ(text, "A  ");
    EXPECT_TRUE(result.changed());
}

TEST_F(FieldInput, EscapeKeepsWhatWasTypedButAMenuCommandDoesNot) {
    edit("OLD").type("new").press(Key::escape);
    EXPECT_EQ(text, "NEW");

    // The command puts the old text back and is reported as Escape.
    edit("OLD").type("new").menu("Turmas");
    EXPECT_EQ(text, "OLD");
    EXPECT_EQ(result.key, Key::escape);
}

TEST_F(FieldInput, HiddenInputShowsNothing) {
    edit("     ", {.hidden = true}).type("xyz");
    EXPECT_THAT(user.screen(), DoesNotShow("XYZ"));
    user.press(Key::enter);
    EXPECT_EQ(text, "XYZ  ");
}

TEST_F(FieldInput, HasUndoAndTheClipboard) {
    // Copying must not alter the field, and Ctrl+U brings back the preset that "x" replaced.
    edit("SALA ").press_control('C').type("x").press_control('U').press(Key::enter);
    EXPECT_EQ(text, "SALA ");

    // The cut empties the field, so the paste goes in after the 1 and still fits the seven places.
    edit("SALA   ").press_control('X').type("1").press_control('V').press(Key::enter);
    EXPECT_EQ(text, "1SALA  ");
}

TEST_F(FieldInput, UndoGoesBackToTheStartAndTheEarlierTextOfARefusedValue) {
    // Ctrl+U also returns the cursor to the start, so "2" replaces the whole text again and is not
    // inserted into "15".
    edit("15").press(Key::right).type("x").press_control('U').type("2").press(Key::enter);
    EXPECT_EQ(text, "2 ");

    // With an earlier text given, Ctrl+U goes to that one and not to the preset, and this counts
    // as a change.
    edit("5A ", {.earlier = "12 "}).press_control('U');
    EXPECT_THAT(user.row(5), Shows("12"));
    user.press(Key::enter);
    EXPECT_EQ(text, "12 ");
    EXPECT_TRUE(result.changed());
}

TEST_F(FieldInput, HelpOpensAndTheKeyThatClosesItDoesNothingElse) {
    edit("   ").type("a").press(Key::f2);
    EXPECT_THAT(user.screen(), Shows("F2 explica o campo"));
    user.press(Key::escape);
    EXPECT_THAT(user.screen(), DoesNotShow("F2 explica o campo"));
    // The result still has its initial value, which shows that Escape closed the help and not the
    // field.
    EXPECT_EQ(result.key, Key::none);
    user.press(Key::down);
    EXPECT_EQ(text, "A  ");
    EXPECT_TRUE(result.changed());

    // A letter closes it too, and neither replaces the text nor is typed.
    edit("5A ").press(Key::f2).type("x");
    EXPECT_THAT(user.screen(), DoesNotShow("F2 explica o campo"));
    user.press(Key::enter);
    EXPECT_EQ(text, "5A ");

    // The comma expression first writes the chosen value into the string being edited and then
    // returns true, which ends the field as if Enter had been pressed.
    edit("   ", {.help = [this] { return text = "5A ", true; }}).press(Key::f2);
    EXPECT_EQ(text, "5A ");
    EXPECT_EQ(result.key, Key::enter);
}

TEST(AskedField, IsAskedUntilRightWhicheverKeyEndsItAndAMenuCommandLeavesIt) {
    std::string text;
    std::vector<std::string> offered;
    FieldResult result;
    const auto asked = [&](ScriptedUser& user) -> ScriptedUser& {
        // Text and list are reset here because all three runs share them. Each run has a user of
        // its own.
        text = "12";
        offered.clear();
        return console_start(user, [&](Console& console) {
            result =
                field_asked_until_right(console, text, 5, 10, {}, [&](std::string& typed, Key) {
                    offered.push_back(typed);
                    return typed != "XX";
                });
        });
    };
    // A refused text stays to be corrected, and Ctrl+U puts back the one from before it.
    ScriptedUser user;
    // The refused "XX" is still in the field when Ctrl+U brings back "12", and the 7 then replaces
    // it. The check sees the padded "7 ", never the 12.
    asked(user).type("xx\n").press_control('U').type("7\n");
    EXPECT_EQ(text, "7 ");
    EXPECT_EQ(offered, (std::vector<std::string>{"XX", "7 "}));

    // Escape keeps what was typed, once it is checked as on Enter.
    ScriptedUser leaving;
    // Escape is no way round the check: "XX" is refused and the field stays open until "34"
    // passes.
    asked(leaving).type("xx").press(Key::escape);
    EXPECT_FALSE(leaving.has_ended());
    leaving.type("34").press(Key::escape);
    EXPECT_EQ(text, "34");
    EXPECT_EQ(offered, (std::vector<std::string>{"XX", "34"}));
    EXPECT_EQ(result.raw_key, Key::escape);
    EXPECT_TRUE(result.changed());

    // A menu command leaves the text as it was, also while a refused one is asked again.
    ScriptedUser choosing;
    // The 5 typed after the refusal is dropped along with "XX", and the text from before the first
    // question returns, so nothing counts as changed.
    asked(choosing).type("xx\n").type("5").menu("Turmas");
    EXPECT_TRUE(choosing.has_ended());
    EXPECT_EQ(text, "12");
    EXPECT_FALSE(result.changed());
}

TEST(KeyCodes, ComeFromTheKeyAndItsModifier) {
    // A modifier can give a code of its own, map onto another key, as Shift+Tab does onto left, or
    // leave no code, as with Shift+Home. Ctrl+C has none either, although the field answers to it.
    const std::pair<KeyPressed, Key> cases[] = {
        {{PhysicalKey::home, Modifier::control}, Key::control_home},
        {{PhysicalKey::home, Modifier::shift}, Key::none},
        {{PhysicalKey::tab, Modifier::shift}, Key::left},
        {{PhysicalKey::f10}, Key::f10},
        {{PhysicalKey::f4, Modifier::shift}, Key{214}},
        {{PhysicalKey::f10, Modifier::control}, Key{230}},
        {{PhysicalKey::character, Modifier::control, 'd'}, Key{24}},
        {{PhysicalKey::character, Modifier::control, 'c'}, Key::none},
        {{PhysicalKey::character, Modifier::control, '+'}, Key::control_plus},
        {{PhysicalKey::character, Modifier::none, U'€'}, Key::none},
    };
    for (const auto& [pressed, key] : cases)
        EXPECT_EQ(key_translate(pressed).key, key);
}

}  // namespace
}  // namespace kadro
