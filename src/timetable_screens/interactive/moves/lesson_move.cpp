/*
 * Places a lesson by hand after asking the user about everything that stands against the period.
 * `lesson_move_check` puts the questions, clears occupied cells and remembers the approved target;
 * `lesson_place_interactive` uses that approval up, or runs the check itself when there is none
 * for this target. `obstacles_describe` lists the same kinds of obstacles as text, without asking
 * or changing anything. The shared `collision_` tells whether class collisions still count as
 * obstacles.
 */
#include "timetable_screens/interactive/moves/lesson_move.h"

#include "engine/grid/class_subjects.h"

#include "timetable_screens/interactive/commands/removal.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/program/status_line.h"

namespace kadro::timetable_screens {
namespace {

using engine::ClassCollision;

// Every kind but a class gets the teacher's message, so only classes and teachers should be passed
// in.
int not_available_message(engine::ElementRef element) {
    return element.kind == ElementKind::school_class ? moves_msg::class_not_available
                                                     : moves_msg::teacher_not_available;
}

}  // namespace

bool LessonMove::lesson_move_check(engine::LessonId lesson, engine::PeriodIndex period,
                                   engine::LessonId partner, engine::PeriodIndex from) {
    const engine::LessonRecord& record = state_.model[lesson];
    // Holds the lesson's weeks for the whole check, since the cell searches below run within them.
    const engine::LessonWeeksScope weeks(state_.model, record);
    const Target target{lesson, period};
    // Any earlier approval lapses first, so a check that ends in a refusal leaves none behind. The
    // questions count from 1 again.
    checked_ = {};
    collisions_ = 0;

    // `collision_` is tested anew for each class, because the answer for one class may accept
    // collisions for all that follow.
    for (const engine::ClassId school_class : record.classes)
        if (collision_ == ClassCollision::refused && !cell_clear_ask(target, school_class, partner))
            return false;
    // Accepting class collisions does not cover teachers; their cells are asked about in any case.
    for (const engine::TeacherId teacher : record.teachers)
        if (!cell_clear_ask(target, teacher, partner))
            return false;
    // The double is asked about only if the lesson's own request raised no objection.
    if (!own_request_ask(target) || !unwanted_double_ask(target, from, partner))
        return false;
    checked_ = target;
    return true;
}

// Goes through classes, teachers, the lesson's own request and doubles in the order of the check,
// but knows no exchange partner or former period. An empty result means that nothing was found.
std::vector<std::string> LessonMove::obstacles_describe(engine::LessonId lesson,
                                                        engine::PeriodIndex period) {
    engine::Model& model = state_.model;
    const engine::LessonRecord& record = model[lesson];
    const engine::LessonWeeksScope weeks(model, record);
    const StatusLine& status = state_.workbench.status();
    std::vector<std::string> lines;
    // Gives one line per element, with all lessons in the way appended to it.
    const auto cell_describe = [&](engine::ElementRef element) {
        const engine::CellObstacle obstacle =
            engine::cell_obstacle_find(model, element, period, lesson);
        if (!obstacle)
            return;
        std::string line = status.text(not_available_message(element), {.element = element});
        for (const engine::LessonId occupant : obstacle.occupants)
            line += ' ' + status.text(moves_msg::lesson_in_the_way, {.lesson = occupant});
        lines.push_back(line);
    };
    if (collision_ == ClassCollision::refused)
        for (const engine::ClassId school_class : record.classes)
            cell_describe(school_class);
    for (const engine::TeacherId teacher : record.teachers)
        cell_describe(teacher);

    const engine::MessageValues at{.lesson = lesson, .period = period};
    if ((record.requests[static_cast<std::size_t>(period)] & engine::request::forbidden) != 0)
        lines.push_back(status.text(moves_msg::period_forbidden, at));
    if (engine::unwanted_double_find(model, record, period))
        lines.push_back(status.text(moves_msg::unwanted_double, at));
    return lines;
}

bool LessonMove::lesson_place_interactive(engine::LessonId lesson, engine::PeriodIndex period) {
    // A lesson that already stands in this period is refused before any question is asked.
    if (!lesson || state_.model[lesson].position_at(period))
        return false;
    const Target target{lesson, period};
    // A check just made for the same lesson and period is not repeated, so the user is not asked
    // twice. The check started here is a plain one, without exchange partner or former period.
    if (checked_ != target && !lesson_move_check(lesson, period))
        return false;
    // An approval serves for one placement only; the next one must ask again, as the grid may have
    // changed.
    checked_ = {};

    forbidden_cells_report(target);
    engine::LessonRecord& record = state_.model[lesson];
    const engine::HandPlacement result =
        engine::lesson_place_by_hand(state_.model, record, period, collision_);
    if (!result.placed)
        return false;
    state_.workbench.change_mark();
    // `record` is a reference, so this reads the count after the placement: placing the last open
    // period takes the lesson off the recent list.
    if (record.periods_to_place == 0)
        state_.recent.recent_lesson_drop(lesson);
    // Missing rooms only bring a message; the placement stands and counts as a success.
    if (result.rooms_missing)
        state_.message_show(moves_msg::rooms_not_stored);
    return true;
}

// Returns true when the period may be used for this element: the cell was free, the collision was
// accepted, or the user agreed and the occupants were removed.
bool LessonMove::cell_clear_ask(Target target, engine::ElementRef element,
                                engine::LessonId partner) {
    const engine::CellObstacle obstacle =
        engine::cell_obstacle_find(state_.model, element, target.period, target.lesson, partner);
    if (!obstacle)
        return true;

    // The counter rises with each question put, so the second obstacle of a check is announced as
    // number 2.
    const engine::MessageValues values{.lesson = target.lesson,
                                       .element = element,
                                       .period = target.period,
                                       .numbers = {++collisions_}};
    if (!state_.confirmed({moves_msg::collision_count, not_available_message(element),
                           interactive_msg::store_all_the_same},
                          BoxKind::no_preset, values))
        return false;

    // Offered only for a class with lessons in the cell; one that is merely blocked by a request
    // has nothing to collide with. A yes leaves the occupants in place and outlasts this check,
    // since the check does not reset `collision_`. A no goes on to remove them.
    if (element.kind == ElementKind::school_class && !obstacle.occupants.empty() &&
        state_.confirmed({moves_msg::accept_class_collision}, BoxKind::no_preset, values)) {
        collision_ = ClassCollision::accepted;
        return true;
    }
    // With a mere request in the way there are no occupants, and the first yes is enough.
    for (const engine::LessonId occupant : obstacle.occupants)
        lesson_remove_at_period(state_, occupant, target.period);
    return true;
}

bool LessonMove::own_request_ask(Target target) {
    const engine::TimeRequestRow& requests = state_.model[target.lesson].requests;
    // Only the forbidden bit counts; other request bits in the same entry raise no question.
    if ((requests[static_cast<std::size_t>(target.period)] & engine::request::forbidden) == 0)
        return true;
    return state_.confirmed(
        {moves_msg::period_forbidden, interactive_msg::store_all_the_same}, BoxKind::no_preset,
        {.lesson = target.lesson, .period = target.period, .numbers = {++collisions_}});
}

bool LessonMove::unwanted_double_ask(Target target, engine::PeriodIndex from,
                                     engine::LessonId partner) {
    const engine::Model& model = state_.model;
    // The partner is passed as a pointer, which is null when no exchange is involved.
    if (!engine::unwanted_double_find(model, model[target.lesson], target.period, from,
                                      partner ? &model[partner] : nullptr))
        return true;
    return state_.confirmed(
        {moves_msg::unwanted_double, interactive_msg::store_all_the_same}, BoxKind::no_preset,
        {.lesson = target.lesson, .period = target.period, .numbers = {++collisions_}});
}

/// The user has overruled these requests, and is only reminded of them.
void LessonMove::forbidden_cells_report(Target target) {
    const auto report = [&](engine::ElementRef element) {
        if (engine::cell_obstacle_find(state_.model, element, target.period, target.lesson)
                .forbidden)
            state_.message_show(not_available_message(element), {.element = element});
    };
    const engine::LessonRecord& lesson = state_.model[target.lesson];
    // Once class collisions are accepted, the reminders for classes are left out as well, and only
    // teachers are reported.
    if (collision_ == ClassCollision::refused)
        for (const engine::ClassId school_class : lesson.classes)
            report(school_class);
    for (const engine::TeacherId teacher : lesson.teachers)
        report(teacher);
}

}  // namespace kadro::timetable_screens
