/*
 * Places and removes single periods by hand and keeps cells, flags and option letters in step.
 * Placing first tests for collisions, then lifts the blocked marks, places the lesson without
 * rooms and at last gives it rooms; removing runs the other way and closes forbidden cells again.
 * Other edits can use `LessonWeeksScope` to work on the grids as the weeks of one lesson need
 * them.
 */
#include "engine/editing/placements.h"

#include "engine/editing/option_edits.h"
#include "engine/editing/room_edits.h"
#include "engine/grid/grids.h"
#include "engine/grid/placing.h"
#include "engine/grid/week_sync.h"

namespace kadro::engine {
namespace {

bool is_forbidden(const GridElement& element, PeriodIndex period) {
    return (element.request_at(period) & request::forbidden) != 0;
}

// Rooms are not visited: they never stop a placement, and are dealt with once the lesson stands.
template <class Action>
void attendees_visit(Model& model, const LessonRecord& lesson, Action action) {
    for (const ClassId id : lesson.classes)
        action(model[id]);
    for (const TeacherId id : lesson.teachers)
        action(model[id]);
}

// Accepting a collision opens only the classes. A teacher who is busy at the period refuses the
// lesson in either case.
bool is_occupied(Model& model, const LessonRecord& lesson, PeriodIndex period,
                 ClassCollision collision) {
    bool occupied = false;
    attendees_visit(model, lesson, [&](const Attendee& element) {
        const bool may_share =
            element.kind == ElementKind::school_class && collision == ClassCollision::accepted;
        occupied = occupied || (!may_share && !element.cell(period).empty());
    });
    return occupied;
}

/// All who meet in a class need the mark, for a load may place them in any order.
void overlap_allow(Model& model, LessonRecord& lesson, PeriodIndex period) {
    // The lesson marks itself, because it is not in the cells yet when this runs.
    lesson.set(LessonFlag::may_overlap);
    for (const ClassId id : lesson.classes)
        for (const CellLesson& other : cell_lessons_collect(model, id, period))
            model[other.lesson].set(LessonFlag::may_overlap);
}

/// False when some room was not free.
bool first_rooms_give(Model& model, LessonRecord& lesson, PeriodIndex period) {
    bool all_given = true;
    for (int slot = 1; slot <= lesson.slot_count(); ++slot) {
        // A slot that already counts a room for every period of the lesson is passed over, and
        // does not count as missing one.
        if (lesson.slot(slot).placed >= lesson.periods)
            continue;
        // Only the room named by the slot is tried, not the rest of its chain;
        // `missing_rooms_place` goes through the chain.
        RoomRecord& room = model[lesson.slot(slot).room];
        if (room.cell(period).empty() && !is_forbidden(room, period))
            room_cell_place(model, room, lesson, period, slot);
        else
            all_given = false;
    }
    return all_given;
}

}  // namespace

// The selection is saved before it can change. A lesson valid in all weeks leaves it as it is.
LessonWeeksScope::LessonWeeksScope(Model& model, const LessonRecord& lesson)
    : model_(model), selected_before_(model.weeks.selected) {
    if (!lesson.has(LessonFlag::valid_in_all_weeks))
        lesson_weeks_select(model, lesson);
}

// The selection is put back first, for the sync is given only the model and reads the weeks from
// there.
LessonWeeksScope::~LessonWeeksScope() {
    model_.weeks.selected = selected_before_;
    grid_weeks_sync(model_);
}

CellObstacle cell_obstacle_find(Model& model, ElementRef element, PeriodIndex period,
                                LessonId lesson, LessonId partner) {
    const GridElement& grid = *model.grid_element(element);
    CellObstacle obstacle;
    // An occupied cell is never reported as forbidden, even where the request forbids it; its
    // occupants are listed instead.
    obstacle.forbidden = grid.cell(period).empty() && is_forbidden(grid, period);
    for (const CellLesson& there : cell_lessons_collect(model, element, period))
        if (there.lesson != lesson && there.lesson != partner)
            obstacle.occupants.push_back(there.lesson);
    return obstacle;
}

HandPlacement lesson_place_by_hand(Model& model, LessonRecord& lesson, PeriodIndex period,
                                   ClassCollision collision) {
    // Stands before the tests, so that they see the lessons of all the weeks that matter, and
    // lasts until the rooms are given.
    const LessonWeeksScope weeks(model, lesson);
    if (lesson.periods_to_place == 0 || lesson.position_at(period) ||
        is_occupied(model, lesson, period, collision))
        return {};

    if (collision == ClassCollision::accepted)
        overlap_allow(model, lesson, period);
    attendees_visit(model, lesson, [&](Attendee& element) {
        if (element.cell(period).empty())
            element.cell(period).flags.clear(CellFlag::blocked);
    });
    // The position must exist before rooms are given, as `room_cell_place` does nothing without
    // one.
    lesson_place(model, lesson, period, {.counted = true, .mode = PlaceMode::without_rooms});
    const bool rooms_given = first_rooms_give(model, lesson, period);

    lesson_option_letter_set(model, lesson, option::none, option::soft_requests);
    lesson_option_letter_set(model, lesson, option::none, option::ignores_wanted);
    return {.placed = true, .rooms_missing = !rooms_given};
}

bool lesson_remove_by_hand(Model& model, LessonRecord& lesson, PeriodIndex period) {
    if (!lesson_unplace(model, lesson, period, {.counted = true}))
        return false;
    // Must follow the removal, because only empty cells are closed. A class that still has another
    // lesson at the period keeps its cell unblocked.
    attendees_visit(model, lesson,
                    [&](Attendee& element) { forbidden_cell_block(element, period); });
    lesson.set(LessonFlag::left_unplaced);
    lesson_option_letter_set(model, lesson, option::none, option::ignores_wanted);
    return true;
}

void forbidden_cell_block(GridElement& element, PeriodIndex period) {
    if (element.cell(period).empty() && is_forbidden(element, period))
        element.cell(period).flags.set(CellFlag::blocked);
}

}  // namespace kadro::engine
