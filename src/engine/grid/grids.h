// The grids of classes, teachers and rooms: their set-up, and the lessons that share a cell.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace kadro::engine {

/// Gives every class, teacher and room its empty cells. Called once, when the elements know their
/// lessons; placing and removing allocate nothing afterwards.
void grids_init(Model& model);

/// Calls `action` with every class, then every teacher, then every room.
template <class SomeModel, class Action>
void grid_elements_visit(SomeModel& model, Action action) {
    for (auto& school_class : model.classes)
        action(school_class);
    for (auto& teacher : model.teachers)
        action(teacher);
    for (auto& room : model.rooms)
        action(room);
}

/// Whether a lesson on an element's shared list belongs into its cell at `period`.
inline bool stands_at(const LessonRecord& lesson, PeriodIndex period) {
    return !lesson.has(LessonFlag::not_valid) && lesson.position_at(period) != nullptr;
}

/// Whether `test`, given a `const LessonRecord&`, holds for each lesson in a cell.
template <class Test>
bool all_cell_lessons(const Model& model, const Attendee& element, PeriodIndex period, Test test) {
    const TimetableCell& cell = element.cell(period);
    if (!cell.has(CellFlag::several))
        return cell.empty() || test(model[cell.lesson]);
    for (const LessonId id : element.shared_lessons)
        if (stands_at(model[id], period) && !test(model[id]))
            return false;
    return true;
}

struct CellLesson {
    LessonId lesson{};
    int slot = 0;  ///< in a room: the number of the lesson's room slot

    friend auto operator<=>(const CellLesson&, const CellLesson&) = default;
};

/// The lessons in a cell, in list order; none for an element without a grid. A cell that turns out
/// to hold fewer than two loses its flag `several`.
std::vector<CellLesson> cell_lessons_collect(Model& model, ElementRef element, PeriodIndex period);

/// The lesson number `index` of those in a cell, counted from 0; the first when there are fewer.
/// It is then the one shown, see `cell_lesson_show`.
CellLesson cell_lesson_select(Model& model, ElementRef element, PeriodIndex period, int index = 0);

/// Makes `lesson` the one shown in all the cells of `element` that it shares with others.
void cell_lesson_show(Model& model, ElementRef element, LessonId lesson);

/// Notes in the lesson that it shares some cell at `period`.
void shared_mark(LessonRecord& lesson, PeriodIndex period);

/// Notes that `first` and `second` both stand in a cell of `element`.
void cell_share(Model& model, Attendee& element, PeriodIndex period, LessonId first,
                LessonId second);

/// Enters a lesson in the element's shared list, unless it is there.
void shared_list_enter(Attendee& element, LessonId lesson);

/// Takes a lesson out of a cell that shows it or shares it with others; the first of those is then
/// shown. Returns false when there was nothing to do. The day marks are the caller's affair.
bool attendee_cell_leave(const Model& model, Attendee& element, PeriodIndex period,
                         LessonId lesson);

}  // namespace kadro::engine
