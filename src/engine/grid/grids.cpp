/*
 * Sets up the empty cells and keeps track of lessons that share one. A cell stores just the lesson
 * it shows, and its flag `several` tells that there may be more. For a class or teacher the others
 * are found through the element's shared list, filtered by each lesson's own positions; for a room
 * they are its hidden uses. Sharing is therefore noted in the cell, the element and the lessons
 * together, and these notes have to agree for a lesson to be found or shown.
 */
#include "engine/grid/grids.h"

#include <algorithm>

#include "engine/grid/room_cells.h"

namespace kadro::engine {
namespace {

/// Null for an element that is neither a class nor a teacher.
Attendee* attendee_find(Model& model, ElementRef element) {
    if (const auto school_class = element.as<ClassId>())
        return &model[school_class];
    if (const auto teacher = element.as<TeacherId>())
        return &model[teacher];
    return nullptr;
}

std::vector<CellLesson> room_lessons_gather(const Model& model, const RoomRecord& room,
                                            PeriodIndex period) {
    std::vector<CellLesson> lessons;
    if (const TimetableCell& cell = room.cell(period); !cell.empty())
        lessons.push_back({cell.lesson, cell.slot()});
    for (const HiddenRoomUse& use : room.hidden_uses)
        if (use.period == period && !model[use.lesson].has(LessonFlag::not_valid))
            lessons.push_back({use.lesson, use.slot});
    return lessons;
}

std::vector<CellLesson> attendee_lessons_gather(const Model& model, const Attendee& element,
                                                PeriodIndex period) {
    std::vector<CellLesson> lessons;
    all_cell_lessons(model, element, period, [&](const LessonRecord& lesson) {
        lessons.push_back({lesson.id});
        return true;
    });
    return lessons;
}

void attendee_lesson_show(Attendee& element, const LessonRecord& lesson) {
    for (const PositionEntry& position : lesson.placed()) {
        TimetableCell& cell = element.cell(position.period);
        // `shared` says that the lesson shares some cell at that period, perhaps another
        // element's, so the cell's own flag is checked too. The fixed flag moves with the shown
        // lesson.
        if (position.shared && cell.has(CellFlag::several)) {
            cell.lesson = lesson.id;
            cell.flags.set(CellFlag::fixed, position.fixed);
        }
    }
}

void room_lesson_show(RoomRecord& room, LessonId lesson) {
    for (HiddenRoomUse& use : room.hidden_uses)
        if (use.lesson == lesson && room.cell(use.period).has(CellFlag::several))
            room_use_swap(room, use);
}

}  // namespace

void grids_init(Model& model) {
    const auto periods = static_cast<std::size_t>(model.periods.size());
    grid_elements_visit(model, [&](GridElement& element) {
        element.cells.assign(periods, {});
        element.occupancy.assign(periods, {});
    });
    // `shared_list_enter` enters no lesson twice, so room for the element's own lessons is enough
    // and the list need not grow later.
    for (ClassRecord& school_class : model.classes)
        school_class.shared_lessons.reserve(school_class.lessons.size());
    for (TeacherRecord& teacher : model.teachers)
        teacher.shared_lessons.reserve(teacher.lessons.size());
}

std::vector<CellLesson> cell_lessons_collect(Model& model, ElementRef element, PeriodIndex period) {
    GridElement* const grid = model.grid_element(element);
    if (!grid)
        return {};
    const Attendee* const attendee = attendee_find(model, element);
    std::vector<CellLesson> lessons =
        attendee ? attendee_lessons_gather(model, *attendee, period)
                 : room_lessons_gather(model, model[element.as<RoomId>()], period);
    if (lessons.size() < 2)
        grid->cell(period).flags.clear(CellFlag::several);
    // A fixed order makes an index mean the same lesson whichever one is shown at the moment.
    std::sort(lessons.begin(), lessons.end());
    return lessons;
}

CellLesson cell_lesson_select(Model& model, ElementRef element, PeriodIndex period, int index) {
    const std::vector<CellLesson> lessons = cell_lessons_collect(model, element, period);
    if (lessons.empty())
        return {};
    // A negative index turns into a huge number here and so also selects the first lesson.
    const auto wanted = static_cast<std::size_t>(index);
    const CellLesson selected = lessons[wanted < lessons.size() ? wanted : 0];
    if (lessons.size() > 1)
        cell_lesson_show(model, element, selected.lesson);
    return selected;
}

void cell_lesson_show(Model& model, ElementRef element, LessonId lesson) {
    if (!lesson || model[lesson].has(LessonFlag::not_valid))
        return;
    if (const auto room = element.as<RoomId>())
        room_lesson_show(model[room], lesson);
    else if (Attendee* const attendee = attendee_find(model, element))
        attendee_lesson_show(*attendee, model[lesson]);
}

void shared_mark(LessonRecord& lesson, PeriodIndex period) {
    lesson.set(LessonFlag::shares_cell);
    if (PositionEntry* const position = lesson.position_at(period))
        position->shared = true;
}

// Both lessons must already have their position at `period`; otherwise `shared_mark` cannot mark
// it and `attendee_lesson_show` later passes over the cell.
void cell_share(Model& model, Attendee& element, PeriodIndex period, LessonId first,
                LessonId second) {
    element.cell(period).flags.set(CellFlag::several);
    element.set(ElementFlag::has_shared_cells);
    for (const LessonId lesson : {first, second}) {
        shared_mark(model[lesson], period);
        shared_list_enter(element, lesson);
    }
}

void shared_list_enter(Attendee& element, LessonId lesson) {
    // A lesson listed twice would be visited twice by `all_cell_lessons`, and
    // `attendee_cell_leave` would count it as two remaining lessons.
    std::vector<LessonId>& list = element.shared_lessons;
    if (std::find(list.begin(), list.end(), lesson) == list.end())
        list.push_back(lesson);
}

bool attendee_cell_leave(const Model& model, Attendee& element, PeriodIndex period,
                         LessonId lesson) {
    TimetableCell& cell = element.cell(period);
    if (!cell.has(CellFlag::several) && cell.lesson != lesson)
        return false;

    // The lowest id wins, whatever the order of the list. When 3 leaves a cell shared by 3, 5 and
    // 8, 5 is shown and `remaining` is 2; when 5 leaves too, 8 stands alone and `several` is
    // cleared.
    LessonId first;
    int remaining = 0;
    all_cell_lessons(model, element, period, [&](const LessonRecord& other) {
        if (other.id != lesson && (remaining++ == 0 || other.id < first))
            first = other.id;
        return true;
    });

    if (remaining == 0) {
        cell.lesson = {};
        cell.flags = {};
        return true;
    }
    // This must come before the change to `several`, since it updates only cells that still have
    // the flag; it also brings `fixed` in line with the new lesson.
    attendee_lesson_show(element, model[first]);
    cell.lesson = first;
    cell.flags.set(CellFlag::several, remaining > 1);
    return true;
}

}  // namespace kadro::engine
