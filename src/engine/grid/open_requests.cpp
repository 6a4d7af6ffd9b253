/*
 * Finds days for requests that ask for free time without naming a day. `indeterminate_days_assign`
 * gives each request the cheapest day, marking it in a copy of the element's day requests so that
 * the next request sees the choice, while the element stays as it was. For a range of periods,
 * `indeterminate_range_days_count` grades the days against such day requests, and
 * `indeterminate_range_days_mark` takes those grades and blocks cells in the element itself. The
 * grades must therefore still fit the timetable when they are marked.
 */
#include "engine/grid/open_requests.h"

#include <algorithm>

namespace kadro::engine {
namespace {

// Both a cost and a limit: the search starts with this as its best cost and accepts only less, so
// a part that reaches it is never chosen.
constexpr int unusable = 20000;
constexpr int awkward_day_cost = 500;
constexpr int used_cell_cost = 5;
constexpr int emptied_cell_weight = 3;
constexpr int hard_request_cell_cost = 600;
/// What a wanted period costs while it stays empty, by how strongly it is wanted.
constexpr int strongly_wanted_cost = 400;
constexpr int wanted_cost = 200;
constexpr int slightly_wanted_cost = 100;

/// By `FreeWeight`.
constexpr std::array<Request, 3> weight_marks{request::unwanted, request::strongly_unwanted,
                                              request::kept_free};

bool is_requested(Request value) {
    // The `negative` bit alone does not make a request.
    return (value & ~request::negative) != 0;
}

Request& part_request(DayBlock& day, FreePart part) {
    return part == FreePart::whole_day ? day.whole_day : day.half(part == FreePart::morning);
}

/// What the day's other requests say to keeping a part of it free.
int day_requests_cost(DayBlock day, FreePart part) {
    // A part that already carries a request is ruled out. This also keeps `part_assign` from
    // giving two units the same part of a day, since it marks each choice in `days_`.
    if ((day.whole_day & request::any_against) != 0 || is_requested(part_request(day, part)))
        return unusable;
    const Request halves = day.morning | day.afternoon;
    if (part == FreePart::whole_day) {
        // One half already to be kept free makes the day awkward at 500. With both halves free
        // there is nothing left to gain, and a wanted half contradicts a free day.
        const int free_halves = ((day.morning & request::any_against) != 0) +
                                ((day.afternoon & request::any_against) != 0);
        return (halves & request::any_wanted) != 0 || free_halves == 2
                   ? unusable
                   : free_halves * awkward_day_cost;
    }
    if ((day.whole_day & request::any_wanted) == 0)
        return 0;
    // Freeing one half of a day that is wanted as a whole is possible at a price, but only while
    // neither half has a request of its own.
    return is_requested(halves) ? unusable : awkward_day_cost;
}

int wanted_period_cost(Request value) {
    if (value & request::strongly_wanted)
        return strongly_wanted_cost;
    if (value & request::wanted)
        return wanted_cost;
    return value & request::slightly_wanted ? slightly_wanted_cost : 0;
}

/// Marks days for the requests of one element, in a copy of its day requests.
class DayAssigner {
public:
    DayAssigner(const Model& model, const Attendee& element)
        : model_(model), element_(element), days_(element.days) {}

    const DayBlocks& days() const { return days_; }

    /// Returns how many of `units` found no day.
    int assign(FreePart part, FreeWeight weight, int units, DayChoice choice) {
        if (part != FreePart::either_half)
            return part_assign(part, weight, units, choice);
        // Both halves are first tried without touching lessons, the morning before the afternoon.
        // Only the units still left over go through the second round with the caller's choice.
        for (const DayChoice attempt : {DayChoice::strict, choice})
            for (const FreePart half : {FreePart::morning, FreePart::afternoon})
                units = part_assign(half, weight, units, attempt);
        return units;
    }

private:
    int part_assign(FreePart part, FreeWeight weight, int units, DayChoice choice) {
        // Greedy, one unit at a time, without going back on earlier choices. Among equally cheap
        // days the earliest wins. Once one unit finds no day the rest would not either, so the
        // loop stops.
        for (; units > 0; --units) {
            DayBlock* best = nullptr;
            int best_cost = unusable;
            for (std::size_t day = 0; day < model_.periods.days.size(); ++day)
                if (const int cost = part_cost(day, part, weight, choice); cost < best_cost) {
                    best = &days_[day];
                    best_cost = cost;
                }
            if (!best)
                break;
            part_request(*best, part) |= weight_marks[static_cast<std::size_t>(weight)];
        }
        return units;
    }

    int part_cost(std::size_t day, FreePart part, FreeWeight weight, DayChoice choice) const {
        int cost = day_requests_cost(days_[day], part);
        bool has_periods = false;
        for (const PeriodEntry& period : model_.periods.day_of(model_.periods.days[day].first)) {
            if (cost >= unusable)
                break;
            if (part == FreePart::whole_day || period.morning == (part == FreePart::morning)) {
                has_periods = true;
                cost += cell_cost(element_.cell(period.index), weight, choice) +
                        wanted_period_cost(element_.request_at(period.index));
            }
        }
        // Without this a day that has no afternoon would look like a free afternoon at no cost.
        return has_periods ? cost : unusable;
    }

    int cell_cost(const TimetableCell& cell, FreeWeight weight, DayChoice choice) const {
        const bool is_class = element_.kind == ElementKind::school_class;
        // An empty cell still counts as touched while its `used` mark stands, because a lesson was
        // there before. Untouched cells cost nothing under either choice, even when blocked.
        if (cell.empty() && !cell.has_mark(is_class ? class_mark::used : teacher_mark::used))
            return 0;
        if (choice == DayChoice::strict || cell.has(CellFlag::blocked))
            return unusable;
        // The low bits of `morning_days` tell how hard the optimiser found the lesson.
        const int lesson_weight =
            cell.empty() ? emptied_cell_weight : model_[cell.lesson].morning_days & 0x0F;
        // A lesson of weight 4 costs 5 + 4 = 9, or 609 for a hard request. An emptied cell costs 8
        // or 608.
        return used_cell_cost + lesson_weight +
               (weight == FreeWeight::hard ? hard_request_cell_cost : 0);
    }

    const Model& model_;
    const Attendee& element_;
    DayBlocks days_;
};

bool in_range(const RangeRequest& range, const PeriodEntry& period) {
    return period.number_in_day >= range.first && period.number_in_day <= range.last;
}

/// See `RangeDays::grades`.
std::uint8_t range_day_grade(std::span<const PeriodEntry> periods, const Attendee& element,
                             const DayBlock& day) {
    const RangeRequest& range = element.range_request;
    Request day_requests = day.whole_day;
    Request period_requests = 0;
    bool first_met = false;
    bool last_met = false;
    bool any_open = false;
    for (const PeriodEntry& period : periods) {
        if (!in_range(range, period))
            continue;
        const TimetableCell& cell = element.cell(period.index);
        if (!cell.empty())
            return 0;
        const Request value = element.request_at(period.index);
        // Only the halves that the range reaches into add their requests, so a closed afternoon
        // does not spoil a range that lies in the morning.
        day_requests |= day.half(period.morning);
        period_requests |= value;
        first_met = first_met || period.number_in_day == range.first;
        last_met = last_met || period.number_in_day == range.last;
        // At least one period must be open and without a request. Otherwise the range is closed
        // already, and the day would not count as newly won free time.
        any_open = any_open || (!is_requested(value) && cell.open());
    }
    // Both ends of the range must exist on the day: a range from 3 to 5 fails on a day that ends
    // with period 4.
    if ((day_requests & request::any_against) != 0 || !first_met || !last_met || !any_open)
        return 0;
    return ((day_requests | period_requests) & request::any_wanted) != 0 ? 1 : 2;
}

}  // namespace

DayAssignment indeterminate_days_assign(const Model& model, const Attendee& element,
                                        const OpenRequests& requests, DayChoice choice) {
    DayAssigner assigner(model, element);
    int left_over = 0;
    for (std::size_t i = 0; i < requests.size(); ++i)
        left_over +=
            assigner.assign(static_cast<FreePart>(i / weight_marks.size()),
                            static_cast<FreeWeight>(i % weight_marks.size()), requests[i], choice);
    return {.days = assigner.days(), .failed = left_over > 0};
}

RangeDays indeterminate_range_days_count(const Model& model, Attendee& element,
                                         const DayBlocks& days, int days_asked) {
    RangeDays found;
    int free_days = 0;
    int fully_free_days = 0;
    for (std::size_t day = 0; day < model.periods.days.size(); ++day) {
        const std::uint8_t grade = range_day_grade(
            model.periods.day_of(model.periods.days[day].first), element, days[day]);
        found.grades[day] = grade;
        free_days += grade >= 1;
        fully_free_days += grade == 2;
    }
    // Suppose 2 days are asked for. Two days of grade 2 set the flag. If one of them later falls
    // to grade 1, the flag calls for settling at once; without the flag, grades 2 and 1 are still
    // enough to wait.
    if (days_asked <= fully_free_days)
        element.set(ElementFlag::range_had_free_days);
    else
        found.must_settle = days_asked > free_days || element.has(ElementFlag::range_had_free_days);
    return found;
}

bool indeterminate_range_days_mark(const Model& model, Attendee& element, const RangeDays& found) {
    int missing = element.range_request.days;
    // Days on which nothing is wanted in the range are used up before those where a wish is lost.
    for (const int grade : {2, 1})
        for (std::size_t day = 0; day < model.periods.days.size() && missing > 0; ++day) {
            if (found.grades[day] != grade)
                continue;
            for (const PeriodEntry& period : model.periods.day_of(model.periods.days[day].first))
                if (in_range(element.range_request, period))
                    element.cell(period.index).flags.set(CellFlag::blocked);
            --missing;
        }
    // Set even when days are missing; only the return value tells the caller about that.
    element.set(ElementFlag::range_settled);
    return missing <= 0;
}

}  // namespace kadro::engine
