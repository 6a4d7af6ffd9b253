/*
 * Types into single fields, a day window and a small form, and checks the text they leave behind
 * and the key that ended them. The fields are opened one after another inside the body, so one run
 * of keys can pass through several of them.
 */
#include "records/fields/field_editors.h"

#include "records/entry/entry_fixture.h"
#include "records/fields/small_form.h"

namespace kadro::records {
namespace {

using FieldEditors = EntryFixture;

TEST_F(FieldEditors, ADateIsAskedAgainUntilItIsPossibleOrGivenUp) {
    Lines dates(4, "260901");
    start({}, [&](Workspace& opened) {
        for (std::string& date : dates)
            date_field_input(opened.console(), date, 5, 5, "260901");
    });
    EXPECT_THAT(user.type("31.2\n").screen(), Shows("Campo não numérico"));
    user.type("5.3\n");
    // Escape shows the stored date again, whether what was typed is a date or not.
    user.type("1.13").press(Key::escape).type("7.3").press(Key::escape).type(" \n");
    // 5 March without a year falls in 2027, after 1 September 2026. Both Escapes leave 260901 as
    // it was, and a blank with Enter empties the date to six spaces.
    EXPECT_EQ(dates, (Lines{"270305", "260901", "260901", "      "}));
}

TEST_F(FieldEditors, TheWindowForADayStoresItMonthFirst) {
    constexpr int prompt = 1101;
    std::string day = "0914";
    start({"C9260901270630"}, [&](Workspace& opened) {
        day_input_window(opened.console(), 6, opened.calendar(), day, prompt);
    });
    user.type("5.1\n");
    // The stored day has no year: 5.1 becomes month 01, then day 05.
    EXPECT_EQ(day, "0105");
}

TEST_F(FieldEditors, ASmallFormScrollsAndShiftsItsText) {
    SmallForm form{.fields = {{5, "abcdefgh"}, {6, "        "}},
                   .column = 10,
                   .visible_width = 4,
                   .ends = SmallForm::Ends::leave};
    Key key = Key::none;
    start({}, [&](Workspace& opened) { key = small_form_input(opened.console(), form); });
    // Delete leaves "bcdefgh ", and the inserted x pushes the last blank out: "bxcdefgh". End then
    // scrolls by four, so that "efgh" fills the four visible columns.
    user.press(Key::delete_forward).press(Key::right).press(Key::insert).type("x").press(Key::end);
    EXPECT_THAT(user.row(5), Shows(" efgh"));
    user.click(6, 11).type("y").press(Key::down);
    EXPECT_EQ(key, Key::down);
    // The second field shares the scroll of four: column 11 is one past the form's column 10, so y
    // lands at offset 4 + 1 = 5.
    EXPECT_EQ(form.fields[0].text + form.fields[1].text, "bxcdefgh     y  ");
}

TEST_F(FieldEditors, AHelpTextBringsItsRelatedTextsAndTheNextKeyOnlyClosesThem) {
    std::string symbols = "  ";
    Key key = Key::none;
    start({}, [&](Workspace& opened) {
        help_window_show(opened.console(), 2304);
        key = opened.console().field_input(symbols, 5, 5).key;
    });
    // Looks the wording up by its number, so the test does not depend on the texts themselves.
    const auto shown = [&](int text) {
        return to_utf8(trimmed(workspace->console().message_line(text)));
    };
    for (const int text : {2304, 2386, 2384})
        EXPECT_THAT(user.screen(), Shows(shown(text)));
    user.press(Key::escape);
    EXPECT_THAT(user.screen(), testing::Not(Shows(shown(2386))));
    user.type("P\n");
    // Had the closing Escape also reached the field, the input would have ended with it before "P"
    // was typed.
    EXPECT_EQ(key, Key::right);
    EXPECT_EQ(symbols, "P ");
}

}  // namespace
}  // namespace kadro::records
