/*
 * Drives the entry forms as a user would and checks the screen, the stored header and what each
 * form returns. A test gives start the lines of its data and a body that opens the screens; the
 * body runs until a screen waits for a key, and the user calls then carry it on. Results are
 * captured by reference, so they change only once a form has returned, and the locals they live in
 * must outlast the whole dialogue.
 */
#include "records/dictionary/header_fields.h"
#include "records/entry/entity_goto.h"
#include "records/entry/entry_fixture.h"
#include "records/entry/kind_chooser.h"
#include "records/entry/optimisation_form.h"
#include "records/entry/record_form.h"
#include "records/entry/save_header_form.h"

namespace kadro::records {
namespace {

using Forms = EntryFixture;

TEST_F(Forms, EscapeKeepsWhatWasTypedAndClicksChooseFields) {
    static constexpr LayoutEntry layout[] = {
        form_field("aplv", 3, 2).display_only(),
        form_field("aanf", 4, 2).shown_as(Display::date),
        form_field("afdr", 5, 2),
        form_field("asnr", 7, 2),
        form_field("alup", 9, 2).shown_as(Display::time_stamp).display_only(),
    };
    Key ending = Key::none;
    start({"A42609141205"}, [&](Workspace& opened) {
        ending =
            RecordForm(opened, header_field_map(layout), {.bar_text = 10500}).record_form_run();
    });
    // The ten digits behind "A4" are read in pairs, year first: 26 09 14 12 05 becomes 14.09.26
    // 12:05.
    EXPECT_THAT(user.screen(), Shows("14.09.26 12:05"));
    // Escape checks what was typed as Enter does, and a refusal keeps the form open.
    user.type("1.9.26\n").type("x").press(Key::escape);
    // "x" is neither yes nor no, so Escape is refused; that ending is still none proves that the
    // form has not returned.
    EXPECT_THAT(user.screen(), Shows("S(im) ou N(ão) ?"));
    EXPECT_EQ(ending, Key::none);
    user.type("s").click("Código da Escola").type("E17").press(Key::escape);

    EXPECT_EQ(ending, Key::escape);
    // The header holds stored forms, not typed ones: "1.9.26" turns round to 260901, "s" becomes
    // "1" and "E17" is filled up to eight columns.
    EXPECT_EQ(header(school_year::position, school_year::first_day), "260901");
    EXPECT_EQ(header(optimisation_settings::position, optimisation_settings::print_errors), "1");
    EXPECT_EQ(header(school_details::position, school_details::school_code), "E17     ");
    EXPECT_THAT(user.screen(), Shows("Imprimir mensagens de erro S"));
}

TEST_F(Forms, AFormAndAListGiveBackTheHelpOfTheScreenThatOpenedThem) {
    constexpr int opener_help = 6701;
    static constexpr LayoutEntry layout[] = {form_field("asnr", 3, 2)};
    std::vector<int> helps;
    start({"K05A", "K1"}, [&](Workspace& opened) {
        Console& console = opened.console();
        console.help_set(opener_help);
        RecordForm(opened, header_field_map(layout), FormOptions{}).record_form_run();
        helps.push_back(console.help_number());
        MasterDataHooks hooks(opened);
        EntryScreen(opened, opened.data(), hooks).entry_screen_run(ElementKind::school_class);
        helps.push_back(console.help_number());
    });
    // The first Escape leaves the record form, the second the list of classes. Each help number is
    // read as soon as its screen has returned.
    user.type("E17").press(Key::escape).press(Key::escape);
    EXPECT_EQ(helps, (std::vector<int>{opener_help, opener_help}));
}

TEST_F(Forms, TimeStampsShowTwoDigitsEachWhicheverModuleWroteThem) {
    static constexpr LayoutEntry layout[] = {
        form_field("alup", 3, 2).shown_as(Display::time_stamp).display_only(),
        form_field("alop", 4, 2).shown_as(Display::time_stamp).display_only(),
    };
    // Main menu I writes its numbers left-aligned, the allocation module behind zeros.
    start({"A4261 5 9 5         2612311745"}, [&](Workspace& opened) {
        RecordForm(opened, header_field_map(layout), {.bar_text = 10500}).record_form_run();
    });
    // In pairs of columns the first stamp is "26", "1 ", "5 ", "9 ", "5 ", so each single digit
    // needs a zero put before it on the screen.
    EXPECT_THAT(user.screen(), Shows("05.01.26 09:05"));
    EXPECT_THAT(user.screen(), Shows("31.12.26 17:45"));
    user.press(Key::escape);
}

TEST_F(Forms, OptimisationInStagesNeedsItsPercentagesButCanBeLeft) {
    std::vector<bool> confirmed;
    start({}, [&](Workspace& opened) {
        confirmed.push_back(optimisation_parameters_edit(opened));
        confirmed.push_back(optimisation_parameters_edit(opened));
    });
    user.press(Key::up, 3).type("c").press(Key::f8);
    EXPECT_THAT(user.screen(), Shows("precisa de uma % mais elevada"));
    user.type("\t10").press(Key::f8);
    EXPECT_THAT(user.screen(), Shows("requer uma % inicial"));
    // Escape ends the first call with false although its percentages are still refused. The second
    // call opens at once in the same body, and the button confirms it.
    user.press(Key::escape).type("\t30\n").push_button(" Optimização");
    EXPECT_THAT(confirmed, testing::ElementsAre(false, true));
}

TEST_F(Forms, TheSaveFormEndsOnlyWithF8OrEscape) {
    bool save = false;
    start({}, [&](Workspace& opened) { save = save_header_edit(opened); });
    user.type("\nAno 2026/27").press(Key::f4);
    // Neither Enter nor F4 may end the form, so the body is still waiting here.
    EXPECT_FALSE(body_ended);
    user.press(Key::f8);
    EXPECT_TRUE(save);
    EXPECT_THAT(header(page_header::second_position, page_header::text),
                testing::StartsWith("Ano 2026/27"));
}

TEST_F(Forms, TheChooserOffersTheGivenKinds) {
    std::optional<ElementKind> chosen;
    start({}, [&](Workspace& opened) { chosen = record_type_choose(opened.console(), "KF"); });
    EXPECT_THAT(user.screen(), DoesNotShow("Salas"));
    // The letters "KF" limit the menu to classes and subjects; the entry picked comes back as its
    // kind.
    user.menu("Disciplinas");
    EXPECT_EQ(chosen, ElementKind::subject);
}

TEST_F(Forms, ARangeIsGivenByKeysOrSteps) {
    std::optional<EntityRange> range;
    start({"L0ANA", "L0=", "L0EVA", "L0IVO", "L0RUI"}, [&](Workspace& opened) {
        range = range_select(opened.console(), opened.data(), ElementKind::teacher);
    });
    user.no().type("ZED\n");
    EXPECT_THAT(user.screen(), Shows("Professor não definido"));
    // A small letter and a star are enough to find EVA, the third record. Page up then moves the
    // proposed end of the range to IVO, the fourth.
    user.type("e*\n").press(Key::page_up).type("\n");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, header_record_count + 2);
    EXPECT_EQ(range->last, header_record_count + 3);

    const RecordTable& data = workspace->data();
    // Nine steps from EVA would pass the last teacher, so the move stops at RUI, four records
    // after ANA.
    EXPECT_EQ(entity_goto(data, ElementKind::teacher, "+9", range->first), header_record_count + 4);
    // Counting passes over the record with the key "=": ANA is number 1 and EVA number 2, though
    // EVA is the third record.
    EXPECT_EQ(entity_goto(data, ElementKind::teacher, "#2"), range->first);
}

}  // namespace
}  // namespace kadro::records
