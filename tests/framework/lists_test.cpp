/*
 * Drives the pick list and the selection list by scripted keys, clicks and scrolling, and checks
 * the rows shown and the result. The helpers pick and select start a console whose body runs a
 * list until it needs input; the test then acts through user. The body stores its answer in
 * result, which is worth reading once the list has ended.
 */
#include "framework/lists/selection_list.h"
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

constexpr WindowRequest five_rows{
    .row = 5, .column = 5, .height = 5, .width = 20, .scroll_bar = true};

std::string entry_text(int number) {
    return "Entrada " + std::to_string(number) + '.';
}

class Lists : public testing::Test {
protected:
    ScriptedUser& pick(int count) {
        // count is copied because the body goes on after pick has returned.
        return console_start(user, [this, count](Console& console) {
            console.windows().window_layout_define(1, five_rows);
            result = pick_list_run(console, {.layout = 1, .count = count, .text = entry_text});
        });
    }

    /// Over the ids 0, 10, 20 ... below a limit. A digit jumps to its hundred.
    ScriptedUser& select(int limit) {
        return console_start(user, [this, limit](Console& console) {
            KeyPress press;
            result = selection_list_run(
                console,
                {.layout = 1,
                 .window = five_rows,
                 .header_text = 1101,
                 .header_lines = 1,
                 .next =
                     [=](int id) {
                         // A negative id asks for the first entry; with a limit of 500 the last is
                         // 490, since 500 is not below it.
                         const int next = id < 0 ? 0 : id + 10;
                         return next < limit ? next : SelectionList::no_entry;
                     },
                 .jump_target = [&] { return (press.character - '0') * 100; },
                 .draw = [&](int id, int row) { console.window_text_show(entry_text(id), row, 2); },
                 .edit =
                     [&](int, int row) {
                         // jump_target reads this same press afterwards: '3' gives 3 * 100 = 300.
                         press = console.key_read(row, 2);
                         return press.key == Key::character ? Key::jump : press.key;
                     }});
        });
    }

    ListResult result;
    ScriptedUser user;
};

TEST_F(Lists, ThePickListPagesAndStopsAtItsEnds) {
    // Five steps down in three entries stop at entry 2, and paging on stays there.
    pick(3).press(Key::down, 5).press(Key::page_down).press(Key::enter);
    EXPECT_EQ(result.entry, 2);

    EXPECT_THAT(pick(50).press(Key::page_down).row(6), Shows("Entrada 4."));
    EXPECT_THAT(user.scroll(Scrolled::Kind::to_position, 99).row(10), Shows("Entrada 49."));
    user.click("Entrada 47.").click("Entrada 47.");
    EXPECT_TRUE(result.chosen());
    EXPECT_EQ(result.entry, 47);

    EXPECT_TRUE(pick(0).has_ended());
    EXPECT_FALSE(result.chosen());
}

TEST_F(Lists, TheSelectionListJumpsAndPages) {
    EXPECT_THAT(select(500).type("3").row(6), Shows("Entrada 300."));
    EXPECT_THAT(user.press(Key::page_down).row(6), Shows("Entrada 350."));
    // End goes to 490, Down stays there and Up leads to 480.
    user.press(Key::end).press(Key::down).press(Key::up).press(Key::enter);
    EXPECT_EQ(result.entry, 480);

    // A click outside the window counts as Escape.
    select(500).click(20, 60);
    EXPECT_EQ(result.key, Key::escape);

    EXPECT_THAT(select(0).screen(), Shows("Primeira linha"));
    EXPECT_TRUE(user.press(Key::enter).has_ended());
    EXPECT_FALSE(result.chosen());
}

}  // namespace
}  // namespace kadro
