/*
 * Turns the request lines of the data file into a row of request bits per period, and blocks the
 * grid cells that they close. `RequestReader` parses all lines of one record in its constructor.
 * For subjects, rooms and lessons, requests about parts of the day are spread over the periods;
 * for classes and teachers they go into day blocks and open requests instead. Kept days and free
 * margins depend on stored positions, so the lessons must have theirs beforehand. Blocking comes
 * last, once the requests are complete.
 */
#include "engine/load/time_requests_read.h"

#include "data_format/time_requests.h"
#include "engine/grid/open_requests.h"
#include "engine/model/model.h"

#include <vector>

namespace kadro::engine {
namespace {

/// The weight code by which a class or teacher keeps the stored timetable of a day.
constexpr char keep_stored_day = 'X';

// Codes up to '1' forbid and codes above '5' want strongly. The letter for a kept day would count
// as strongly wanted here, so `day_request_read` sorts it out first.
Request request_of(char weight_code) {
    switch (weight_code) {
    case '2': return request::strongly_unwanted | request::negative;
    case '3': return request::unwanted | request::negative;
    case '4': return request::slightly_wanted;
    case '5': return request::wanted;
    default: return weight_code <= '1' ? request::forbidden : request::strongly_wanted;
    }
}

bool day_matches(char day_code, int weekday) {
    return day_code == request_line::every_day || day_code - '0' == weekday;
}

// `half_day` matches neither half, so such an entry puts nothing on single periods.
bool part_holds(DayPart part, const PeriodEntry& period) {
    return part == DayPart::whole_day ||
           part == (period.morning ? DayPart::morning : DayPart::afternoon);
}

/// One of the two entries of a slot about parts of the day.
struct DayRequest {
    char weight_code;
    char day_code;
    int count;
    DayPart part;
};

/// The requests of one entity.
class RequestReader {
public:
    /// `attendee` is the class or teacher that the entity stands for, if any.
    RequestReader(const Model& model, RecordIndex head, Attendee* attendee = nullptr)
        : model_(model), attendee_(attendee), row_(model.periods.periods.size()) {
        // Each slot is copied to the first place of an empty record, so that one set of field
        // positions serves for all slots.
        for (const DataRecord& line : model.store.group(head))
            if (line.is(request_line::code))
                for (int slot = 0; slot < request_line::slot_count; ++slot)
                    slot_read(DataRecord().set(
                        request_line::whole_slot,
                        line.text(request_line::in_slot(request_line::whole_slot, slot))));
    }

    const TimeRequestRow& row() const { return row_; }
    DayMask kept_mornings() const { return kept_mornings_; }
    DayMask kept_afternoons() const { return kept_afternoons_; }

private:
    /// `line` has the slot in its first place.
    void slot_read(const DataRecord& line) {
        if (line.is_blank(request_line::weight))
            return;
        if (line.character(request_line::kind) == period_request::kind) {
            period_request_read(line);
        } else if (line.character(request_line::kind) == day_part_request::kind) {
            using namespace day_part_request;
            // The stored character is itself the value of the part; one that is no part matches
            // nothing later on.
            day_request_read({line.character(request_line::weight),
                              line.character(request_line::day), line.number(count),
                              static_cast<DayPart>(line.character(part))});
            // The second entry may be absent; its blank weight then ends the call at once.
            day_request_read({line.character(second_weight), line.character(second_day),
                              line.number(second_count),
                              static_cast<DayPart>(line.character(second_part))});
        }
    }

    // Without the range mark, first 3 and second 5 on day 2 mean periods 3 and 5; with it they
    // mean 3, 4 and 5. If the first day stands for every day, the range is repeated on each.
    void period_request_read(const DataRecord& line) {
        const Request value = request_of(line.character(request_line::weight));
        const char first_day = line.character(request_line::day);
        const char second_day = line.character(period_request::second_day);
        const int first = line.number(period_request::first_period);
        const int second = line.number(period_request::second_period);
        const bool range = line.character(period_request::range_mark) == '-';
        for (const PeriodEntry& period : model_.periods) {
            const int number = period.number_in_day;
            if (day_matches(first_day, period.day) &&
                (number == first || (range && number > first))) {
                // Past the end of the range. The start itself is kept even if the second number is
                // smaller.
                if (number > first && number > second)
                    continue;
                at(period) |= value;
            }
            if (day_matches(second_day, period.day) && number == second) {
                at(period) |= value;
                // The range of a single day ends here; one for every day has to go on to the days
                // that follow.
                if (range && first_day != request_line::every_day)
                    return;
            }
        }
    }

    void day_request_read(DayRequest entry) {
        if (entry.weight_code == ' ')
            return;
        // Hardening raises each negative weight to the strongest one and leaves positive wishes
        // alone.
        if (model_.settings.harden_day_requests && request_weight_decode(entry.weight_code) < 0)
            entry.weight_code = request_weight_encode(lowest_request_weight);
        // Only the letter for a kept day gets past this point for a class or teacher; it has to
        // reach the masks below.
        if (attendee_ != nullptr && entry.weight_code != keep_stored_day) {
            day_blocks_mark(entry);
            open_request_count(entry);
            return;
        }
        for (const PeriodEntry& period : model_.periods) {
            if (!day_matches(entry.day_code, period.day) || !part_holds(entry.part, period))
                continue;
            if (entry.weight_code == keep_stored_day)
                (period.morning ? kept_mornings_ : kept_afternoons_) |= period.day_bit;
            else
                at(period) |= request_of(entry.weight_code);
        }
    }

    void day_blocks_mark(const DayRequest& entry) const {
        // The attendee's day blocks share their index with the days of the model.
        for (std::size_t day = 0; day < model_.periods.days.size(); ++day) {
            if (!day_matches(entry.day_code, model_.periods.days[day].weekday))
                continue;
            DayBlock& block = attendee_->days[day];
            // `half_day` does not say which half, so it marks no block and counts as an open
            // request only.
            if (entry.part == DayPart::whole_day)
                block.whole_day |= request_of(entry.weight_code);
            else if (entry.part == DayPart::morning || entry.part == DayPart::afternoon)
                block.half(entry.part == DayPart::morning) |= request_of(entry.weight_code);
        }
    }

    void open_request_count(const DayRequest& entry) const {
        // In the order of `FreePart`.
        constexpr DayPart counted_parts[] = {DayPart::whole_day, DayPart::morning,
                                             DayPart::afternoon, DayPart::half_day};
        const int weight = request_weight_decode(entry.weight_code);
        if (weight >= 0)
            return;
        // Turns weights -1, -2, -3 into indexes 0, 1, 2.
        const auto free_weight = static_cast<FreeWeight>(-weight - 1);
        for (int part = 0; part < std::ssize(counted_parts); ++part)
            if (entry.part == counted_parts[part])
                attendee_
                    ->open_requests[open_request_index(static_cast<FreePart>(part), free_weight)] |=
                    static_cast<std::uint8_t>(entry.count);
    }

    Request& at(const PeriodEntry& period) { return row_[static_cast<std::size_t>(period.index)]; }

    const Model& model_;
    // Null for subjects, rooms and lessons, which sends their requests about parts of the day to
    // `row_`.
    Attendee* attendee_;
    TimeRequestRow row_;
    DayMask kept_mornings_ = 0;
    DayMask kept_afternoons_ = 0;
};

/// The periods at which the data file holds some lesson of the element.
std::vector<bool> stored_periods(const Model& model, const ElementRecord& element) {
    std::vector<bool> stored(model.periods.periods.size());
    for (const LessonId lesson : element.lessons)
        for (const StoredPosition& position : model[lesson].stored_positions)
            stored[position.period] = true;
    return stored;
}

/// On the days whose stored timetable is kept, what is free stays free.
void kept_days_apply(Model& model, Attendee& attendee, DayMask mornings, DayMask afternoons) {
    // Joined by OR, so a lesson keeps a day as soon as one of its classes or teachers does. The
    // restore reads these masks later.
    for (const LessonId lesson : attendee.lessons) {
        model[lesson].morning_days |= mornings;
        model[lesson].afternoon_days |= afternoons;
    }
    const std::vector<bool> stored = stored_periods(model, attendee);
    for (const PeriodEntry& period : model.periods)
        if (((period.morning ? mornings : afternoons) & period.day_bit) != 0 &&
            !stored[period.index])
            attendee.requests[period.index] |= request::kept_free;
}

/// From both ends of every half-day, up to the first period that is wanted or has a stored lesson.
void free_margins_keep(const Model& model, Attendee& attendee) {
    const std::vector<bool> stored = stored_periods(model, attendee);
    const auto keep_from = [&](PeriodIndex period, PeriodIndex PeriodEntry::*step) {
        // With six periods in a half-day and lessons stored at 3 and 5, the walk forwards marks 1
        // and 2 and the walk backwards marks 6; period 4 stays open. If nothing stops the walk, it
        // marks the whole chain.
        for (; period != no_period; period = model.periods[period].*step) {
            if (stored[period] || (attendee.requests[period] & request::any_wanted) != 0)
                return;
            attendee.requests[period] |= request::kept_free;
        }
    };
    for (const PeriodEntry& period : model.periods) {
        if (period.first_of_half_day)
            keep_from(period.index, &PeriodEntry::next);
        if (period.last_of_half_day)
            keep_from(period.index, &PeriodEntry::previous);
    }
}

// Request row and grid cell are changed together, so that code reading either one finds the period
// closed.
void period_block(GridElement& element, PeriodIndex period) {
    element.requests[period] |= request::closed;
    element.cell(period).flags.set(CellFlag::blocked);
}

/// `balance` is what a blocked period of this kind of attendee adds to the period's teacher
/// balance. The balance counts the attendee once, however many of its requests close the period.
void attendee_requests_read(Model& model, Attendee& attendee, int balance) {
    // Building the reader already writes the attendee's day blocks and open requests, which the
    // loop below needs.
    const RequestReader reader(model, attendee.record, &attendee);
    // Replaces the whole row, so it must come before the two steps that add `kept_free` to it.
    attendee.requests = reader.row();
    kept_days_apply(model, attendee, reader.kept_mornings(), reader.kept_afternoons());
    if (attendee.has(ElementFlag::keep_free_margins))
        free_margins_keep(model, attendee);
    for (PeriodEntry& period : model.periods) {
        if (((attendee.request_at(period.index) |
              attendee.day_of(period).in_force(period.morning)) &
             request::closed) != 0) {
            period_block(attendee, period.index);
            // Reached at most once per period and attendee. Three blocked classes and two blocked
            // teachers leave a balance of -1.
            period.teacher_balance += balance;
        }
    }
}

void room_requests_read(const Model& model, RoomRecord& room) {
    // Without an attendee, requests about parts of the day land in the row itself, so the row
    // alone decides what is blocked. Rooms leave the teacher balance as it is.
    room.requests = RequestReader(model, room.record).row();
    for (const PeriodEntry& period : model.periods)
        if ((room.requests[period.index] & request::closed) != 0)
            period_block(room, period.index);
}

void lesson_requests_read(const Model& model, LessonRecord& lesson) {
    lesson.requests = RequestReader(model, lesson.record).row();
    for (Request& value : lesson.requests) {
        // The option letters must have been applied before this, or the wishes stay in force.
        // Clearing the bits first also keeps `has_wanted_period` from being set, and with it the
        // early placing in the restore.
        if (lesson.has(LessonFlag::ignores_wanted))
            value &= static_cast<Request>(~request::strongly_wanted);
        if ((value & request::strongly_wanted) != 0)
            lesson.set(LessonFlag::has_wanted_period);
    }
}

}  // namespace

void time_requests_read(Model& model) {
    for (SubjectRecord& subject : model.subjects)
        subject.requests = RequestReader(model, subject.record).row();
    for (ClassRecord& school_class : model.classes)
        attendee_requests_read(model, school_class, -1);
    for (TeacherRecord& teacher : model.teachers)
        attendee_requests_read(model, teacher, +1);
    for (RoomRecord& room : model.rooms)
        room_requests_read(model, room);
    for (LessonRecord& lesson : model.lessons)
        lesson_requests_read(model, lesson);
}

}  // namespace kadro::engine
