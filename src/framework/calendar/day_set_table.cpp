/*
 * Gives day sets their numbers by looking for the same days among the sets already held and
 * appending what is new. The functions that start from records, dates or two numbers build a set
 * with the calendar and pass it to `day_set_intern`; without dates they answer 0.
 */
#include "framework/calendar/day_set_table.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

constexpr std::size_t max_sets = 256;
constexpr std::size_t nominal_bytes = 8925;
constexpr std::size_t set_head_bytes = 9;

}  // namespace

// `sets_` is built from the member `calendar_`, which is declared first; the parameter has been
// moved from by then.
DaySetTable::DaySetTable(SchoolCalendar calendar, std::function<void()> full_notice)
    : calendar_(std::move(calendar)),
      full_notice_(std::move(full_notice)), sets_{calendar_.whole_year()} {}

const DaySet& DaySetTable::day_set_load(int number) const {
    const auto index = static_cast<std::size_t>(number);
    return index < sets_.size() ? sets_[index] : sets_.front();
}

int DaySetTable::day_set_intern(const DaySet& set) {
    // Only the bits are compared, so a known set keeps the range and week types it was first
    // stored with.
    const auto known = std::ranges::find(sets_, set.bits, &DaySet::bits);
    if (known != sets_.end())
        return static_cast<int>(known - sets_.begin());

    // The notice is cleared before it is called, so it cannot run twice.
    if (sets_.size() >= nominal_size() && full_notice_)
        std::exchange(full_notice_, nullptr)();
    if (sets_.size() < max_sets)
        sets_.push_back(set);
    else
        sets_.back() = set;
    return static_cast<int>(sets_.size()) - 1;
}

int DaySetTable::day_set_from_records(std::span<const DataRecord> entity) {
    return calendar_.dated() ? day_set_intern(calendar_.teaching_days_setup(entity)) : 0;
}

int DaySetTable::day_set_from_dates(std::string_view from, std::string_view to) {
    return calendar_.dated() ? day_set_intern(calendar_.teaching_days_between(from, to)) : 0;
}

int DaySetTable::day_set_intersect(int first, int second) {
    if (!calendar_.dated())
        return 0;
    // The qualified name is needed because the member hides the free function.
    return day_set_intern(kadro::day_set_intersect(day_set_load(first), day_set_load(second)));
}

bool DaySetTable::day_set_contains(int day, int number) const {
    return calendar_.day_set_contains(day_set_load(number), day);
}

std::size_t DaySetTable::nominal_size() const {
    // 240 teaching days take 30 bytes, and 8925 / (9 + 30) gives 228 sets.
    const auto bit_bytes =
        static_cast<std::size_t>(calendar_.teaching_day_count() + day_bits_per_byte - 1) /
        day_bits_per_byte;
    return std::min(nominal_bytes / (set_head_bytes + bit_bytes), max_sets);
}

}  // namespace kadro
