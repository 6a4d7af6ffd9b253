/*
 * Neighbouring classes with matching codes are joined into groups, and each placement is then
 * booked in its group's periods. Letter groups count how many classes are placed at a period,
 * while digit groups give the period to the first digit that takes it. The groups must be built
 * before a ClassGroupCheck books anything.
 */
#include "engine/grid/class_groups.h"

#include <algorithm>
#include <functional>

#include "engine/grid/messages.h"

namespace kadro::engine {
namespace {

/// A run of equal letters is one group, and so is a run of digits that do not fall.
bool continues_group(int previous_code, int code) {
    return is_digit_group(code) ? is_digit_group(previous_code) && code >= previous_code
                                : code == previous_code;
}

// A period is incomplete while some but not all classes are placed. With three classes the count
// of such periods rises at the first placement and falls at the third.
void letter_book(ClassGroupItem& group, PeriodIndex period) {
    std::uint8_t& placements = group.at(period).value;
    if (placements == 0)
        ++group.incomplete_periods;
    if (++placements == group.classes)
        --group.incomplete_periods;
}

/// Once every digit has the periods it needs, each may take one more.
void digit_count(ClassGroupItem& group, std::size_t digit) {
    ++group.counters[digit];
    if (std::equal(group.counters.begin() + 1, group.counters.end(), group.levels.begin() + 1,
                   std::greater_equal{}))
        std::for_each(group.levels.begin() + 1, group.levels.end(), [](int& level) { ++level; });
}

}  // namespace

void class_groups_build(Model& model) {
    int previous_code = 0;
    for (ClassRecord& school_class : model.classes) {
        const int code = school_class.group_code;
        if (code == 0)
            continue;
        // The exchange stores the code on each pass. Classes without a code were skipped above, so
        // they do not break a run.
        if (!continues_group(std::exchange(previous_code, code), code))
            model.class_groups.add().periods.resize(model.periods.periods.size());

        school_class.class_group = model.class_groups.last();
        ClassGroupItem& group = model.class_groups[school_class.class_group];
        if (is_digit_group(code)) {
            // Classes that share a digit share its periods, so the largest total among them is
            // what the digit needs.
            int& level = group.levels[static_cast<std::size_t>(code)];
            level = std::max(level, school_class.total_periods);
        } else {
            ++group.classes;
        }
    }
}

void ClassGroupCheck::book(const ClassRecord& school_class) {
    if (!school_class.class_group)
        return;
    ClassGroupItem& group = model_.class_groups[school_class.class_group];
    if (is_digit_group(school_class.group_code))
        digit_book(group, school_class.group_code);
    else
        letter_book(group, period_);
}

void ClassGroupCheck::digit_book(ClassGroupItem& group, int digit) {
    ClassGroupPeriod& period = group.at(period_);
    const bool opens_period = !period.used();
    if (opens_period)
        period.value = static_cast<std::uint8_t>(digit);
    // The period keeps its first digit; later ones only raise the conflict mark and the warnings.
    const bool conflict = period.value != digit;
    if (conflict) {
        period.conflict = true;
        const MessageValues values{.lesson = lesson_, .period = period_};
        model_.warn(grid_msg::class_group_conflict, values);
        model_.warn(grid_msg::class_group_conflict_reason, values);
    }
    period.fixed = period.fixed || fixed_;

    const auto index = static_cast<std::size_t>(digit);
    // A second class with the digit that already owns the period adds nothing. On a conflict each
    // class comes this way, and the bitset keeps the digit from being counted again for this
    // lesson.
    Touched* const touched = opens_period || conflict ? touched_enter(group.id) : nullptr;
    if (touched && !touched->digits[index]) {
        touched->digits.set(index);
        digit_count(group, index);
    }
}

ClassGroupCheck::Touched* ClassGroupCheck::touched_enter(ClassGroupId group) {
    // Entries fill from the front and are not removed, so the first empty slot proves that the
    // group is not listed yet.
    for (Touched& touched : touched_) {
        if (!touched.group)
            touched.group = group;
        if (touched.group == group)
            return &touched;
    }
    return nullptr;
}

}  // namespace kadro::engine
