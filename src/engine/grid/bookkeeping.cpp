/*
 * Lessons placed for a class or teacher use up room that free days and half-days need, and this
 * code reserves that room in time. After a change, a trial assignment with one extra request shows
 * whether the open requests can stay undecided; if not, they are fixed to days, the hard ones
 * first. Fixed days are marked as kept free in the element's day blocks, and blocked_cells_apply
 * then carries those marks into the cells. The marks must therefore be written before that call.
 */
#include "engine/grid/bookkeeping.h"

#include <algorithm>

#include "engine/grid/open_requests.h"

namespace kadro::engine {
namespace {

constexpr std::size_t hard(FreePart part) {
    return open_request_index(part, FreeWeight::hard);
}
constexpr std::size_t mild(FreePart part) {
    return open_request_index(part, FreeWeight::unwanted);
}

/// Asks for a whole day more, and in return lets one of two equal requests take any half-day.
void whole_day_probe_add(OpenRequests& requests) {
    ++requests[hard(FreePart::whole_day)];
    const auto repeated = std::find_if(requests.begin() + hard(FreePart::whole_day), requests.end(),
                                       [](std::uint8_t count) { return count >= 2; });
    if (repeated != requests.end()) {
        --*repeated;
        ++requests[hard(FreePart::either_half)];
    }
}

/// The requests and one hard one more: while that fits, the next lesson cannot spoil the rest.
OpenRequests with_probe(OpenRequests requests) {
    const bool days = requests[mild(FreePart::whole_day)] || requests[hard(FreePart::whole_day)] ||
                      requests[mild(FreePart::morning)];
    const bool mornings = requests[hard(FreePart::morning)] != 0;
    const bool afternoons = requests[mild(FreePart::afternoon)] ||
                            requests[hard(FreePart::afternoon)] ||
                            requests[mild(FreePart::either_half)];
    if (days || (mornings && afternoons))
        whole_day_probe_add(requests);
    else if (mornings)
        ++requests[hard(FreePart::morning)];
    else
        ++requests[hard(afternoons ? FreePart::afternoon : FreePart::either_half)];
    return requests;
}

// The trial assignment is thrown away; only its outcome counts. The range of free days is tested
// on the trial days, so it presses as soon as it would after the extra request.
bool requests_can_wait(const Model& model, Attendee& element) {
    const DayAssignment probe = indeterminate_days_assign(
        model, element, with_probe(element.open_requests), DayChoice::strict);
    const bool range_presses =
        !element.has(ElementFlag::range_settled) &&
        indeterminate_range_days_count(model, element, probe.days, element.range_request.days)
            .must_settle;
    return !probe.failed && !range_presses;
}

/// The hard requests choose their days first. Returns false when some request found none.
bool requests_commit(Model& model, Attendee& element) {
    // Emptying the open requests here means a later requests_check finds nothing left to assign
    // and goes straight on to the range.
    OpenRequests soft_ones = std::exchange(element.open_requests, {});
    OpenRequests hard_ones{};
    // The swap moves the hard counts over and leaves zeros behind, so no request is assigned
    // twice.
    for (const FreePart part :
         {FreePart::whole_day, FreePart::morning, FreePart::afternoon, FreePart::either_half})
        std::swap(hard_ones[hard(part)], soft_ones[hard(part)]);

    bool failed = false;
    for (const OpenRequests& requests : {hard_ones, soft_ones}) {
        const DayAssignment assignment =
            indeterminate_days_assign(model, element, requests, DayChoice::relaxed);
        // The days are stored before the next round, so the soft requests are assigned to an
        // element that already has its hard ones. A failure in the first round does not stop the
        // second.
        element.days = assignment.days;
        failed = failed || assignment.failed;
    }
    blocked_cells_apply(model, element);
    return !failed;
}

// Here the range is counted with one day more than asked, whereas the trial in requests_can_wait
// uses the plain number. Nothing is marked until the count says it must be settled.
bool range_check(const Model& model, Attendee& element) {
    if (element.has(ElementFlag::range_settled))
        return true;
    const RangeDays found = indeterminate_range_days_count(model, element, element.days,
                                                           element.range_request.days + 1);
    return !found.must_settle || indeterminate_range_days_mark(model, element, found);
}

bool requests_are_watched(const Model& model) {
    const ModelSettings& settings = model.settings;
    return settings.optimising() && (model.run.phase >= Phase::placing ||
                                     (settings.fix_previous && settings.stop_percentage != 0));
}

// A hard whole-day request goes before one for the same half of the day as the lesson. If the day
// is closed or strongly wanted, the request stays open for the other neighbour.
void neighbour_day_free(ClassRecord& school_class, DayBlock& day, bool morning) {
    const bool whole_day = school_class.open_requests[hard(FreePart::whole_day)] != 0;
    const FreePart half = morning ? FreePart::morning : FreePart::afternoon;
    // A reference, so that the decrement below spends the request in the class record itself.
    std::uint8_t& pending =
        school_class.open_requests[hard(whole_day ? FreePart::whole_day : half)];
    Request& value = whole_day ? day.whole_day : day.half(morning);
    if (pending != 0 && (value & (request::closed | request::strongly_wanted)) == 0) {
        value |= request::kept_free;
        --pending;
    }
}

}  // namespace

void element_bookkeeping(Model& model, Attendee& element, PeriodIndex period) {
    ++element.change_count;
    const PeriodEntry& entry = model.periods[period];
    DayBlock& day = element.day_of(entry);
    // A closure in any part of the day leaves the halves alone. After a morning lesson on an open
    // day the afternoon is kept free, and the other way round.
    if (element.has(ElementFlag::one_half_day) &&
        ((day.whole_day | day.morning | day.afternoon) & request::closed) == 0) {
        day.half(!entry.morning) |= request::kept_free;
        blocked_cells_apply(model, element);
    }
    if (requests_are_watched(model))
        requests_check(model, element);
}

void neighbour_days_free(Model& model, ClassRecord& school_class, PeriodIndex period) {
    const PeriodEntry& entry = model.periods[period];
    const std::size_t days = model.periods.days.size();
    const auto day = static_cast<std::size_t>(entry.day_index);
    // Neighbours wrap round the week: with five days, the last has days 3 and 0. Adding the number
    // of days before subtracting keeps the unsigned value from going below zero.
    std::array neighbours{(day + days - 1) % days, (day + 1) % days};
    // The order matters when only one request is left, because the first neighbour that can take
    // it does.
    if (day == 0)  // the second day comes before the last
        std::swap(neighbours[0], neighbours[1]);
    // In a week of one day both neighbours are the day itself and are skipped.
    for (const std::size_t neighbour : neighbours)
        if (neighbour != day)
            neighbour_day_free(school_class, school_class.days[neighbour], entry.morning);
    blocked_cells_apply(model, school_class);
}

void blocked_cells_apply(Model& model, Attendee& element) {
    for (PeriodEntry& period : model.periods) {
        TimetableCell& cell = element.cell(period.index);
        if (cell.open() && (element.day_of(period).in_force(period.morning) & request::kept_free)) {
            cell.flags.set(CellFlag::blocked);
            // The balance moves up for a teacher's blocked cell and down for that of any other
            // element, in step with the flag.
            period.teacher_balance += element.kind == ElementKind::teacher ? 1 : -1;
        }
    }
}

bool requests_check(Model& model, Attendee& element) {
    if (element.range_request.days == 0)
        element.set(ElementFlag::range_settled);

    bool realised = true;
    if (element.open_requests != OpenRequests{}) {
        // Waiting leaves requests_settled unset and the requests open, so the next change tests
        // them again.
        if (requests_can_wait(model, element))
            return true;
        realised = requests_commit(model, element);
    }
    element.set(ElementFlag::requests_settled);
    // The range is checked first, so it is still settled when a request found no day.
    return range_check(model, element) && realised;
}

}  // namespace kadro::engine
