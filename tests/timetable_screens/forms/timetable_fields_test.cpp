/*
 * Runs small forms inside a workbench and plays the user against them. The body waits in
 * `field_form_run` while the test types, and the variables bound to the fields show what was kept.
 */
#include "timetable_screens/forms/timetable_fields.h"

#include "timetable_screens/workbench_fixture.h"

namespace kadro::timetable_screens {
namespace {

using TimetableFields = WorkbenchFixture;

TEST_F(TimetableFields, AKeyIsAskedForUntilItNamesAnElement) {
    // The three lessons define the classes 5A, 5B and 5C, in this order, which gives them the
    // numbers 1 to 3.
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).lesson(2, 1, {"5B", "ANA", "MAT"});
    school.lesson(3, 1, {"5C", "ANA", "MAT"});
    run([](Workbench& workbench) {
        ElementChoice first;
        // Far beyond the last class. Confirming the form settles it on class 3, though the user
        // never enters this field.
        ElementChoice last{"#9999"};
        const FieldFormEntry form[] = {
            {.label = 344, .row = 3, .column = 3},
            {0, 4, 3, element_key_field(workbench, ElementKind::school_class, first)},
            {0, 5, 3, element_key_field(workbench, ElementKind::school_class, last)},
        };
        EXPECT_EQ(field_form_run(workbench.console(), form), Key::confirm);
        EXPECT_EQ(first.element, engine::ElementRef(engine::ClassId{2}));
        EXPECT_EQ(last.element, engine::ElementRef(engine::ClassId{3}));
    });
    user.press(Key::up, 2).type("ANA\n");
    EXPECT_THAT(user.screen(), Shows("Abreviatura ANA não definida"));
    // Ctrl+U puts back the key from before the refused one, and what is typed then replaces it.
    user.ok().press_control('U');
    EXPECT_THAT(user.row(4), Shows("#1"));
    // One on from #1 is the second class, 5B.
    user.type("+1\n");
    EXPECT_THAT(user.row(4), Shows("5B"));
    // The end of the body shows that its checks have run too.
    EXPECT_TRUE(user.press(Key::confirm).has_ended());
}

TEST_F(TimetableFields, EscapeKeepsATypedTextOrNumberAndGivesUpAKeyNotLookedFor) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).lesson(2, 1, {"5B", "ANA", "MAT"});
    std::string text = "ABC";
    int number = 4;
    ElementChoice choice{"5A"};
    run([&](Workbench& workbench) {
        Console& console = workbench.console();
        const FieldFormEntry form[] = {
            {0, 3, 3, text_field(console, text, 5)},
            {0, 4, 3, number_field(console, number, 2)},
            {0, 5, 3, element_key_field(workbench, ElementKind::school_class, choice)},
        };
        // One form for each field, since Escape closes the whole form.
        for (int field = 0; field < 3; ++field)
            EXPECT_EQ(field_form_run(console, form), Key::escape);
    });
    // Each form begins on its first field.
    user.type("XYZ").press(Key::escape);
    // Enter passes the first field, so the 7 goes into the number. The next line passes two fields
    // to reach the key.
    user.type("\n7").press(Key::escape);
    user.type("\n\n5B").press(Key::escape);
    ASSERT_TRUE(user.has_ended());
    // The text is filled with blanks to the field's width of 5.
    EXPECT_EQ(text, "XYZ  ");
    EXPECT_EQ(number, 7);
    // Escape came before 5B was looked up, so the old key stays.
    EXPECT_EQ(choice.text, "5A");
}

}  // namespace
}  // namespace kadro::timetable_screens
