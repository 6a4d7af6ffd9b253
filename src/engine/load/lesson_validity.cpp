/*
 * Gives each lesson what it takes from its elements and records: colour, options, period sums, and
 * a descriptor of block size, succession codes, pupils and weeks. One pass over the lessons does
 * this, and the order inside it matters. The descriptor has to be filled before it is compared
 * with the known ones, because equal descriptors are stored once and lessons refer to them by id.
 * The marks on classes and teachers come last, as they read both that shared descriptor and the
 * lesson's dated and periodic flags. Along the way the pass adds to totals in the model and to its
 * dated and periodic switches.
 */
#include "engine/load/lesson_validity.h"

#include <algorithm>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "engine/load/messages.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

// Limits the notices, not the handling: lessons after the tenth still fall back to the whole year.
constexpr int max_dayless_reports = 10;
// Doubles as the number of the weekday that belongs to no week type in `range_fit_to_week_types`.
constexpr int week_length = 7;

struct Inheritance {
    ElementFlag from;
    LessonFlag to;
};

// Options pass from element to lesson by OR: one element with the flag is enough, and nothing here
// clears it again.
constexpr Inheritance inherited_options[] = {
    {ElementFlag::fixed, LessonFlag::fixed},
    {ElementFlag::keep_free_margins, LessonFlag::keep_free_margins},
    {ElementFlag::main_subject, LessonFlag::main_subject},
    {ElementFlag::marginal_subject, LessonFlag::marginal_subject},
    {ElementFlag::optional_subject, LessonFlag::optional_subject},
    {ElementFlag::not_at_margin, LessonFlag::not_at_margin},
};

void elements_gather(Model& model, LessonRecord& lesson) {
    for_each_element(lesson, [&](ElementRef ref) {
        const ElementRecord& element = *model.element(ref);
        // A blank means no colour yet, so the lesson's own colour wins, then the first element
        // that has one.
        if (lesson.colour == ' ')
            lesson.colour = element.colour;
        for (const auto& [from, to] : inherited_options)
            if (element.has(from))
                lesson.set(to);
        // A null result means that there is no grid to sum into for this element.
        if (GridElement* occupied = model.grid_element(ref))
            occupied->total_periods += lesson.periods;
    });
    // Counted per class: 4 periods with 3 classes add 12, and without a class they add 4.
    model.total_hours += lesson.periods * std::max(static_cast<int>(lesson.classes.size()), 1);
}

/// A block of two without limits on double periods is one double period.
int block_size_of(const DataRecord& head, LessonRecord& lesson) {
    // A size of 2 with limits on doubles stays a block of 2. Without limits it becomes exactly one
    // double period and the block size is 0, the same value that sizes of 1 or less give.
    const int size = head.number(lesson_head::block_periods);
    if (size == 2 && lesson.min_doubles == 0 && lesson.max_doubles == 0) {
        lesson.min_doubles = lesson.max_doubles = 1;
        return 0;
    }
    return size > 1 ? size : 0;
}

void codes_read(const Model& model, const LessonRecord& lesson, LessonDescriptor& descriptor) {
    const DataRecord& head = model.store[lesson.record];
    // The first code found stays, so the order of the calls below is the order of precedence: the
    // lesson itself, then its subjects in turn.
    const auto first_wins = [](SymbolCode& code, SymbolCode candidate) {
        code = code ? code : candidate;
    };
    // This column also carries the marks of compulsory successions. Those are not codes, so they
    // are left out and a subject may still supply one.
    if (const char symbol = head.character(lesson_head::class_succession);
        symbol != lesson_head::sequence_start && symbol != lesson_head::sequence_member)
        descriptor.class_succession = SymbolCode::from(symbol);
    descriptor.teacher_succession =
        SymbolCode::from(head.character(lesson_head::teacher_succession));
    for (const SubjectId subject : lesson.subjects) {
        first_wins(descriptor.class_succession, model[subject].class_succession);
        first_wins(descriptor.teacher_succession, model[subject].teacher_succession);
    }
    for (const RoomSlot& slot : lesson.rooms)
        first_wins(descriptor.building, model[slot.room].travel_code);

    // Zero or less leaves the priority that the descriptor starts with.
    if (const int priority = head.number(lesson_head::priority); priority > 0)
        descriptor.priority = priority;
    const DataRecord& dates = record_in(model.store.group(lesson.record), lesson_dates::code);
    if (!dates.is_blank(lesson_dates::class_collision))
        descriptor.collision_symbol = dates.character(lesson_dates::class_collision);
}

void pupils_count(const Model& model, LessonRecord& lesson, LessonDescriptor& descriptor) {
    int of_lines = 0;
    for (const DataRecord& record : model.store.group(lesson.record))
        if (record.is(lesson_line_values::code))
            of_lines += record.number(lesson_line_values::pupils);
    // Class size counts for a single class only; with two or more, the lesson lines alone decide
    // whether there is a pupil count.
    const int of_class = lesson.classes.size() == 1 ? model[lesson.classes.front()].pupils : 0;

    if (of_lines + of_class == 0)
        lesson.set(LessonFlag::no_pupil_count);
    else if (lesson.rooms.size() <= 1)
        descriptor.pupils = std::min(lesson.rooms.empty() ? of_class : of_lines, max_pupils);
}

DaySet own_days(const SchoolCalendar& calendar, const DataRecord& dates) {
    // Dates that map to a day below 1 start the range on day 1.
    const int first =
        std::max(calendar.date_to_school_day(dates.text(lesson_dates::valid_from)), 1);
    // A missing end runs to the last school day. An end before the start gives one week: start 40
    // and end 12 become 40 to 46, cut off at the end of the calendar.
    int last = calendar.date_to_school_day(dates.text(lesson_dates::valid_until));
    if (last == no_school_day)
        last = calendar.day_count();
    else if (last < first)
        last = first + week_length - 1;
    return calendar.teaching_days_mark(first, std::min(last, calendar.day_count()));
}

/// The days of the first class that has dates of its own.
DaySet class_days(const Model& model, const LessonRecord& lesson) {
    // One filled date, begin or end, is enough to choose a class; the dates of later classes are
    // then not looked at.
    for (const ClassId school_class : lesson.classes) {
        const DataRecord& dates =
            record_in(model.store.group(model[school_class].record), class_pupils::code);
        if (!dates.is_blank(class_pupils::lessons_begin) ||
            !dates.is_blank(class_pupils::lessons_end))
            return model.calendar.teaching_days_between(dates.text(class_pupils::lessons_begin),
                                                        dates.text(class_pupils::lessons_end));
    }
    // The whole year leaves the lesson's own days as they are when `validity_of` intersects the
    // two.
    return model.calendar.whole_year();
}

/// Draws the range in to days of its week types, and drops the types that it does not reach.
void range_fit_to_week_types(const SchoolCalendar& calendar, DaySet& days) {
    // The last weekday yields an empty mask, so it matches no type and cannot be an end of the
    // range.
    const auto type_of = [&](int number) {
        const SchoolDay day = calendar.school_day(number);
        return day.weekday == week_length ? WeekTypeMask{0} : week_type_bit(day.week_type);
    };
    // With days 1 to 7 in week A, 8 to 14 in week B and 15 to 21 in week A, a lesson of week B
    // from 3 to 20 shrinks to 8 to 13, as day 14 is the last weekday. If no day matches, first
    // passes last and the range is empty.
    while (days.first_day <= days.last_day && (type_of(days.first_day) & days.week_types) == 0)
        ++days.first_day;
    while (days.last_day >= days.first_day && (type_of(days.last_day) & days.week_types) == 0)
        --days.last_day;
    WeekTypeMask reached = 0;
    for (int day = days.first_day; day <= days.last_day; ++day)
        reached |= type_of(day);
    days.week_types &= reached;
}

WeekContext validity_of(Model& model, const LessonRecord& lesson) {
    const SchoolCalendar& calendar = model.calendar;
    DaySet days = calendar.whole_year();
    if (calendar.dated()) {
        const DataRecord& dates = record_in(model.store.group(lesson.record), lesson_dates::code);
        days = day_set_intersect(own_days(calendar, dates), class_days(model, lesson));
    }
    if (lesson.group)
        days = day_set_intersect(days, model.groups[lesson.group].weeks);

    // Dated means that the range cuts something off the year; a range from day 1 to the last day
    // does not count.
    const bool dated =
        calendar.dated() && (days.first_day > 1 || days.last_day < calendar.day_count());
    const bool periodic = calendar.has_week_types() && days.week_types != all_week_types;
    // Only when both limits apply can the range begin or end in a week of the wrong type.
    if (dated && periodic) {
        range_fit_to_week_types(calendar, days);
        if (days.last_day <= week_length)
            model.warn(msg::lesson_never_placeable, {.lesson = lesson.id});
    }
    WeekContext weeks{days, dated, periodic};
    if (days.empty()) {
        // The counter lives in the model's memory and goes up even when nothing is shown.
        if (model.memory.dayless_lessons_reported++ < max_dayless_reports)
            model.notice_show({msg::lesson_without_days}, {.lesson = lesson.id});
        // Replaces the whole context, so the dated and periodic values worked out above are
        // dropped too.
        weeks = {calendar.whole_year()};
    }
    if (!calendar.dated())
        weeks.last_day = endless_year;
    return weeks;
}

DescriptorId descriptor_share(Model& model, LessonDescriptor descriptor) {
    for (const LessonDescriptor& known : model.descriptors) {
        // Takes over the id before comparing, so that the id alone cannot make equal descriptors
        // differ. This is why the parameter is a copy.
        descriptor.id = known.id;
        if (descriptor == known)
            return known.id;
    }
    return model.descriptors.add(descriptor).id;
}

void attendees_mark(Model& model, const LessonRecord& lesson) {
    const LessonDescriptor& descriptor = model.descriptor(lesson);
    const auto mark = [&](Attendee& attendee) {
        if (lesson.has_any({LessonFlag::dated, LessonFlag::periodic}))
            attendee.set(ElementFlag::has_dated_lessons);
        // Each lesson sets one of the two, so a class or teacher with lessons of both kinds ends
        // up with both flags.
        attendee.set(descriptor.building ? ElementFlag::has_outlying_lessons
                                         : ElementFlag::has_home_lessons);
        if (descriptor.class_succession)
            attendee.set(ElementFlag::has_succession);
    };
    for (const ClassId school_class : lesson.classes)
        mark(model[school_class]);
    for (const TeacherId teacher : lesson.teachers)
        mark(model[teacher]);
}

}  // namespace

void lesson_weeks_check(Model& model) {
    bool dates_matter = false;
    for (LessonRecord& lesson : model.lessons) {
        elements_gather(model, lesson);
        LessonDescriptor descriptor;
        descriptor.block_size = block_size_of(model.store[lesson.record], lesson);
        codes_read(model, lesson, descriptor);
        pupils_count(model, lesson, descriptor);
        descriptor.weeks = validity_of(model, lesson);
        lesson.set(LessonFlag::dated, descriptor.weeks.dated);
        lesson.set(LessonFlag::periodic, descriptor.weeks.periodic);
        lesson.descriptor = descriptor_share(model, descriptor);
        attendees_mark(model, lesson);

        model.weeks.periodic |= descriptor.weeks.periodic;
        // A group with days off makes dates matter even if its lessons are neither dated nor
        // periodic.
        dates_matter |= descriptor.weeks.dated || descriptor.weeks.periodic ||
                        (lesson.group && model.groups[lesson.group].has(ElementFlag::has_days_off));
    }
    // Known only after the last lesson; without a dated calendar it stays false, even with
    // periodic lessons.
    model.weeks.dated = dates_matter && model.calendar.dated();
}

}  // namespace kadro::engine
