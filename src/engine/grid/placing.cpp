/*
 * Puts lessons into the timetable and takes them out again, keeping positions, cells, day marks,
 * room use and counters in step. `lesson_place` enters the position, lets a `Placer` claim the
 * cells of classes and teachers and then look for rooms, and returns what stood in the way.
 * `lesson_unplace` undoes position, cells and rooms, and `lesson_place_anew` runs both for one
 * period. In both directions the marks for class subjects are cleared before the cells change and
 * set again at the end.
 */
#include "engine/grid/placing.h"

#include <algorithm>

#include "engine/grid/bookkeeping.h"
#include "engine/grid/class_groups.h"
#include "engine/grid/class_subjects.h"
#include "engine/grid/day_marks.h"
#include "engine/grid/grids.h"
#include "engine/grid/messages.h"
#include "engine/grid/program_fault.h"
#include "engine/grid/room_chain.h"
#include "engine/model/queries.h"

namespace kadro::engine {
namespace {

constexpr int max_placed_periods = 127;
constexpr int placements_per_ranking = 20;
constexpr int room_fit_unknown = 10;
constexpr int room_too_small = 20000;

int teacher_excess(const LessonRecord& lesson) {
    return static_cast<int>(lesson.teachers.size()) - static_cast<int>(lesson.classes.size());
}

bool has_free_position(const LessonRecord& lesson) {
    const std::size_t placed = lesson.placed_count();
    // Limited twice: by the room in the `positions` array and by the number of periods the lesson
    // has.
    return placed < lesson.positions.size() && static_cast<int>(placed) < lesson.periods;
}

// Keeps the positions in order of period: entering 5 into 3, 9 moves 9 up and gives 3, 5, 9. The
// caller must have checked `has_free_position`, since the last entry is moved one place beyond the
// used ones.
void position_insert(LessonRecord& lesson, PeriodIndex period, bool fixed) {
    std::size_t place = lesson.placed_count();
    for (; place > 0 && lesson.positions[place - 1].period > period; --place)
        lesson.positions[place] = lesson.positions[place - 1];
    lesson.positions[place] = {.period = period, .fixed = fixed};
}

bool position_remove(LessonRecord& lesson, PeriodIndex period) {
    const auto end = lesson.positions.end();
    // The entries behind the gap move up in their order, and the end is filled with empty entries,
    // so the used positions stay together at the front.
    const auto kept = std::remove_if(lesson.positions.begin(), end, [period](const auto& position) {
        return position.period == period;
    });
    std::fill(kept, end, PositionEntry{});
    return kept != end;
}

// Narrower than a closed request: a period that is merely to be kept free does not count here,
// while any closed request for the day or its half does.
bool forbids(const Attendee& element, const PeriodEntry& period) {
    return (element.day_of(period).in_force(period.morning) & request::closed) != 0 ||
           (element.request_at(period.index) & request::forbidden) != 0;
}

/// Different letters stand for different pupils of a class, equal digits for one option block.
bool collision_symbols_allow(char first, char second) {
    const auto is_letter = [](char symbol) { return symbol >= 'A' && symbol <= 'Z'; };
    // A with B may share, A with A may not. 1 with 1 may, 1 with 2 may not, nor may a letter with
    // a digit.
    if (is_letter(first))
        return is_letter(second) && first != second;
    return first >= '1' && first <= '9' && first == second;
}

int room_fit_cost(const Model& model, const RoomRecord& room, int pupils) {
    // An unknown fit ranks like 10 spare places: a room with 3 to spare is preferred to it, one
    // with 30 is not.
    if (!model.settings.check_room_capacities || pupils == 0 || room.capacity == 0)
        return room_fit_unknown;
    return room.capacity >= pupils ? room.capacity - pupils : room_too_small;
}

/// Half of each day's place among the distinct counts, from the smallest.
void days_rank(DayUsageStatistics& usage, std::size_t days) {
    // Sorting works on a copy, as `placements` must keep its order by day. Counts of 4, 4, 6, 9
    // and 12 have the places 0, 0, 1, 2 and 3, which gives the ranks 0, 0, 0, 1 and 1.
    auto counts = usage.placements;
    const auto first = counts.begin();
    std::sort(first, first + static_cast<std::ptrdiff_t>(days));
    const auto last = std::unique(first, first + static_cast<std::ptrdiff_t>(days));
    for (std::size_t day = 0; day < days; ++day)
        usage.rank[day] =
            static_cast<int>(std::find(first, last, usage.placements[day]) - first) / 2;
}

/// One call of `lesson_place`.
class Placer {
public:
    Placer(Model& model, LessonRecord& lesson, PeriodIndex period, const Placement& placement)
        : model_(model), lesson_(lesson), period_(model.periods[period]), placement_(placement),
          groups_(model, lesson.id, period, placement.fixed) {}

    const PlaceResult& result() const { return result_; }

    // Each cell is claimed on its own. A refused cell is left alone and the others are still
    // written, so after a collision the lesson can stand in some of its elements only.
    void attendees_place() {
        for (const ClassId id : lesson_.classes)
            if (cell_claim(model_[id], id))
                class_cell_write(model_[id]);
        for (const TeacherId id : lesson_.teachers)
            if (cell_claim(model_[id], id))
                teacher_cell_write(model_[id]);
    }

    void rooms_place() {
        for (int slot = 1; slot <= lesson_.slot_count(); ++slot) {
            // Counted for a full slot too, since the count numbers the lines without a teacher.
            const int pupils = lesson_student_count(model_, lesson_, slot);
            if (lesson_.slot(slot).placed < lesson_.periods_in_room)
                room_place(slot, pupils);
        }
    }

private:
    bool in_exchange_run() const { return placement_.run_kind == RunKind::exchange; }

    void fault(std::string_view tag) { program_fault(model_, FaultSource::placing, tag); }

    void forbidden_period_warn(ElementRef element) {
        model_.warn(grid_msg::fixed_at_forbidden_period,
                    {.lesson = lesson_.id, .element = element, .period = period_.index});
    }

    // The result has space for one displaced lesson. A second, different one is reported as a
    // fault and takes the place of the first.
    void displace(LessonId other, std::string_view tag_of_second) {
        if (result_.displaced && result_.displaced != other)
            fault(tag_of_second);
        result_.displaced = other;
    }

    /// Whether the lesson is to be written into the element's cell.
    bool cell_claim(Attendee& element, ElementRef ref) {
        TimetableCell& cell = element.cell(period_.index);
        if (cell.empty())
            return !cell.has(CellFlag::blocked) || blocked_cell_claim(element, ref);

        if (may_share(element, ref.kind == ElementKind::school_class)) {
            // The lesson shown so far is taken out and handed to `cell_share`, and the cell's
            // flags start afresh. Returning true then lets `cell_write` put the new lesson into
            // the cell.
            const LessonId shown = std::exchange(cell.lesson, {});
            cell.flags = {};
            cell_share(model_, element, period_.index, lesson_.id, shown);
            return true;
        }
        // A fixed lesson is not pushed out, even in an exchange run; meeting one is a collision.
        // In both cases the cell stays unwritten, and the caller learns of it from the result.
        if (in_exchange_run() && !cell.has(CellFlag::fixed))
            displace(cell.lesson, "SPEI3 ");
        else
            result_.collision = true;
        return false;
    }

    bool blocked_cell_claim(const Attendee& element, ElementRef ref) {
        const bool forbidden = forbids(element, period_);
        // Before the placing phase a blocked cell is always given to the lesson, and a forbidden
        // period only brings a warning.
        if (model_.run.phase < Phase::placing) {
            if (forbidden)
                forbidden_period_warn(ref);
            return true;
        }
        const bool in_sequence =
            lesson_.has_any({LessonFlag::sequence_start, LessonFlag::sequence_member});
        // After the placing phase, only a lesson of a sequence is expected in a blocked cell, and
        // not at a forbidden period. Reverse runs are exempt from the report. Whether the cell is
        // granted depends on `forbidden` alone.
        if ((forbidden || !in_sequence) && model_.run.phase > Phase::placing &&
            placement_.run_kind != RunKind::reverse)
            fault("SPEI2 ");
        return !forbidden;
    }

    /// A class cell lets a lesson in beside one that may overlap, whichever of the two comes
    /// first: a load puts the fixed lessons back before the others.
    bool may_share(const Attendee& element, bool is_class) const {
        if (is_class && lesson_.has(LessonFlag::may_overlap))
            return true;
        const LessonDescriptor& own = model_.descriptor(lesson_);
        // Every lesson in the cell has to agree, not just the one shown. For a teacher only the
        // same lesson or weeks without a common one will do; overlap flags and collision symbols
        // count for classes alone.
        return all_cell_lessons(model_, element, period_.index, [&](const LessonRecord& lesson) {
            const LessonDescriptor& other = model_.descriptor(lesson);
            return lesson.id == lesson_.id ||
                   (is_class &&
                    (lesson.has(LessonFlag::may_overlap) ||
                     collision_symbols_allow(own.collision_symbol, other.collision_symbol))) ||
                   day_sets_compare(own.weeks.bits, other.weeks.bits) == DaySetOverlap::none;
        });
    }

    void new_placement_count(GridElement& element) const {
        if (placement_.counted)
            element.placed_periods = std::min(element.placed_periods + 1, max_placed_periods);
    }

    void day_usage_count() {
        DayUsageStatistics& usage = model_.run.day_usage;
        // Counts written cells, not lessons: one lesson with two classes and a teacher adds 3 to
        // its day. The ranks are renewed after every 20 cells and lag behind in between.
        ++usage.placements[static_cast<std::size_t>(period_.day_index)];
        if (++usage.since_ranking == placements_per_ranking) {
            usage.since_ranking = 0;
            days_rank(usage, model_.periods.days.size());
        }
    }

    void cell_write(Attendee& element, std::uint8_t used_mark) {
        TimetableCell& cell = element.cell(period_.index);
        cell.lesson = lesson_.id;
        cell.flags.set(CellFlag::fixed, placement_.fixed);
        // The mark is only added here. `DayAssigner` reads it to tell cells that held a lesson
        // from untouched ones, so it has to outlast the lesson.
        cell.marks |= used_mark;
        new_placement_count(element);
        if (placement_.counted)
            day_usage_count();
        if (period_.afternoon() && element.afternoon_periods_owed > 0)
            --element.afternoon_periods_owed;
    }

    void class_cell_write(ClassRecord& school_class) {
        cell_write(school_class, class_mark::used);
        groups_.book(school_class);
        if (period_.morning) {
            ++school_class.morning_lessons;
        } else {
            ++school_class.afternoon_lessons;
            school_class.set(ElementFlag::has_afternoon_lessons);
        }
        class_day_marks_update(model_, school_class, period_.index);

        const DayBlock& day = school_class.day_of(period_);
        // Comes after the update of the day marks, so that a total of 1 stands for a day with just
        // this lesson.
        if (day.morning_count() + day.afternoon_count() == 1)
            ++model_.run.day_usage.single_lesson_days[static_cast<std::size_t>(period_.day_index)];
        if (school_class.has(ElementFlag::class_option_f))
            neighbour_days_free(model_, school_class, period_.index);
        element_bookkeeping(model_, school_class, period_.index);
    }

    void teacher_cell_write(TeacherRecord& teacher) {
        cell_write(teacher, teacher_mark::used);
        teacher_day_marks_update(model_, teacher, period_.index);
        element_bookkeeping(model_, teacher, period_.index);
    }

    /// A lesson fixed by its own request gets a closed room when it has no other way to one.
    bool overrides_closed_room(const RoomSlot& slot, const RoomRecord& room) const {
        return model_.run.phase < Phase::placing && room.cell(period_.index).empty() &&
               room.id == slot.room && !room.room && lesson_.has(LessonFlag::has_wanted_period) &&
               lesson_.periods_in_room - slot.placed >= lesson_.periods_to_place;
    }

    /// In an exchange, a lesson of option R may push the lesson in its room out of the period.
    bool could_give_way(const RoomRecord& room) const {
        const TimetableCell& cell = room.cell(period_.index);
        return in_exchange_run() && lesson_.has(LessonFlag::marginal_subject) &&
               !cell.has(CellFlag::fixed) && cell.lesson != lesson_.id;
    }

    void room_place(int slot_number, int pupils) {
        RoomSlot& slot = lesson_.slot(slot_number);
        const int limit = lesson_.has(LessonFlag::keep_room) ? 1 : max_chain_rooms;

        RoomRecord* best = nullptr;
        int best_cost = room_too_small;
        LessonId in_the_way;
        for (RoomRecord& room : RoomChain(model_, slot.room, limit)) {
            const int cost = room_fit_cost(model_, room, pupils);
            // Skips rooms that fit no better than the best so far. As the search starts at
            // `room_too_small`, a room with too few places is never taken, and equal fits go to
            // the earlier room in the chain.
            if (cost >= best_cost)
                continue;
            const TimetableCell& cell = room.cell(period_.index);
            if (cell.open()) {
                best = &room;
                best_cost = cost;
            } else if (could_give_way(room)) {
                // The first lesson met is noted, but one that this placement already displaces is
                // preferred, since then a single lesson has to move.
                if (!in_the_way || cell.lesson == result_.displaced)
                    in_the_way = cell.lesson;
            } else if (overrides_closed_room(slot, room)) {
                forbidden_period_warn(room.id);
                best = &room;
                best_cost = 0;
            }
        }

        if (best) {
            room_cell_write(*best, period_.index, lesson_.id, slot_number, placement_.fixed);
            new_placement_count(*best);
            ++slot.placed;
        } else if (in_the_way) {
            displace(in_the_way, "SPEI4 ");
        }
    }

    Model& model_;
    LessonRecord& lesson_;
    const PeriodEntry& period_;
    const Placement& placement_;
    ClassGroupCheck groups_;
    PlaceResult result_;
};

template <class Element>
void attendee_remove(Model& model, Element& element, LessonId lesson, PeriodIndex period) {
    // The day marks are worked out again only when `attendee_cell_leave` reports that it changed
    // something they depend on.
    if (attendee_cell_leave(model, element, period, lesson))
        day_marks_update(model, element, period);
}

/// The user may have given the lesson any room, so the chains of its slots are not enough.
void rooms_remove(Model& model, LessonRecord& lesson, PeriodIndex period, int slot) {
    if (lesson.rooms.empty())
        return;
    for (RoomRecord& room : model.rooms)
        if (room.cell(period).lesson == lesson.id || !room.hidden_uses.empty())
            while (room_cell_leave(model, room, period, lesson, slot)) {
            }
}

}  // namespace

PlaceResult lesson_place(Model& model, LessonRecord& lesson, PeriodIndex period,
                         const Placement& placement) {
    const bool whole = placement.mode != PlaceMode::rooms_only;
    // These refusals come before anything is changed, so the caller has nothing to undo. Placing
    // rooms only skips them, because the lesson then already has its position.
    if (whole && lesson.position_at(period))
        return {.refused = true};
    if (whole && !has_free_position(lesson)) {
        if (placement.counted)
            program_fault(model, FaultSource::placing, "SPEI1 ");
        return {.refused = true};
    }

    Placer placer(model, lesson, period, placement);
    if (whole) {
        // Two teachers with one class add 1 to the period's balance, one teacher with two classes
        // takes 1 away. `lesson_unplace` subtracts the same amount.
        model.periods[period].teacher_balance += teacher_excess(lesson);
        position_insert(lesson, period, placement.fixed);
        class_subject_marks_refresh(model, lesson, period, DoubleMarks::clear);
        placer.attendees_place();
    }
    if (model.settings.optimising() && placement.mode != PlaceMode::without_rooms)
        placer.rooms_place();
    if (placement.counted) {
        if (model.run.phase > Phase::placing || lesson.periods_to_place == 0)
            program_fault(model, FaultSource::placing, "SPEI1 ");
        --lesson.periods_to_place;
        // A lesson with three classes adds 3 hours, and one without classes still adds 1.
        model.run.placed_hours += std::max(1, static_cast<int>(lesson.classes.size()));
    }
    if (whole) {
        class_subject_items_update(model, lesson, period, ItemChange::add);
        class_subject_marks_refresh(model, lesson, period, DoubleMarks::set);
    }
    return placer.result();
}

bool lesson_unplace(Model& model, LessonRecord& lesson, PeriodIndex period,
                    const Removal& removal) {
    if (removal.mode == PlaceMode::rooms_only) {
        rooms_remove(model, lesson, period, removal.slot);
        return true;
    }
    // Without a position at this period nothing else is touched, so the balance and the counters
    // cannot be taken back twice.
    if (!position_remove(lesson, period))
        return false;

    model.periods[period].teacher_balance -= teacher_excess(lesson);
    class_subject_marks_refresh(model, lesson, period, DoubleMarks::clear);
    for (const ClassId id : lesson.classes)
        attendee_remove(model, model[id], lesson.id, period);
    for (const TeacherId id : lesson.teachers)
        attendee_remove(model, model[id], lesson.id, period);
    if (removal.counted)
        ++lesson.periods_to_place;
    rooms_remove(model, lesson, period, removal.slot);
    // The items count only the lessons of the selected weeks.
    if (!lesson.has(LessonFlag::not_valid))
        class_subject_items_update(model, lesson, period, ItemChange::remove);
    class_subject_marks_refresh(model, lesson, period, DoubleMarks::set);
    return true;
}

void lesson_place_anew(Model& model, LessonRecord& lesson, PeriodIndex period, RunKind run_kind) {
    const PositionEntry* const position = lesson.position_at(period);
    if (!position)
        return;
    // `fixed` is copied before the removal, because `lesson_unplace` overwrites the entry that
    // `position` points to.
    const Placement placement{.fixed = position->fixed, .run_kind = run_kind};
    lesson_unplace(model, lesson, period);
    lesson_place(model, lesson, period, placement);
}

}  // namespace kadro::engine
