/*
 * Answers yes-or-no questions about the timetable of a teacher or class: whether a day, a period
 * or a lesson's neighbourhood breaks a rule. The functions only read what they are given and can
 * be called in any order. The last three look at the whole model and tell whether it has any
 * afternoons, successions or outlying rooms.
 */
#include "engine/diagnosis/attendee_rules.h"

#include <algorithm>

#include "engine/grid/cell_queries.h"

namespace kadro::engine {
namespace {

// A forbidden flag on the same period cancels the wish.
bool strongly_wanted(const Spot& spot) {
    const Request wish = spot.element.request_at(spot.period.index);
    return (wish & request::strongly_wanted) != 0 && (wish & request::forbidden) == 0;
}

SymbolCode succession_of(const Spot& spot, LessonId lesson) {
    if (!lesson)
        return {};
    const LessonDescriptor& descriptor = spot.model.descriptor(spot.model[lesson]);
    return spot.ref.kind == ElementKind::teacher ? descriptor.teacher_succession
                                                 : descriptor.class_succession;
}

/// What stands before or behind all the adjoining periods of the spot's lesson.
LessonId lesson_beyond(const Spot& spot, PeriodIndex PeriodEntry::*step) {
    // The spot must hold a lesson, otherwise the loop would run on over free periods. For a lesson
    // in periods 3 and 4, stepping forward from 3 returns what stands in 5.
    PeriodIndex period = spot.period.index;
    while (spot.lesson_at(period) == spot.cell.lesson)
        period = spot.model.periods[period].*step;
    return spot.lesson_at(period);
}

}  // namespace

// A day without lessons is free, not short: with a minimum of 3, a day of 2 lessons fails and a
// day of 0 passes.
bool day_too_short(const Attendee& attendee, const DayBlock& day) {
    return day.lesson_count() > 0 && day.lesson_count() < attendee.min_periods_per_day;
}

bool day_too_long(const Attendee& attendee, const DayBlock& day) {
    return day.lesson_count() > attendee.max_periods_per_day;
}

// A lesson at a strongly wanted period is excused, even if it takes up the lunch break.
bool lunch_too_short(const Spot& spot) {
    return !spot.cell.empty() && spot.cell.has(CellFlag::lunch_missing) && !strongly_wanted(spot);
}

bool lunch_too_long(const Spot& spot) {
    return spot.cell.empty() && spot.cell.has(CellFlag::lunch_too_long);
}

bool wanted_period_empty(const Spot& spot) {
    return spot.cell.empty() && strongly_wanted(spot) && period_counts(spot);
}

bool period_counts(const Spot& spot) {
    const auto id = spot.ref.as<ClassId>();
    // Only a class that belongs to a class group and has a digit as its group code can be left
    // out; for all others every period counts.
    if (!id || !spot.model[id].class_group || !is_digit_group(spot.model[id].group_code))
        return true;
    const ClassRecord& school_class = spot.model[id];
    const ClassGroupPeriod& use =
        spot.model.class_groups[school_class.class_group].at(spot.period.index);
    // A period that the group does not use counts for each of its classes, a used one only for the
    // class whose code it holds.
    return !use.used() || use.value == school_class.group_code;
}

bool succession_broken(const Spot& spot) {
    const SymbolCode code = succession_of(spot, spot.cell.lesson);
    // The lesson itself is excluded, or a double period would pass as its own partner.
    const auto is_partner = [&](LessonId other) {
        return other != spot.cell.lesson && succession_of(spot, other) == code;
    };
    // Letter codes keep lessons apart, so a partner directly before or after breaks the rule.
    // Other codes want them together: the rule is broken only if there is no partner at either end
    // of the whole block, and one side is enough.
    if (code.is_letter())
        return is_partner(spot.lesson_at(spot.period.previous)) ||
               is_partner(spot.lesson_at(spot.period.next));
    return code && !is_partner(lesson_beyond(spot, &PeriodEntry::previous)) &&
           !is_partner(lesson_beyond(spot, &PeriodEntry::next));
}

bool no_time_to_travel(const Spot& spot) {
    const SymbolCode here = cell_building_get(spot.model, spot.cell, spot.period.index);
    if (!here)
        return false;
    // With travel allowed in breaks, only periods that join without a break are compared.
    const auto too_far = [&](PeriodIndex other, bool without_break) {
        if (!spot.lesson_at(other) || (spot.model.settings.travel_in_breaks && !without_break))
            return false;
        const SymbolCode there = cell_building_get(spot.model, spot.element.cell(other), other);
        // Outward means from a lower to a higher code in the order of time. With code 2 here, a 1
        // in the period before counts, but a 1 in the period after does not. A letter at the other
        // period counts in both directions.
        const bool outward =
            other < spot.period.index ? there.value < here.value : there.value > here.value;
        return there != here && (outward || there.is_letter());
    };
    return too_far(spot.period.previous, spot.period.joins_previous) ||
           too_far(spot.period.next, spot.period.joins_next);
}

bool any_afternoon(const Model& model) {
    return model.periods.afternoon_periods > 0;
}

bool any_succession(const Model& model) {
    return std::ranges::any_of(model.descriptors, [](const LessonDescriptor& descriptor) {
        return descriptor.class_succession || descriptor.teacher_succession;
    });
}

bool any_outlying_room(const Model& model) {
    return std::ranges::any_of(model.rooms,
                               [](const RoomRecord& room) { return room.travel_code.value != 0; });
}

}  // namespace kadro::engine
