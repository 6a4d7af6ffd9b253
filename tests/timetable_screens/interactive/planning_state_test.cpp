/*
 * Checks the state behind the interactive timetable without a screen: the cursor in the week, the
 * list of planning lines and the list of recent lessons. Each test builds its own object, feeds it
 * keys or calls, and compares the positions or contents that result. Most of the checks sit at a
 * limit, such as the end of the week or a full list.
 */
#include "engine/storage/record_store.h"
#include "support/school_builder.h"
#include "timetable_screens/interactive/state/period_cursor.h"
#include "timetable_screens/interactive/state/planning_list.h"
#include "timetable_screens/interactive/state/recent_lessons.h"

#include <gtest/gtest.h>

namespace kadro::timetable_screens {
namespace {

using Area = PeriodCursor::Area;

TEST(PeriodCursor, CountsTheColumnsThatFit) {
    EXPECT_EQ(visible_columns_compute(79, 1, 8), 58);
    EXPECT_EQ(visible_columns_compute(79, 3, 8), 22);
}

TEST(PeriodCursor, KeysMoveAndScrollWithinTheWeek) {
    // Periods count from zero, so 24 is the last of the 25. A row names its area only where the
    // keys leave the period columns.
    struct Case {
        std::vector<Key> keys;
        int period;
        int first_visible;
        Area area = Area::periods;
    };
    const Key day_start = control_key('A');
    const Key day_end = control_key('B');
    // Five days of five periods, twelve of which are visible.
    const Case cases[] = {
        {{Key::end, Key::right}, 12, 1},
        {{Key::end, Key::enter}, 16, 5},
        {{Key::control_end}, 13, 13},
        {{Key::control_end, Key::control_end}, 15, 13},
        {{Key::control_end, Key::end, Key::right, Key::enter}, 24, 13},
        {{Key::control_end, Key::control_left}, 10, 10},
        {{Key::control_end, Key::control_home}, 0, 0},
        {{Key::control_right, Key::left}, 5, 5, Area::name},
        {{Key::control_right, Key::home, Key::left}, 4, 4, Area::kind},
        {{Key::home, Key::left, Key::right}, 0, 0, Area::name},
        {{Key::control_right, Key::home, Key::right, Key::right}, 5, 5},
        {{Key::end, Key::control_left}, 10, 0},
        {{day_end, day_end, day_end}, 14, 3},
        {{Key::end, day_start, day_start}, 5, 0},
        {{Key::right, Key::control_plus, control_key('D'), Key::control_minus}, 6, 0},
        {{Key::right, Key::control_minus}, 1, 0},
        {{Key::end, control_key('Z')}, 11, 5},
    };
    const engine::TimeGrid week =
        engine::time_grid_build(engine::RecordStore(SchoolBuilder().records()));
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        PeriodCursor cursor(week);
        // The expected numbers rest on these 12 columns. End goes to period 11, the last one
        // visible, and Right then goes to 12 and scrolls the window to 1. Control+End scrolls to
        // 25 - 12 = 13.
        cursor.layout_set(5, 12);
        // A key must count as handled even when the cursor cannot move, as with Right on period
        // 24.
        for (const Key key : c.keys)
            EXPECT_TRUE(cursor.key_handle(key));
        EXPECT_EQ(cursor.period(), c.period);
        EXPECT_EQ(cursor.first_visible(), c.first_visible);
        EXPECT_EQ(cursor.area(), c.area);
    }
}

TEST(PlanningList, HoldsNoMoreThanItsCapacityAndScrollsToItsEnd) {
    PlanningList list(13);
    std::vector<PlanningLine> many(400, PlanningLine::of(engine::RoomId{1}));
    // The last line differs from the other 399, so finding it at the end shows that a full list
    // keeps the end of its input.
    many.back() = PlanningLine::separator();
    list.tail_replace(many);
    EXPECT_EQ(list.last_used(), PlanningList::capacity - 1);
    EXPECT_EQ(list[list.last_used()].kind, LineKind::separator);

    list.planning_list_scroll_down(1000);
    list.cursor_move(1000);
    EXPECT_EQ(list.last_visible(), PlanningList::capacity - 1);
    EXPECT_EQ(list.current(), list.last_visible());
    list.planning_list_scroll_up(1000);
    EXPECT_EQ(list.current(), 12);
}

TEST(RecentLessons, KeepsTheLatestTwentyEachOnce) {
    RecentLessons recent;
    for (std::size_t lesson = 0; lesson < 22; ++lesson)
        recent.recent_lesson_add(engine::LessonId::at(lesson));
    // The list holds 21 down to 2 here, newest first. Adding 10 again moves it to the front
    // without a second entry, and appending 0 to the full list leaves 2 at the back.
    recent.recent_lesson_add(engine::LessonId::at(10));
    recent.append(engine::LessonId::at(0));
    ASSERT_EQ(recent.lessons().size(), 20U);
    EXPECT_EQ(recent.lessons().front().index(), 10U);
    EXPECT_EQ(recent.lessons().back().index(), 2U);
}

}  // namespace
}  // namespace kadro::timetable_screens
