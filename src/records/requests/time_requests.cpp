/*
 * Turns request lines into grids of weights by day and period or part of the day, and packs the
 * grids back into lines. Reading goes slot by slot through the two setters, so a later request
 * overwrites an earlier one on the same cell. Packing works on a copy and erases each request as
 * it is taken out, first what all school days share, then what is left on single days, so that
 * nothing is written twice. `LinePacker` places the requests in slots and counts them, and both
 * `lines` and `requests_count` rest on that one packing.
 */
#include "records/requests/time_requests.h"

#include <algorithm>
#include <cstdlib>

#include "data_format/text.h"

namespace kadro::records {
namespace {

using request_line::in_slot;

constexpr int largest_count = 9;
constexpr char range_mark = '-';

/// The second request of a day-part slot lies this far behind the first.
constexpr int second_request_offset =
    day_part_request::second_weight.column - request_line::weight.column;

bool is_weekday(int day) {
    return day >= 1 && day <= max_week_days;
}

/// Any letter that names no other part means the whole day.
std::size_t part_index(DayPart part) {
    const auto found = std::find(day_parts.begin(), day_parts.end(), part);
    // The whole day is itself in `day_parts`, so the second call finds it and the recursion ends
    // there, with index 2.
    return found == day_parts.end() ? part_index(DayPart::whole_day) : found - day_parts.begin();
}

// A code that is neither the mark for every day nor a digit from 0 to 7 gives -1. That is no
// weekday and not `no_fixed_day` either, so the setters drop the request.
int day_decode(char code) {
    if (code == request_line::every_day)
        return every_school_day;
    return code >= '0' && code <= '0' + max_week_days ? code - '0' : -1;
}

char day_encode(int day) {
    return day == every_school_day ? request_line::every_day : static_cast<char>('0' + day);
}

void period_slot_read(TimeRequests& requests, const DataRecord& line, int slot) {
    const int weight = request_weight_decode(line.character(in_slot(request_line::weight, slot)));
    const int day = day_decode(line.character(in_slot(request_line::day, slot)));
    const int first = line.number(in_slot(period_request::first_period, slot));
    const int second = line.number(in_slot(period_request::second_period, slot));
    if (line.character(in_slot(period_request::range_mark, slot)) == range_mark) {
        // A range that ends before it begins shrinks to its first period: from 5 to 3 sets period
        // 5 alone.
        requests.time_request_range_set(weight, day, first, std::max(first, second));
        return;
    }
    // Without the mark the slot holds two single periods of one weight, each with its own day. If
    // the second is not filled in with a valid day and a period from 1 up, setting it has no
    // effect.
    const int second_day = day_decode(line.character(in_slot(period_request::second_day, slot)));
    requests.time_request_range_set(weight, day, first, first);
    requests.time_request_range_set(weight, second_day, second, second);
}

void day_part_slot_read(TimeRequests& requests, const DataRecord& line, int slot) {
    for (const int offset : {0, second_request_offset}) {
        const auto at = [&](Field field) { return in_slot(field, slot).shifted(offset); };
        // Requests fill a slot from the front, so a blank weight ends it.
        if (line.is_blank(at(request_line::weight)))
            return;
        requests.day_part_request_set(
            request_weight_decode(line.character(at(request_line::weight))),
            day_decode(line.character(at(request_line::day))),
            line.number(at(day_part_request::count)),
            DayPart{line.character(at(day_part_request::part))});
    }
}

/// Fills request lines slot by slot, two requests to a slot where they go together.
class LinePacker {
public:
    explicit LinePacker(RequestLines which) : code_{static_cast<char>(which), '1'} {}

    void range_add(int weight, int day, int first, int last) {
        ++added_;
        const char code = request_weight_encode(weight);
        // A slot has one weight but two days, so two single periods can share it even on different
        // days. Weight -3 for day 2, period 4 and then for day 5, period 1 takes one slot; with -2
        // for the second it takes two.
        if (first == last && has_room(period_request::kind) &&
            lines_.back().character(in_slot(request_line::weight, slot_)) == code) {
            second_period_put(day, first);
            return;
        }
        slot_open(period_request::kind);
        put(request_line::weight, code);
        put(request_line::day, day_encode(day));
        put(period_request::first_period, std::to_string(first));
        if (last > first) {
            put(period_request::range_mark, range_mark);
            second_period_put(day, last);
        }
    }

    void day_part_add(int weight, int day, int count, DayPart part) {
        ++added_;
        // Here each half of the slot has its own weight, day, count and part, so any two requests
        // in a row go together.
        const bool second = has_room(day_part_request::kind);
        if (!second)
            slot_open(day_part_request::kind);
        const int offset = second ? second_request_offset : 0;
        put(request_line::weight.shifted(offset), request_weight_encode(weight));
        put(request_line::day.shifted(offset), day_encode(day));
        if (count > 0)
            put(day_part_request::count.shifted(offset), std::to_string(count));
        put(day_part_request::part.shifted(offset), static_cast<char>(part));
        // The second request closes the slot, while the first leaves it open for another.
        slot_full_ = second;
    }

    const std::vector<DataRecord>& lines() const { return lines_; }

    /// How many requests went in: a range of periods or a part of the day is one.
    int added() const { return added_; }

private:
    bool has_room(char kind) const {
        // The first test also guards the second: before any slot is opened `slot_full_` is true,
        // so `lines_.back()` is not reached while there are no lines.
        return !slot_full_ && lines_.back().character(in_slot(request_line::kind, slot_)) == kind;
    }

    void slot_open(char kind) {
        // Starting from -1, the first slot is number 0, and each return to 0 begins a new line.
        slot_ = (slot_ + 1) % request_line::slot_count;
        if (slot_ == 0)
            lines_.emplace_back(code_);
        slot_full_ = false;
        put(request_line::kind, kind);
    }

    // Serves both the end of a range and a second single period; either way nothing more fits in
    // the slot.
    void second_period_put(int day, int period) {
        put(period_request::second_day, day_encode(day));
        put(period_request::second_period, std::to_string(period));
        slot_full_ = true;
    }

    void put(Field field, const auto& value) { lines_.back().set(in_slot(field, slot_), value); }

    std::string code_;
    std::vector<DataRecord> lines_;
    int slot_ = -1;
    bool slot_full_ = true;
    int added_ = 0;
};

/// The weight that a period or a part has on the day, or on all school days alike; else 0.
int shared_weight(const TimeRequests& requests, int day, auto period_or_part) {
    if (day != every_school_day)
        return requests.weight(day, period_or_part);
    // Days after the school week are not compared, so a request on one of them does not keep the
    // others from being taken as shared.
    const int weight = requests.weight(1, period_or_part);
    for (int other = 2; other <= requests.days(); ++other)
        if (requests.weight(other, period_or_part) != weight)
            return 0;
    return weight;
}

/// Moves each run of equal weight of the day out of `rest` into the lines.
void runs_pack(TimeRequests& rest, int day, LinePacker& packer) {
    for (int first = 1; first <= rest.periods_per_day(); ++first) {
        const int weight = shared_weight(rest, day, first);
        if (weight == 0)
            continue;
        int last = first;
        // This stops at the end of the day at the latest, because a period outside the grid has
        // weight 0 and `weight` is not 0 here. Weights -3, -3, 0, 2 give the ranges 1 to 2 and 4
        // to 4.
        while (shared_weight(rest, day, last + 1) == weight)
            ++last;
        packer.range_add(weight, day, first, last);
        // Erased so that the later passes over single days do not pack it again.
        rest.time_request_range_set(0, day, first, last);
    }
}

void day_part_pack(TimeRequests& rest, int day, DayPart part, LinePacker& packer) {
    if (const int weight = shared_weight(rest, day, part); weight != 0) {
        packer.day_part_add(weight, day, 0, part);
        rest.day_part_request_set(0, day, 0, part);
    }
}

LinePacker packed(const TimeRequests& requests, RequestLines which) {
    TimeRequests rest = requests;
    LinePacker packer(which);

    // Shared runs must go first, or a request for the whole week would be packed once for each
    // day. If periods 1 and 2 weigh -3 on all days and period 3 only on day 3, this takes 1 to 2
    // for every day and leaves period 3 to the next loop.
    runs_pack(rest, every_school_day, packer);
    // Runs to the longest possible week, as a weight can be set on a weekday after the last school
    // day and must not be lost.
    for (int day = 1; day <= max_week_days; ++day)
        runs_pack(rest, day, packer);

    for (const DayPart part : day_parts)
        day_part_pack(rest, every_school_day, part, packer);
    for (const DayPart part : day_parts) {
        // Counts without a fixed day exist for negative weights only, from -3 to -1.
        for (int weight = forbidden_weight; weight < 0; ++weight)
            if (requests.count(weight, part) > 0)
                packer.day_part_add(weight, no_fixed_day, requests.count(weight, part), part);
        for (int day = 1; day <= max_week_days; ++day)
            day_part_pack(rest, day, part, packer);
    }
    return packer;
}

}  // namespace

std::string request_weight_text(int weight) {
    constexpr std::string_view magnitudes = " 123456789ABCDEFG";
    if (weight == absolute_request_weight)
        return {' ', request_weight_encode(weight)};
    // The position in `magnitudes` is the size of the weight: -3 gives "-3", 12 gives "+C" and 0
    // two blanks. A size above 16 makes `at` throw.
    return {weight == 0 ? ' ' : weight < 0 ? '-' : '+', magnitudes.at(std::abs(weight))};
}

// The limits keep both sizes within the fixed arrays and leave at least one day and one period.
TimeRequests::TimeRequests(int days, int periods_per_day)
    : days_(std::clamp(days, 1, max_week_days)),
      periods_per_day_(std::clamp(periods_per_day, 1, max_day_periods)) {}

int TimeRequests::weight(int day, int period) const {
    const bool inside = is_weekday(day) && period >= 1 && period <= periods_per_day_;
    return inside ? period_weights_[day - 1][period - 1] : 0;
}

int TimeRequests::weight(int day, DayPart part) const {
    return is_weekday(day) ? part_weights_[day - 1][part_index(part)] : 0;
}

int TimeRequests::count(int weight, DayPart part) const {
    const bool counted = weight >= forbidden_weight && weight < 0;
    // The lowest weight has index 0: -3 goes to 0 and -1 to 2.
    return counted ? part_counts_[weight - forbidden_weight][part_index(part)] : 0;
}

// The weight replaces what was there, so 0 erases, which packing relies on.
void TimeRequests::time_request_range_set(int weight, int day, int first, int last) {
    if (day == every_school_day) {
        for (int each = 1; each <= days_; ++each)
            time_request_range_set(weight, each, first, last);
    } else if (is_weekday(day) && first >= 1) {
        for (int period = first; period <= std::min(last, periods_per_day_); ++period)
            period_weights_[day - 1][period - 1] = weight;
    }
}

void TimeRequests::day_part_request_set(int weight, int day, int count, DayPart part) {
    if (day == every_school_day) {
        for (int each = 1; each <= days_; ++each)
            day_part_request_set(weight, each, count, part);
    } else if (is_weekday(day)) {
        part_weights_[day - 1][part_index(part)] = weight;
    } else if (day == no_fixed_day && weight >= forbidden_weight && weight < 0) {
        // The limit keeps the count to a single digit.
        part_counts_[weight - forbidden_weight][part_index(part)] =
            std::clamp(count, 0, largest_count);
    }
}

// Adds to the grid without emptying it first. Blank slots are passed over one by one, so a gap
// does not hide the slots after it, and a slot of another kind is ignored.
void TimeRequests::lines_read(std::span<const DataRecord> records, RequestLines which) {
    for (const DataRecord& line : records) {
        if (line.letter() != static_cast<char>(which))
            continue;
        for (int slot = 0; slot < request_line::slot_count; ++slot) {
            if (line.is_blank(in_slot(request_line::weight, slot)))
                continue;
            const char kind = line.character(in_slot(request_line::kind, slot));
            if (kind == period_request::kind)
                period_slot_read(*this, line, slot);
            else if (kind == day_part_request::kind)
                day_part_slot_read(*this, line, slot);
        }
    }
}

std::vector<DataRecord> TimeRequests::lines(RequestLines which) const {
    return packed(*this, which).lines();
}

int TimeRequests::requests_count() const {
    return packed(*this, RequestLines::lessons).added();
}

}  // namespace kadro::records
