// The diagnoses of how the periods of a subject are spread over the week of a class.
#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/diagnosis/findings.h"
#include "engine/diagnosis/rules.h"

namespace kadro::engine {
namespace {

/// None when no lesson lists the item.
LessonId first_lesson_of(const Model& model, const ClassSubjectItem& item) {
    // Follows the order of the class's own list, so an item taught by several lessons leads to the
    // first of them.
    for (const LessonId id : model[item.school_class].lessons)
        if (std::ranges::count(model[id].items, item.id) > 0)
            return id;
    return {};
}

template <class Visit>
void taught_items_visit(const Model& model, Visit visit) {
    // Items without a class or subject must be left out here, because the rules and item_add look
    // both up in the model without asking again.
    for (const ClassSubjectItem& item : model.items)
        if (item.school_class && item.subject && item.periods > 0)
            visit(item);
}

// The text reads like 5A/Ma, with the day behind it if asked for. The period is stored even when
// the text leaves it out, so the item can still point at a day. An item that is not movable counts
// as fixed.
void item_add(Findings& findings, const ClassSubjectItem& item, Detail detail, PeriodIndex period) {
    const Model& model = findings.model;
    findings.add({model[item.school_class].key + '/' + model[item.subject].key +
                      findings.detail_text(detail, period),
                  !item.has(ItemFlag::movable), item.school_class, period,
                  first_lesson_of(model, item)});
}

/// The rule that tests each day, given by its first period.
template <bool (*faulty)(const ClassSubjectItem&, const PeriodEntry&), Detail detail>
void days_find(Findings& findings) {
    const TimeGrid& grid = findings.model.periods;
    taught_items_visit(findings.model, [&](const ClassSubjectItem& item) {
        // With Detail::none, all faulty days of one item read alike and follow each other, so
        // Findings::add keeps the first only. A fault on Monday and Thursday then gives one item,
        // which points at Monday.
        for (const GridDay& day : grid.days)
            if (faulty(item, grid[day.first]))
                item_add(findings, item, detail, day.first);
    });
}

template <bool (*faulty)(const Model&, const ClassSubjectItem&)>
void weeks_find(Findings& findings) {
    taught_items_visit(findings.model, [&](const ClassSubjectItem& item) {
        if (faulty(findings.model, item))
            item_add(findings, item, Detail::none, no_period);
    });
}

// Two periods that do not form a double are always too many, unless the item may repeat in a day.
// Three or more are allowed for a block lesson.
bool twice_in_a_day(const ClassSubjectItem& item, const PeriodEntry& day) {
    const ItemSpread::Day& lessons = item.spread.day_of(day);
    return !lessons.is_double && !item.repeats_in_a_day() &&
           (lessons.count == 2 || (lessons.count > 2 && !item.has(ItemFlag::block_lesson)));
}

// Reports single periods while the week has too few doubles. With min_doubles 2 and one double
// placed, each day that has periods but no double passes this test. Once the second double is
// there, none does.
bool double_split(const ClassSubjectItem& item, const PeriodEntry& day) {
    const ItemSpread::Day& lessons = item.spread.day_of(day);
    return lessons.count > 0 && !lessons.is_double && item.spread.doubles < item.min_doubles &&
           !item.repeats_in_a_day();
}

// Compares the doubles of the whole week with the limit, which does not tell which double is the
// extra one. With max_doubles 1 and two doubles placed, both days are listed, along with any day
// that has two separate periods.
bool double_not_allowed(const ClassSubjectItem& item, const PeriodEntry& day) {
    const ItemSpread::Day& lessons = item.spread.day_of(day);
    return item.spread.doubles > item.max_doubles && !item.repeats_in_a_day() &&
           (lessons.is_double || lessons.count == 2);
}

// Applies only to items meant for two days that do lie on two. Both days pass the test, and since
// the table asks for no day in the text, they end as one item.
bool two_days_in_a_row(const ClassSubjectItem& item, const PeriodEntry& day) {
    const DayMask days = item.spread.day_set;
    return item.days == 2 && std::popcount(days) == 2 && (days & day.day_bit) != 0 &&
           (days & day.adjacent_days) != 0;
}

bool three_days_in_a_row(const ClassSubjectItem& item, const PeriodEntry& day) {
    // The whole set must match, so a further day anywhere in the week clears it. Tuesday to
    // Thursday is reported at Wednesday, the day whose neighbours are the other two.
    return item.spread.day_set == (day.day_bit | day.adjacent_days);
}

bool too_few_afternoons(const Model& model, const ClassSubjectItem& item) {
    const int afternoons = item.spread.afternoon_periods;
    // An item that lies wholly in the afternoon can do no more: with two periods, both there, a
    // minimum of three is not held against it.
    if (afternoons == item.periods || afternoons >= model[item.subject].min_afternoon_periods)
        return false;
    const LessonId lesson = first_lesson_of(model, item);
    // While the lesson still has periods to place, the missing afternoon may yet come, so nothing
    // is reported. The same goes for an item that no lesson lists.
    return lesson && model[lesson].periods_to_place == 0;
}

bool too_many_afternoons(const Model& model, const ClassSubjectItem& item) {
    return item.spread.afternoon_periods > model[item.subject].max_afternoon_periods;
}

/// How many periods of a main subject lie up to the school's boundary period, and behind it.
struct BoundaryCounts {
    int early = 0;
    int late = 0;
};

BoundaryCounts boundary_counts(const Model& model, const ClassSubjectItem& item) {
    const auto& by_number = item.spread.by_number;
    // The boundary period itself counts as early: with a stu_n of 4, places 0 to 4 are early and 5
    // onwards late. This needs stu_n to be below the size of by_number, or the iterator would pass
    // its end.
    const auto boundary = by_number.begin() + model.weights.stu_n + 1;
    return {std::accumulate(by_number.begin(), boundary, 0),
            std::accumulate(boundary, by_number.end(), 0)};
}

bool main_subject_too_late(const Model& model, const ClassSubjectItem& item) {
    return model[item.subject].has(ElementFlag::main_subject) &&
           boundary_counts(model, item).late >= 2;
}

bool main_subject_never_early(const Model& model, const ClassSubjectItem& item) {
    return model[item.subject].has(ElementFlag::main_subject) &&
           boundary_counts(model, item).early == 0;
}

// A stu_n of 0 means that no boundary is in use. Both rules about main subjects depend on this
// test, since boundary_counts would still split the day at place 0.
bool any_main_subject_boundary(const Model& model) {
    return model.weights.stu_n > 0 && any_subject_with(model, ElementFlag::main_subject);
}

namespace format = item_format;
namespace weight = weight_field;

// Rules given by day run once for each day, and Detail says whether the text names it. Entries
// that share a weight, such as 1654 and 1655 or 1658 and 1659, pass or fail the threshold
// together.
constexpr Diagnosis subject_table[] = {
    {1653, 9327, format::subject_day, days_find<twice_in_a_day, Detail::day>,
     weight::subject_once_a_day},
    {1654, 9329, format::subject, days_find<double_split, Detail::none>,
     weight::double_period_errors},
    {1655, 9330, format::subject, days_find<double_not_allowed, Detail::day>,
     weight::double_period_errors},
    {1656, 9332, format::subject, days_find<two_days_in_a_row, Detail::none>,
     weight::two_periods_apart},
    {1657, 9333, format::subject_day, days_find<three_days_in_a_row, Detail::day>,
     weight::three_periods_apart},
    {1658, 9331, format::subject, weeks_find<too_few_afternoons>, weight::lesson_requests},
    {1659, 9328, format::subject, weeks_find<too_many_afternoons>, weight::lesson_requests},
    {1660, 9367, format::subject, weeks_find<main_subject_too_late>,
     weight::main_subjects_after_boundary, any_main_subject_boundary},
    {1662, 9382, format::subject, weeks_find<main_subject_never_early>,
     weight::main_subjects_before_boundary, any_main_subject_boundary},
};

}  // namespace

// False when the school has no subjects, so a diagnosis that depends on it is then not available.
bool any_subject_with(const Model& model, ElementFlag option) {
    return std::ranges::any_of(model.subjects,
                               [&](const SubjectRecord& subject) { return subject.has(option); });
}

std::span<const Diagnosis> subject_diagnoses() {
    return subject_table;
}

}  // namespace kadro::engine
