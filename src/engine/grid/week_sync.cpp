/*
 * Fits the cells, items and totals to a selection of weeks. `grid_weeks_sync` trims the selection
 * and rebuilds only if its day bits differ from those last built. A rebuild first marks which
 * lessons are valid and recounts the items, then reworks the cells of classes, teachers and rooms,
 * which depend on those marks, and the totals last. `week_span_pass` selects the weeks of one
 * representative lesson after another and leaves those of the last one selected.
 */
#include "engine/grid/week_sync.h"

#include <algorithm>

#include "engine/grid/class_subjects.h"
#include "engine/grid/day_marks.h"
#include "engine/grid/grids.h"
#include "engine/grid/messages.h"
#include "engine/grid/room_cells.h"

namespace kadro::engine {
namespace {

constexpr int days_in_week = 7;
constexpr int weeks_in_year = 52;

/// Takes from the selection what the timetable does not go by.
void selected_weeks_context(Model& model) {
    WeekSelection& weeks = model.weeks;
    WeekContext& selected = weeks.selected;
    if (!weeks.dated) {
        selected.dated = false;
        selected.first_day = 0;
        selected.last_day = endless_year;
    }
    if (!weeks.periodic) {
        selected.periodic = false;
        selected.week_types = all_week_types;
    } else if (weeks.dated && selected.week_types == all_week_types) {
        // Narrows "all types" to those that occur in the dated range: with two alternating week
        // types, a range inside one week leaves only one.
        selected.week_types =
            week_range_day_bits(model.calendar, selected.first_day, selected.last_day);
    }
}

// The counts must start at zero, because `items_recount` adds every valid lesson of an item that
// carries the flag.
void item_reset(ClassSubjectItem& item) {
    item.periods = item.days = item.min_doubles = item.max_doubles = 0;
    item.spread = {};
    item.set(ItemFlag::recount);
}

void lesson_validity_mark(Model& model, LessonRecord& lesson) {
    const WeekContext& weeks = model.descriptor(lesson).weeks;
    const DaySetOverlap overlap = day_sets_compare(model.weeks.built.bits, weeks.bits);
    // The comparison overlooks the days that a lesson has before the first selected one. Such a
    // lesson counts as valid in part, so that exchanges leave it where it is: moved, it would move
    // in the weeks not shown too, onto lessons that it was never checked against.
    const bool goes_beyond = day_set_intersect(model.weeks.built, weeks).bits != weeks.bits;
    // Read before the flag is overwritten, since the two `became` flags compare the old state with
    // the new.
    const bool was_valid = !lesson.has(LessonFlag::not_valid);
    const bool valid = overlap != DaySetOverlap::none;
    lesson.set(LessonFlag::not_valid, !valid);
    lesson.set(LessonFlag::valid_in_all_weeks, overlap == DaySetOverlap::equal);
    lesson.set(LessonFlag::valid_in_some_weeks, valid && goes_beyond);
    lesson.set(LessonFlag::became_valid, valid && !was_valid);
    lesson.set(LessonFlag::became_not_valid, was_valid && !valid);

    // Lessons come in model order, so the first one with equal weeks stays in `first_valid` and
    // the latest one overwrites `last_valid`.
    if (overlap == DaySetOverlap::equal) {
        model.weeks.last_valid = lesson.id;
        if (!model.weeks.first_valid)
            model.weeks.first_valid = lesson.id;
    }
    // One lesson that comes or goes resets the whole item, also for the other lessons that share
    // it.
    if (valid != was_valid)
        for (const ClassSubjectItemId item : lesson.items)
            item_reset(model[item]);
}

void items_recount(Model& model, const LessonRecord& lesson) {
    for (const ClassSubjectItemId id : lesson.items) {
        ClassSubjectItem& item = model[id];
        if (!item.has(ItemFlag::recount))
            continue;
        class_subject_item_add_lesson(model, item, lesson);
        for (const PositionEntry& position : lesson.placed())
            item_spread_add(item.spread, model.periods, position.period,
                            item.has(ItemFlag::spans_breaks));
    }
}

/// Marks each lesson against the weeks being built, and counts the items of those that come or go
/// afresh.
void week_filter_apply(Model& model) {
    for (ClassSubjectItem& item : model.items)
        item.clear(ItemFlag::recount);
    model.weeks.first_valid = model.weeks.last_valid = {};
    for (LessonRecord& lesson : model.lessons) {
        // Sharing is forgotten before any cell is reworked, so that no mark survives from the
        // weeks built before.
        lesson.clear(LessonFlag::shares_cell);
        for (PositionEntry& position : lesson.positions)
            position.shared = false;
        lesson_validity_mark(model, lesson);
    }
    // A second pass, because every reset must be done before counting starts. In a single pass, a
    // later lesson of the same item would wipe what an earlier one had added.
    for (const LessonRecord& lesson : model.lessons)
        if (!lesson.has(LessonFlag::not_valid))
            items_recount(model, lesson);
}

bool shows_invalid_lesson(const Model& model, const TimetableCell& cell) {
    return !cell.empty() && model[cell.lesson].has(LessonFlag::not_valid);
}

void attendee_cell_rebuild(Model& model, Attendee& element, PeriodIndex period) {
    TimetableCell& cell = element.cell(period);
    cell.flags.clear(CellFlag::several);
    if (shows_invalid_lesson(model, cell)) {
        shared_list_enter(element, cell.lesson);
        // The cell is about to lose its `fixed` flag, so the position keeps it; from there it
        // returns when the lesson is shown again.
        if (PositionEntry* const position = model[cell.lesson].position_at(period))
            position->fixed = position->fixed || cell.has(CellFlag::fixed);
        cell.lesson = {};
        cell.flags.clear(CellFlag::fixed);
    }
    // By index, because sharing may add to the list.
    for (std::size_t i = 0; i < element.shared_lessons.size(); ++i) {
        const LessonRecord& lesson = model[element.shared_lessons[i]];
        if (lesson.id == cell.lesson || !stands_at(lesson, period))
            continue;
        if (!cell.empty())
            cell_share(model, element, period, cell.lesson, lesson.id);
        // Each further lesson takes over the cell: with A and B both standing here, A is written
        // first, then shared with B, and B remains visible.
        cell.lesson = lesson.id;
        cell.flags.set(CellFlag::fixed, lesson.position_at(period)->fixed);
    }
}

template <class Element>
void attendee_grid_rebuild(Model& model, Element& element) {
    bool changed = false;
    for (const PeriodEntry& period : model.periods) {
        const bool was_empty = element.cell(period.index).empty();
        attendee_cell_rebuild(model, element, period.index);
        changed = changed || was_empty != element.cell(period.index).empty();
        // `changed` gathers over the periods of a day and is reset at its last one, so the marks
        // are updated at most once a day. A cell that only changes from one lesson to another does
        // not count.
        if (period.last_of_day && std::exchange(changed, false))
            day_marks_update(model, element, period.index);
    }
}

void room_grid_rebuild(Model& model, RoomRecord& room) {
    for (PeriodIndex period = 0; period < model.periods.size(); ++period) {
        // An invalid lesson has to be hidden first; only then does settling find the cell empty
        // and bring up a valid one.
        if (shows_invalid_lesson(model, room.cell(period)))
            room_cell_hide(room, period);
        room_cell_settle(model, room, period);
    }
}

/// The periods of an element in the selected weeks: those it has, and those still to come.
void total_periods_recount(const Model& model, GridElement& element) {
    // A cell with several lessons counts once. 20 occupied cells and two valid lessons with 3 and
    // 1 periods to place give 24.
    element.total_periods =
        static_cast<int>(std::count_if(element.cells.begin(), element.cells.end(),
                                       [](const TimetableCell& cell) { return !cell.empty(); }));
    for (const LessonId id : element.lessons)
        if (!model[id].has(LessonFlag::not_valid))
            element.total_periods += model[id].periods_to_place;
}

/// In about how many weeks the lesson takes place.
int week_span(const Model& model, const LessonRecord& lesson) {
    const WeekContext& weeks = model.descriptor(lesson).weeks;
    int span = weeks_in_year;
    if (model.weeks.dated)
        span = (lesson.has(LessonFlag::dated) ? weeks.last_day - weeks.first_day
                                              : model.calendar.day_count()) /
               days_in_week;
    if (lesson.has(LessonFlag::periodic)) {
        const int types = model.calendar.week_type_count();
        int own_types = 0;
        for (int type = 1; type <= types; ++type)
            own_types += (weeks.week_types & week_type_bit(type)) != 0;
        // Multiplied before dividing, so that whole numbers do not round to nothing: one of three
        // week types in 52 weeks gives 52 * 1 / 3 = 17. Without a type of its own the lesson keeps
        // the full span.
        if (own_types > 0)
            span = span * own_types / types;
    }
    // A range shorter than a week divides to 0 and counts as one week.
    return std::max(span, 1);
}

std::vector<LessonId> representatives_by_span(const Model& model) {
    std::vector<LessonId> found;
    for (const LessonRecord& lesson : model.lessons)
        if (lesson.has(LessonFlag::week_representative) &&
            !lesson.has(LessonFlag::skipped_as_representative))
            found.push_back(lesson.id);
    // Widest span first; the stable sort keeps lessons of equal span in model order.
    std::stable_sort(found.begin(), found.end(), [&](LessonId first, LessonId second) {
        return week_span(model, model[first]) > week_span(model, model[second]);
    });
    return found;
}

}  // namespace

void grid_weeks_sync(Model& model) {
    selected_weeks_context(model);
    if (!model.weeks.grids_built || model.weeks.selected.bits != model.weeks.built.bits)
        grids_rebuild(model);
}

void grids_rebuild(Model& model) {
    if (trace_settings::grid_rebuild_traced.set_in(model.settings.trace))
        model.progress_show(grid_msg::trace_step,
                            {.count = model.run.evaluation_number, .text = "Uzei"},
                            Severity::at_once);
    // Must come before the filter, which compares the lessons with `built`, not with `selected`.
    model.weeks.built = model.weeks.selected;
    model.weeks.grids_built = true;

    week_filter_apply(model);
    for (ClassRecord& school_class : model.classes)
        attendee_grid_rebuild(model, school_class);
    for (TeacherRecord& teacher : model.teachers)
        attendee_grid_rebuild(model, teacher);
    for (RoomRecord& room : model.rooms)
        room_grid_rebuild(model, room);
    if (model.weeks.varies())
        grid_elements_visit(model,
                            [&](GridElement& element) { total_periods_recount(model, element); });
}

void lesson_weeks_select(Model& model, const LessonRecord& lesson) {
    WeekContext& selected = model.weeks.selected;
    selected = model.descriptor(lesson).weeks;
    // Both marks follow the lesson's flags and override what the copied weeks hold;
    // `selected_weeks_context` may still widen or narrow the selection.
    selected.dated = lesson.has(LessonFlag::dated);
    selected.periodic = lesson.has(LessonFlag::periodic);
    grid_weeks_sync(model);
}

WeekTypeMask week_range_day_bits(const SchoolCalendar& calendar, int first_day, int last_day) {
    if (last_day - first_day >= calendar.week_type_count() * days_in_week)
        return all_week_types;
    // The last day is added on its own because steps of seven can miss its week. From day 5 to day
    // 14 the loop looks at 5 and 12; if a new week begins on day 14, only this line catches its
    // type.
    WeekTypeMask types = week_type_bit(calendar.school_day(last_day).week_type);
    for (int day = first_day; day < last_day; day += days_in_week)
        types |= week_type_bit(calendar.school_day(day).week_type);
    return types;
}

void week_span_pass(Model& model, const LessonRoutine& routine, WeekSpanCalls calls) {
    for (const LessonId representative : representatives_by_span(model)) {
        lesson_weeks_select(model, model[representative]);
        if (calls == WeekSpanCalls::each_representative) {
            // Replaces the first lesson with equal weeks, which the rebuild may have set, by the
            // representative itself.
            model.weeks.first_valid = representative;
            routine(model[representative]);
            continue;
        }
        // The validity flags are those of the weeks just selected. The walk starts at the
        // representative, so lessons before it in the list are not called for these weeks.
        for (LessonId id = representative; id; id = model.lessons.next(id))
            if (model[id].has(LessonFlag::valid_in_all_weeks))
                routine(model[id]);
    }
}

}  // namespace kadro::engine
