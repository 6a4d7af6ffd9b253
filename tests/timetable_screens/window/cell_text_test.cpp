/*
 * Checks the texts and colours that the cells of a timetable get for a class, teacher or room, and
 * the search that turns a typed text into such an element. Each test first describes the school,
 * then passes check a body that works on the loaded workbench, without going through the screens.
 * Periods are counted from 0 through the whole week, with five to a day here, so 5 is Tuesday's
 * first period and 15 Thursday's.
 */
#include "timetable_screens/window/cell_text.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "timetable_screens/window/element_search.h"
#include "timetable_screens/window/element_texts.h"
#include "timetable_screens/workbench_fixture.h"

namespace kadro::timetable_screens {
namespace {

using enum CellDisplayMode;

class CellTexts : public WorkbenchFixture {
protected:
    static engine::ElementRef named(Workbench& workbench, std::string_view key) {
        return element_search_all_kinds(workbench, ElementKind::school_class, key);
    }

    /// The first three lines of a cell, as "a|b|c".
    static std::string lines(Workbench& workbench, std::string_view key, engine::PeriodIndex period,
                             CellDisplayMode mode) {
        // Trimming removes the blanks that pad a cell text, so the expected values need none; an
        // empty line leaves nothing between the bars.
        const auto line = [&](int number) {
            const CellPlace place{named(workbench, key), period};
            return std::string(trimmed(cell_text_build(workbench, place, mode, number).text));
        };
        return line(1) + '|' + line(2) + '|' + line(3);
    }

    // The routine must have run to its end; a body that stopped to wait for the user would fail
    // here.
    void check(std::function<void(Workbench&)> body) { EXPECT_TRUE(run(body).has_ended()); }
};

TEST_F(CellTexts, EachElementSeesItsOwnPartOfACoupling) {
    constexpr Field class_range{.column = 4, .width = 2};
    school.room("S2").room("S9");
    school.room("S1", "S9");
    // The two digits give the first and last class of the lesson by position: 12 is 5A to 5B, 23
    // is 5B to 5C, and 33 is 5C alone. Hence 5B meets ANA and RUI, and ANA meets all three
    // classes.
    school.lesson(7, 1, {"5A", "ANA", "MAT", "S1"}).with("U1", class_range, "12");
    school.coupled({"5B", "RUI", "ING", "S2"}).with("U1", class_range, "23");
    // S9 takes the place of the first line's S1, so S1 has an empty cell while S9 shows ANA.
    school.coupled({"5C", "ANA", "FIS"}).with("U1", class_range, "33").placed(1, 1, ' ', "S9");
    // Without a teacher the cell shows a dot; without a room its text is empty.
    school.lesson(123, 1, {"5A", "", "EV"}).options("X").placed(1, 2);

    check([](Workbench& workbench) {
        const struct {
            std::string_view element;
            engine::PeriodIndex period;
            CellDisplayMode mode;
            std::string_view expected;
        } cases[] = {
            {"5A", 0, subjects, "MAT||"},         {"5B", 0, teachers, "ANA|RUI|"},
            {"5C", 0, subjects, "ING|FIS|"},      {"5B", 0, rooms, "S9|S2|"},
            {"ANA", 0, classes, "5A|5B|5C"},      {"ANA", 0, subjects, "MAT|FIS|"},
            {"RUI", 0, classes, "5B|5C|"},        {"S9", 0, teachers, "ANA||"},
            {"S2", 0, classes, "5B|5C|"},         {"S1", 0, classes, "||"},
            {"5A", 1, teachers, ".||"},           {"5A", 1, rooms, "||"},
            {"5A", 0, lesson_number, "07|07|07"}, {"5A", 1, lesson_number, "*123|*123|*123"},
        };
        for (const auto& [element, period, mode, expected] : cases)
            EXPECT_EQ(lines(workbench, element, period, mode), expected) << element;
        // The timetable's own text puts an x where the plain cell text is empty, so that a period
        // with a lesson does not look free.
        EXPECT_EQ(timetable_cell_text(workbench, {named(workbench, "5A"), 1}, rooms).text, " x   ");
    });
}

TEST_F(CellTexts, TheColourOfTheElementNamedComesBeforeThatOfTheLesson) {
    school.subject("MAT").with("F1", element_data::colour, "3");
    // Lesson 1 has colour 5 and its subject colour 3. When subjects are named, 3 wins; when
    // teachers are named, ANA has no colour, so the lesson's 5 comes first. Lesson 2 has none of
    // its own and falls back to the subject's 3.
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).with("U0", lesson_head::colour, "5").placed(1, 1);
    school.lesson(2, 1, {"5A", "ANA", "MAT"}).placed(1, 2);
    school.lesson(3, 1, {"5A", "ANA", "POR"}).placed(1, 3);
    check([](Workbench& workbench) {
        const auto colours = [&](CellDisplayMode mode) {
            std::string codes;
            for (engine::PeriodIndex period = 0; period < 4; ++period)
                codes += cell_text_build(workbench, {named(workbench, "5A"), period}, mode).colour;
            return codes;
        };
        EXPECT_EQ(colours(subjects), "33  ");
        EXPECT_EQ(colours(teachers), "53  ");
        EXPECT_EQ(colours(lesson_number), "53  ");
    });
}

TEST_F(CellTexts, AnEmptyCellTellsTheWeightOfItsPeriodOrItsDay) {
    school.teacher("ANA").request(-2, 1, 1).request(3, 1, 2).request(-3, 2, 1);
    // The lesson is not placed, so ANA's cells stay empty and can show weights. On Tuesday the
    // first period keeps its own -3, and the second, which has no request, takes the day's -1.
    school.day_request(-1, 2, 'T').lesson(1, 1, {"5A", "ANA", "MAT"});
    check([](Workbench& workbench) {
        std::string weights;
        for (const engine::PeriodIndex period : {0, 1, 2, 5, 6})
            weights += cell_text_build(workbench, {named(workbench, "ANA"), period}, requests).text;
        EXPECT_EQ(weights, "-2   +3        -3   -1   ");
    });
}

TEST_F(CellTexts, ALessonThatBeginsInMidWeekIsNotYetTaughtOnMonday) {
    school.lesson(1, 2, {"5A", "ANA", "MAT"})
        .with("U4", lesson_dates::valid_from, "0909")
        .with("U4", lesson_dates::valid_until, "1218")
        .placed(1, 1)
        .placed(4, 1);
    check([](Workbench& workbench) {
        const engine::Model& model = workbench.model();
        const engine::ElementRef school_class = named(workbench, "5A");
        // Teaching starts on Wednesday, 9 September, so Monday's cell holds two dots while
        // Thursday's already names the subject.
        EXPECT_EQ(timetable_cell_text(workbench, {school_class, 0}, subjects).text, "..   ");
        EXPECT_EQ(timetable_cell_text(workbench, {school_class, 15}, subjects).text, "MAT  ");
        EXPECT_EQ(lesson_validity_label(model, model[engine::LessonId{1}]),
                  "          9. 9./37-18.12./51");
    });
}

TEST_F(CellTexts, FreeTextsGoToThoseWhomTheirLineConcerns) {
    school.lesson(1, 1, {"5A", "ANA", "MAT"}).record("TXpara todos");
    // RUI's line has a text of its own, which replaces the general one for him. EVA's line has
    // none, so she gets the text of the first line.
    school.coupled({"5B", "RUI", "ING"}).record("TXso do Rui").coupled({"", "EVA", "ING"});
    check([](Workbench& workbench) {
        const auto title_for = [&](std::string_view key) {
            return element_texts_collect(workbench.model(), {engine::LessonId{1}},
                                         named(workbench, key))
                .title;
        };
        EXPECT_EQ(title_for("RUI"), "so do Rui");
        EXPECT_EQ(title_for("EVA"), "para todos");
    });
}

TEST_F(CellTexts, ElementsAreFoundByKeyPatternOrNumber) {
    for (const std::string_view key : {"1A", "1B", "MA", "mb", "MB"})
        school.school_class(key);
    school.lesson(1, 1, {"1A", "ma", "MAT"});
    check([](Workbench& workbench) {
        // In this order: a number with a sign counts from the element found before.
        const std::pair<std::string_view, std::string_view> cases[] = {
            {"#", "1A"},  {"+1", "1B"}, {"#999", "MB"}, {"+1", "MB"}, {"#3", "MA"},
            {"-3", "1A"}, {"#3", "MA"}, {"-5", "MB"},   {"1b", "1B"}, {"MB", "MB"},
            {"M*", "MA"}, {"?B", "1B"}, {"ma", "ma"},   {"MAT", ""},  {".", ""},
        };
        for (const auto& [text, key] : cases) {
            const engine::ElementRecord* const found = workbench.model().element(
                element_search_klr(workbench, ElementKind::school_class, text));
            EXPECT_EQ(found != nullptr ? found->key : "", key) << text;
        }
        // The school has no rooms, so even a number that would end at the last entry finds
        // nothing.
        EXPECT_FALSE(element_search(workbench, ElementKind::room, "#999"));
    });
}

}  // namespace
}  // namespace kadro::timetable_screens
