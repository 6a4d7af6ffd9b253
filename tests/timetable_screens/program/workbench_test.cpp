/*
 * Tests the tools shared by the screens of the module: message texts, field forms, the choice of
 * weeks, the work protocol and the language list. The body given to run() works on a loaded
 * workbench and comes to a stop when it waits for a key. The test then sends keys from outside,
 * which carry the body on. A final has_ended() makes sure that the body came to its end, because
 * expectations behind a wait would otherwise go unchecked.
 */
#include "data_format/code_page.h"
#include "engine/weeks/week_selection.h"
#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/program/language_choice.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/weeks/week_range.h"
#include "timetable_screens/workbench_fixture.h"

namespace kadro::timetable_screens {
namespace {

using namespace std::chrono_literals;

// Lesson 12 belongs to group B and stands in the first period of the first day. With two week
// types it is missing in one week and present in another, which the paging test relies on.
class OnTheWorkbench : public WorkbenchFixture {
protected:
    OnTheWorkbench() {
        school.week_types(2)
            .lesson_group("B", " X")
            .lesson(12, 1, {"5A", "ANA", "MAT"})
            .in_group("B")
            .placed(1, 1);
    }
};

TEST_F(OnTheWorkbench, MessagesNameTheObjectsOfTheTimetable) {
    run([](Workbench& workbench) {
        const auto text = [&](int message, const engine::MessageValues& values) {
            return to_utf8(workbench.status().text(message, values));
        };
        // Ids follow the order of entry and are not the numbers people see: id 1 is lesson 12, and
        // the message must show 12.
        const engine::LessonId lesson{1};
        EXPECT_EQ(text(7121, {.text = "1A"}), "Abreviatura 1A não definida !");
        EXPECT_THAT(text(8003, {.lesson = lesson, .element = engine::TeacherId{1}}),
                    Shows("No. 12 , Sala ANA ,"));
        // With no lesson given the number becomes 0, and a lesson passed as the element is shown
        // by its number.
        EXPECT_THAT(text(8003, {.element = lesson}), Shows("No. 0 , Sala 12 ,"));
        EXPECT_EQ(text(8916, {.count = 12345, .text = "BWSZ"}), "BWSZ Lfd-Nr=12345");
        // Periods run on from day to day, counted from 0. Period 7 is 5 + 2 with five periods a
        // day, so it is the third of the second day, TE-03. A negative number has its minus
        // written behind it.
        EXPECT_THAT(text(8903, {.period = 0, .second_period = 7, .numbers = {-4, 7}}),
                    Shows("SG-01 (4-    ) nach TE-03 (7     )"));
    });
    EXPECT_TRUE(user.has_ended());
}

TEST_F(OnTheWorkbench, AFormPassesOverLabelsAndGoesRoundUntilItIsConfirmed) {
    // These stand outside the body because it goes on with the keys sent after run() has returned,
    // and they are read at the very end.
    std::string name;
    bool answer = false;
    Key ended_by = Key::none;
    run([&](Workbench& workbench) {
        Console& console = workbench.console();
        const FieldFormEntry form[] = {
            {.label = msg::school_texts, .row = 2, .column = 2},
            {msg::page_header, 3, 2, text_field(console, name, 4)},
            {msg::save_changed_data, 4, 2, yes_no_field(console, answer), LabelPlace::behind},
        };
        const OpenWindow window(console.windows(), {.height = 3, .width = 40});
        ended_by = field_form_run(console, form);
    });
    // The click on the label must bring the cursor into the yes/no field, since the n typed next
    // turns its S into a no.
    user.press(Key::up).type("ab\nxs").type("c").click("Gravar os dados");
    EXPECT_THAT(user.screen(), Shows("S Gravar os dados alterados ?"));
    user.type("n").press(Key::confirm);

    EXPECT_EQ(ended_by, Key::confirm);
    EXPECT_EQ(name.front(), 'C');
    EXPECT_FALSE(answer);
}

TEST_F(OnTheWorkbench, PagingToTheNextWeekShowsItsLessons) {
    run([](Workbench& workbench) {
        // Held as a reference, so the same cell is seen empty and then filled: choosing weeks
        // refills the timetable in place.
        const engine::TimetableCell& cell = workbench.model()[engine::ClassId{1}].cell(0);
        EXPECT_TRUE(cell.empty());
        EXPECT_NE(week_range_select(workbench, 3004, -6, 45), Key::escape);
        EXPECT_FALSE(cell.empty());
        EXPECT_EQ(week_range_header(workbench), "14.9.SG-B/38-18.9.SE-B/38");

        EXPECT_EQ(dated_range_form_run(workbench, 3004, -6, 45), Key::enter);
        EXPECT_EQ(workbench.model().weeks.chosen_last, 19);
    });
    // The first Page Down and Enter serve the week selection, the second pair the form with dates.
    user.press(Key::page_down).press(Key::enter).press(Key::page_down).press(Key::enter);
    EXPECT_TRUE(user.has_ended());
}

TEST_F(OnTheWorkbench, TheWorkProtocolSumsEachFunctionButNotTheMenu) {
    run([](Workbench& workbench) {
        for (const int title :
             {msg::school_texts, msg::main_menu_title, msg::page_footer, msg::school_texts}) {
            workbench.menu2_header_show(title);
            // Each title is left standing for 65 seconds before the next one, or the protocol,
            // ends its time.
            workbench.console().platform().clock().wait(65s);
        }
        work_protocol_show(workbench);
    });
    // The school texts were shown twice: 2 * 65 = 130 seconds, written 2.10.
    EXPECT_THAT(user.screen(), Shows("│    2.10.Textos escolares"));
    EXPECT_THAT(user.screen(), Shows("│    1.05.Pé de página"));
    // The sum is 3 * 65 = 195 seconds, or 3.15. With the time in the menu it would be 4.20.
    EXPECT_THAT(user.screen(), Shows(" 3.15."));
}

TEST_F(OnTheWorkbench, TheLanguageListMarksTheDataWithTheLetterTaken) {
    run([](Workbench& workbench) {
        const ListEntry languages[] = {{msg::page_header, 536},
                                       {msg::page_footer, 537, ListEntry::Kind::disabled},
                                       {msg::school_texts, 546, ListEntry::Kind::confirmed}};
        language_pick_list_run(workbench, languages);
        EXPECT_EQ(workbench.model().store.header("B1").character(school_totals::language_letter),
                  'S');
    });
    user.press(Key::enter).type("7");
    EXPECT_THAT(user.screen(), Shows("NUM-LOCK"));
    // The no leaves the list open for the keys that follow, and the yes closes it and writes the
    // letter.
    user.press(Key::down).press(Key::enter).no().type("c").press(Key::up).press(Key::enter).yes();
    EXPECT_TRUE(user.has_ended());
}

}  // namespace
}  // namespace kadro::timetable_screens
