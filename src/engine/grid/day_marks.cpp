/*
 * Recomputes, for one day of a class or teacher, the marks that say what a lesson in each cell
 * would do to the shape of that day. An update gets the day's bounds, splits the day into two
 * parts, lets `PartOfDay` scan which periods are busy, and derives each cell's marks from that
 * scan. The marks depend on the other cells of the day, so an update must follow a change to the
 * cells. The teacher update also refreshes counts and rest flags that span the whole week.
 */
#include "engine/grid/day_marks.h"

#include <algorithm>

#include "engine/grid/lunch.h"

namespace kadro::engine {
namespace {

// The largest values the packed fields take: four bits for a count or an edge length, two for a
// run code.
constexpr int max_part_count = 15;
constexpr int max_edge_length = 15;
constexpr int max_run_code = 3;

/// The periods `begin` to `end - 1` of a day, and which of them are busy.
template <class Busy>
struct PartOfDay {
    PartOfDay(PeriodIndex first_period, PeriodIndex end_period, Busy is_busy)
        : begin(first_period), end(end_period), busy_test(is_busy) {
        for (PeriodIndex period = begin; period < end; ++period)
            if (busy_test(period)) {
                if (count++ == 0)
                    first = period;
                last = period;
            }
    }

    bool busy(PeriodIndex period) const {
        return period >= first && period <= last && busy_test(period);
    }

    /// How many periods in a row pass `test`, going from `period`, which does not count, in the
    /// direction `step`.
    template <class Test>
    int run(PeriodIndex period, int step, Test test) const {
        int length = 0;
        for (period += step; period >= begin && period < end && test(period); period += step)
            ++length;
        return length;
    }
    int busy_run(PeriodIndex period, int step) const { return run(period, step, busy_test); }
    int free_run(PeriodIndex period, int step) const {
        return run(period, step, [this](PeriodIndex other) { return !busy_test(other); });
    }

    PeriodIndex begin;
    PeriodIndex end;
    Busy busy_test;
    int count = 0;
    // In a part without lessons `first` stays 0 and `last` stays -1, so no period lies between
    // them and `busy` returns false without asking the test.
    PeriodIndex first = 0;  ///< busy period
    PeriodIndex last = -1;  ///< busy period
};

/// A school without afternoons lends the afternoon's half of the byte to a very long morning.
std::uint8_t busy_counts_pack(const TimeGrid& grid, int morning, int afternoon) {
    // With 18 morning periods and no afternoons, the afternoon half gets 3 and the morning half is
    // capped at 15, giving the byte 0x3F.
    if (morning > max_part_count && grid.afternoon_periods == 0)
        afternoon = morning - max_part_count;
    return static_cast<std::uint8_t>(std::min(afternoon, max_part_count) << 4 |
                                     std::min(morning, max_part_count));
}

/// Where the morning part of a day ends: with option M the day is one part.
PeriodIndex part_end(const Attendee& element, const DayBounds& day) {
    // The lunch break may have moved `afternoon_first`, so the split can change with the lessons.
    // One past the last period leaves the second part empty.
    return element.has(ElementFlag::day_is_one_part) ? day.last + 1 : day.afternoon_first;
}

/// Has `mark` mark each part of the day, and stores their busy counts.
template <class Busy, class Mark>
void parts_mark(const TimeGrid& grid, Attendee& element, const DayBounds& day, Busy busy,
                Mark mark) {
    const PeriodIndex middle = part_end(element, day);
    const PartOfDay morning(day.first, middle, busy);
    const PartOfDay afternoon(middle, day.last + 1, busy);
    mark(morning);
    mark(afternoon);
    element.day_of(grid[day.first]).busy_counts =
        busy_counts_pack(grid, morning.count, afternoon.count);
}

bool holds_main_subject(const Model& model, const TimetableCell& cell) {
    return !cell.empty() && model[cell.lesson].has(LessonFlag::main_subject);
}

bool holds_edge_subject(const Model& model, const TimetableCell& cell) {
    return !cell.empty() &&
           model[cell.lesson].has_any({LessonFlag::marginal_subject, LessonFlag::optional_subject});
}

/// Says where a period lies with regard to the lessons of its part.
template <class Part>
void class_shape_mark(const Part& part, PeriodIndex period, TimetableCell& cell) {
    // Positive outside the lessons, 0 at the first or last one, negative between them. With
    // lessons at 1, 2 and 6, period 8 gives 2 and period 4 gives max(-3, -2) = -2.
    const int outside = std::max(part.first - period, period - part.last);
    if (outside >= 2) {
        cell.flags.set(CellFlag::gap);
        if (outside == 2)
            cell.marks |= class_mark::double_continuation;
    } else if (outside <= 0 && part.count > 1) {
        // With lessons at 1, 2 and 6, period 4 has two free neighbours and becomes a gap, period 3
        // touches a lesson and gets the edge mark, and period 5, one step from the last lesson,
        // also gets the double mark. The lesson at 6 stands alone, so its own cell is flagged as a
        // gap too.
        if (!part.busy(period - 1) && !part.busy(period + 1))
            cell.flags.set(CellFlag::gap);
        else if (outside < 0)
            cell.marks |= class_mark::edge | (outside == -1 ? class_mark::double_continuation : 0);
    }
}

template <class Part>
void class_part_mark(const Model& model, ClassRecord& school_class, const Part& part) {
    const auto is_main = [&](PeriodIndex period) {
        return holds_main_subject(model, school_class.cell(period));
    };
    for (PeriodIndex period = part.begin; period < part.end; ++period) {
        TimetableCell& cell = school_class.cell(period);
        // These two marks are not computed here and must survive; the others are built up with |=
        // and would pile up from earlier calls.
        cell.marks &= class_mark::in_double | class_mark::used;
        cell.flags.clear(CellFlag::gap);
        // The `first` 0 and `last` -1 of an empty part would break the precondition of
        // `std::clamp` below.
        if (part.count == 0)
            continue;

        // Counts the cell as if it held a main subject: with main subjects at 1, 2 and 4, period 3
        // gives 2 + 1 + 1 = 4.
        if (part.run(period, -1, is_main) + 1 + part.run(period, +1, is_main) >
            school_class.max_consecutive_main_subjects)
            cell.marks |= class_mark::main_subject_run;
        class_shape_mark(part, period, cell);
        const PeriodIndex nearest = std::clamp(period, part.first, part.last);
        if (nearest != period && holds_edge_subject(model, school_class.cell(nearest)))
            cell.marks |= class_mark::free_margin;
    }
}

void main_subject_limit_mark(const Model& model, ClassRecord& school_class, const DayBounds& day) {
    int main_subjects = 0;
    for (PeriodIndex period = day.first; period <= day.last; ++period)
        main_subjects += holds_main_subject(model, school_class.cell(period));
    for (PeriodIndex period = day.first; period <= day.last; ++period) {
        TimetableCell& cell = school_class.cell(period);
        // A main subject already in the cell is not counted twice. With 3 in the day and a maximum
        // of 3, a free cell reaches 4 and is flagged, while a cell holding one of the 3 is not.
        const int with_one_here = main_subjects + !holds_main_subject(model, cell);
        cell.flags.set(CellFlag::main_subject_limit,
                       with_one_here > school_class.max_main_subjects_per_day);
    }
}

// By how many periods a lesson here stretches the span from first to last lesson, or its removal
// shrinks it; 0 between them. With lessons at 2 and 5, period 2 gives 1 + 2 = 3, period 7 gives 2
// and period 3 gives 0.
template <class Part>
int teacher_edge_length(const Part& part, PeriodIndex period) {
    if (part.count == 0 || (part.count == 1 && period == part.first))
        return 1;
    if (period == part.first)
        return 1 + part.free_run(period, +1);
    if (period == part.last)
        return 1 + part.free_run(period, -1);
    return std::max({part.first - period, period - part.last, 0});
}

template <class Part>
int teacher_run_code(const Part& part, PeriodIndex period, int maximum) {
    const bool busy = part.busy(period);
    if (part.count == (busy ? 1 : 0))
        return 0;
    const int before = part.busy_run(period, -1);
    const int after = part.busy_run(period, +1);
    const int excess = before + 1 + after - maximum;
    if (excess <= 0)
        return 0;
    // At the ends of the lessons or beyond them, the run grows or shrinks by just one.
    if (period <= part.first || period >= part.last)
        return 1;
    // Taking out a lesson splits its run. With lessons at 1 to 7 and a maximum of 4, period 2
    // gives min(3, 2, 6) = 2: the run 3 to 7 that remains has 5 lessons, so the excess falls from
    // 3 to 1.
    return busy ? std::min({excess, before + 1, after + 1}) : excess;
}

template <class Part>
void teacher_part_mark(TeacherRecord& teacher, const Part& part) {
    for (PeriodIndex period = part.begin; period < part.end; ++period) {
        const int edge_length = std::min(teacher_edge_length(part, period), max_edge_length);
        const int run_code =
            std::min(teacher_run_code(part, period, teacher.max_consecutive_periods), max_run_code);
        std::uint8_t& marks = teacher.cell(period).marks;
        marks = static_cast<std::uint8_t>((marks & teacher_mark::used) | edge_length |
                                          run_code << teacher_mark::run_code_shift);
    }
}

void teacher_week_count(const TimeGrid& grid, TeacherRecord& teacher) {
    // Reads the edge lengths of all days, so the changed day must have been marked first. An empty
    // cell with edge length 0 lies between lessons of its part.
    teacher.gaps = static_cast<int>(
        std::count_if(teacher.cells.begin(), teacher.cells.end(), [](const TimetableCell& cell) {
            return cell.empty() && cell.edge_length() == 0;
        }));
    teacher.last_morning_lessons = 0;
    for (const GridDay& day : grid.days)
        if (const PeriodEntry& first = grid[day.first]; first.morning)
            teacher.last_morning_lessons += !teacher.cell(first.half_day_last).empty();
}

/// Flags the cells that come too soon after a lesson of another day, in the order of the walk.
template <class Iterator>
void rest_mark(TeacherRecord& teacher, Iterator period, Iterator end) {
    int free_periods = no_limit;
    int lesson_day = 0;
    for (; period != end; ++period) {
        TimetableCell& cell = teacher.cell(period->index);
        // With `rest_periods` 3 and one free period after a day's last lesson, the next day's
        // first two periods, if free, follow 1 and 2 free periods and are flagged; the third is
        // not.
        if (period->day != lesson_day && free_periods < teacher.rest_periods)
            cell.flags.set(CellFlag::rest_too_short);
        free_periods = cell.empty() ? free_periods + 1 : 0;
        if (!cell.empty())
            lesson_day = period->day;
    }
}

/// A class is busy at a period where it has a lesson, or where another class of its digit group
/// has one.
auto class_busy_test(const Model& model, const ClassRecord& school_class) {
    const int code = school_class.group_code;
    const ClassGroupItem* const digit_group = is_digit_group(code) && school_class.class_group
                                                  ? &model.class_groups[school_class.class_group]
                                                  : nullptr;
    return [&school_class, digit_group, code](PeriodIndex at) {
        return !school_class.cell(at).empty() ||
               (digit_group && digit_group->at(at).used() && digit_group->at(at).value != code);
    };
}

}  // namespace

bool class_period_inside_day(const Model& model, const ClassRecord& school_class,
                             PeriodIndex period) {
    const DayBounds day = day_bounds_find(model, school_class, period);
    const PeriodIndex middle = part_end(school_class, day);
    const PartOfDay part(period < middle ? day.first : middle,
                         period < middle ? middle : day.last + 1,
                         class_busy_test(model, school_class));
    return part.count > 1 && period > part.first && period < part.last;
}

void class_day_marks_update(Model& model, ClassRecord& school_class, PeriodIndex period) {
    const auto busy = class_busy_test(model, school_class);
    const DayBounds day = day_bounds_find(model, school_class, period);
    parts_mark(model.periods, school_class, day, busy,
               [&](const auto& part) { class_part_mark(model, school_class, part); });
    lunch_marks_update(model, school_class, day, model.settings.class_lunch_digit);
    // A period needed for lunch is no gap to be filled.
    for (PeriodIndex at = day.first; at <= day.last; ++at)
        if (TimetableCell& cell = school_class.cell(at); cell.has(CellFlag::lunch_missing))
            cell.marks &= static_cast<std::uint8_t>(~class_mark::edge);
    main_subject_limit_mark(model, school_class, day);
}

void teacher_day_marks_update(Model& model, TeacherRecord& teacher, PeriodIndex period) {
    const DayBounds day = day_bounds_find(model, teacher, period);
    parts_mark(
        model.periods, teacher, day, [&](PeriodIndex at) { return !teacher.cell(at).empty(); },
        [&](const auto& part) { teacher_part_mark(teacher, part); });
    lunch_marks_update(model, teacher, day, model.settings.teacher_lunch_digit);
    teacher_week_count(model.periods, teacher);

    if (teacher.rest_periods == 0)
        return;
    // A change on one day can alter the rest on the days around it, and `rest_mark` only sets
    // flags, so they are rebuilt for the whole week.
    for (TimetableCell& cell : teacher.cells)
        cell.flags.clear(CellFlag::rest_too_short);
    const std::vector<PeriodEntry>& week = model.periods.periods;
    rest_mark(teacher, week.begin(), week.end());
    // The forward walk flags early periods after a late lesson, the backward walk late periods
    // before an early lesson of a following day.
    rest_mark(teacher, week.rbegin(), week.rend());
}

}  // namespace kadro::engine
