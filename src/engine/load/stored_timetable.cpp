/*
 * Puts stored lessons back on the grids, one set of weeks at a time. The first lesson with a given
 * set of weeks is flagged as its representative, and the pass over the week spans calls `Restore`
 * for each of them. Within a set, wanted periods go first, then stored fixed positions, then the
 * other stored ones, and before an optimisation the lessons without a choice. Each step places
 * only while periods remain, so earlier steps have first claim. Checks and marks follow, because
 * they read the finished placement.
 */
#include "engine/load/stored_timetable.h"

#include "engine/grid/day_marks.h"
#include "engine/grid/occupancy.h"
#include "engine/grid/placing.h"
#include "engine/grid/stored_positions.h"
#include "engine/grid/week_sync.h"
#include "engine/load/lesson_finish.h"
#include "engine/load/messages.h"
#include "engine/load/stored_rooms.h"
#include "engine/model/queries.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace kadro::engine {
namespace {

// All lessons go through the first pass before any goes through the second, so that a movable
// lesson cannot take the period of a fixed one.
enum class Pass { fixed_positions, the_rest };

// One object serves all week sets. The morning masks can be taken just once, because the lessons
// hold zero afterwards.
class Restore {
public:
    /// Takes the morning masks out of the lessons: the optimiser needs the field for itself.
    explicit Restore(Model& model) : model_(model), map_(model.periods.periods.size()) {
        // Filled in list order but read by the index of the lesson id, so the two have to agree.
        for (LessonRecord& lesson : model.lessons)
            kept_mornings_.push_back(std::exchange(lesson.morning_days, DayMask{0}));
    }

    /// The grids show the weeks of `representative`.
    void week_set_restore(const LessonRecord& representative) {
        lessons_.clear();
        // Lessons with an id below the representative's are left out.
        for (LessonRecord& lesson : model_.lessons)
            if (lesson.id >= representative.id && lesson.has(LessonFlag::valid_in_all_weeks))
                lessons_.push_back(&lesson);

        // The test for remaining periods, here and below, passes over lessons that are already
        // placed in full.
        for (LessonRecord* lesson : lessons_)
            if (lesson->periods_to_place > 0 && lesson->has(LessonFlag::has_wanted_period))
                wanted_periods_place(*lesson);
        for (const Pass pass : {Pass::fixed_positions, Pass::the_rest})
            for (LessonRecord* lesson : lessons_)
                if (lesson->periods_to_place > 0)
                    lesson_restore(*lesson, pass);
        if (model_.settings.optimising())
            for (LessonRecord* lesson : lessons_)
                only_choice_place(*lesson);

        sequences_check();
        for (LessonRecord* lesson : lessons_)
            if (!lesson->has(LessonFlag::fully_fixed))
                movable_lesson_mark(*lesson);
        teacher_marks_update();
    }

private:
    // Mornings come from the copy taken in the constructor, as the lesson's own mask is now zero;
    // afternoons are still in the lesson.
    bool on_kept_day(const LessonRecord& lesson, const PeriodEntry& period) const {
        return ((period.morning ? kept_mornings_[lesson.id.index()] : lesson.afternoon_days) &
                period.day_bit) != 0;
    }

    bool is_long_block(const LessonRecord& lesson) const {
        return model_.descriptor(lesson).block_size > 2;
    }

    /// Places the lesson, in week order and while periods remain, wherever `takes` says so.
    template <class Takes>
    void place_where(LessonRecord& lesson, bool fixed, PlaceMode mode, Takes takes) {
        // The count is tested again for each period because `place` changes it; once it reaches
        // zero, later periods are passed over.
        for (const PeriodEntry& period : model_.periods)
            if (lesson.periods_to_place > 0 && takes(period))
                place(lesson, period, fixed, mode);
    }

    void place(LessonRecord& lesson, const PeriodEntry& period, bool fixed, PlaceMode mode) {
        // A kept day overrules the caller: the position becomes fixed even if it was asked for as
        // movable.
        if (on_kept_day(lesson, period)) {
            fixed = true;
            lesson.set(LessonFlag::partly_fixed);
        }
        const PlaceResult result = lesson_place(model_, lesson, period.index,
                                                {.fixed = fixed, .counted = true, .mode = mode});
        if (result.collision) {
            model_.warn(msg::stored_position_refused,
                        {.lesson = lesson.id, .period = period.index});
            // A colliding placement has been entered and counted, so it is taken back with
            // `counted` as well, and the period is again open for another position.
            lesson_unplace(model_, lesson, period.index, {.counted = true});
        } else if (fixed && lesson.periods_to_place == 0) {
            lesson.set(LessonFlag::fully_fixed);
        }
    }

    void wanted_periods_place(LessonRecord& lesson) {
        const bool soft = lesson.has(LessonFlag::soft_requests);
        // Soft requests leave the position movable, except for long blocks and starts of
        // successions, which are fixed all the same.
        const bool fixed = !soft || is_long_block(lesson) || lesson.has(LessonFlag::sequence_start);
        place_where(lesson, fixed, PlaceMode::normal, [&](const PeriodEntry& period) {
            return (lesson.requests[period.index] & request::strongly_wanted) != 0;
        });
        if (lesson.periods_to_place > 0)
            model_.warn(msg::partly_fixed_by_request, {.lesson = lesson.id});
        else if (!model_.settings.optimising())
            lesson_placements_read(model_, lesson);
        // With 4 periods, 4 wanted ones placed make the lesson immovable and 3 make it partly
        // fixed. Soft requests set neither flag.
        if (!soft)
            lesson.set(lesson.periods_to_place == 0 ? LessonFlag::immovable
                                                    : LessonFlag::partly_fixed);
    }

    void lesson_restore(LessonRecord& lesson, Pass pass) {
        // A lesson with this option is dealt with entirely in the first pass: every stored
        // position counts as fixed, so the single marks no longer matter and are cleared.
        if (lesson.has(LessonFlag::fixed)) {
            lesson.clear({LessonFlag::has_stored_fixed, LessonFlag::soft_requests});
            if (pass == Pass::fixed_positions) {
                stored_place(lesson, true, [](const PeriodEntry&, StoredMark) { return true; });
                lesson.set(LessonFlag::immovable);
            }
            return;
        }
        // True if some stored positions carry a fixed mark of their own.
        const bool marked = lesson.has(LessonFlag::has_stored_fixed);
        if (pass == Pass::fixed_positions) {
            if (marked)
                stored_place(lesson, true,
                             [](const PeriodEntry&, StoredMark mark) { return mark.fixed; });
            return;
        }
        // The optimiser then gets a free hand, and only positions on kept days come back.
        const bool left_to_optimiser = model_.settings.optimising() &&
                                       !model_.settings.fix_previous &&
                                       !lesson.has(LessonFlag::soft_requests);
        // Blocks and successions would fall apart if single periods could move, so they are fixed
        // as a whole unless stored marks already say which positions are.
        const bool in_one_piece =
            is_long_block(lesson) ||
            lesson.has_any({LessonFlag::sequence_start, LessonFlag::sequence_member});
        stored_place(lesson, in_one_piece && !marked,
                     [&](const PeriodEntry& period, StoredMark mark) {
                         // Fixed marks were dealt with in the first pass. With Monday 1 fixed and
                         // Tuesday 2 not, the first pass places Monday and this one Tuesday.
                         return !(marked && mark.fixed) &&
                                (!left_to_optimiser || on_kept_day(lesson, period));
                     });
    }

    template <class Takes>
    void stored_place(LessonRecord& lesson, bool fixed, Takes takes) {
        // The map is one buffer for all lessons and holds good only until the next call.
        stored_positions_map(model_, lesson, map_);
        // Placed without rooms, because the stored rooms are read straight afterwards and need the
        // positions to exist.
        place_where(lesson, fixed, PlaceMode::without_rooms, [&](const PeriodEntry& period) {
            const StoredMark mark = map_[period.index];
            return mark.stored && takes(period, mark);
        });
        lesson_placements_read(model_, lesson);
    }

    void only_choice_place(LessonRecord& lesson) {
        model_.progress_show(msg::looking_for_only_choice, {.lesson = lesson.id});
        lesson_row_merge(model_, lesson, row_);
        if (lesson.periods_to_place == 0)
            return;
        const PeriodCount admissible = lesson_period_counts(model_, row_).admissible;
        if (admissible.in_morning == admissible.all)
            lesson.set(LessonFlag::morning_only);
        // With 3 periods to place, 5 admissible ones leave a choice and nothing is done; 3 are all
        // taken; 2 give a warning and are taken too.
        if (admissible.all > lesson.periods_to_place)
            return;
        if (admissible.all < lesson.periods_to_place)
            model_.warn(msg::too_few_periods, {.lesson = lesson.id});
        place_where(lesson, true, PlaceMode::normal, [&](const PeriodEntry& period) {
            return (row_[period.index] & request::closed) == 0;
        });
        // `place` may just have set this flag. Without it the lesson still goes through
        // `movable_lesson_mark`.
        lesson.clear(LessonFlag::fully_fixed);
    }

    /// A compulsory succession is placed whole or not at all.
    void sequences_check() {
        // Carries the state of the latest start on to its members, so a start has to come before
        // them in the list.
        bool start_placed = false;
        for (const LessonRecord* lesson : lessons_) {
            if (!lesson->has_any({LessonFlag::sequence_start, LessonFlag::sequence_member}))
                continue;
            // One placed period is enough here; the second half of the test below catches those
            // that are placed in part. A member with 1 of 2 periods placed is reported even if its
            // start is complete.
            const bool placed = lesson->periods_to_place < lesson->periods;
            if (lesson->has(LessonFlag::sequence_start))
                start_placed = placed;
            if (placed != start_placed || (placed && lesson->periods_to_place > 0))
                sequence_error_report(model_, *lesson, msg::sequence_partly_fixed);
        }
    }

    void movable_lesson_mark(LessonRecord& lesson) {
        for (const ClassSubjectItemId item : lesson.items)
            model_[item].set(ItemFlag::movable);
        // The search cannot come up empty: the caller passes lessons from this list that are not
        // fully fixed, so at the latest it finds the lesson itself.
        const LessonRecord* first_alike =
            *std::ranges::find_if(lessons_, [&](const LessonRecord* other) {
                return !other->has(LessonFlag::fully_fixed) && other->classes == lesson.classes &&
                       model_.descriptor(*other).weeks == model_.descriptor(lesson).weeks;
            });
        lesson.set(LessonFlag::first_of_its_classes, first_alike == &lesson);

        // Slots are numbered from 1, and a capacity of 0 means that no limit is checked.
        for (int slot = 1; slot <= lesson.slot_count(); ++slot) {
            const RoomRecord& room = model_[lesson.slot(slot).room];
            // Only looking: a load that changes nothing leaves the lines as they are.
            if (room.capacity > 0 && room.capacity < slot_pupils(model_, lesson, slot))
                model_.warn(msg::room_too_small, {.lesson = lesson.id, .element = room.id});
        }
    }

    void teacher_marks_update() {
        // One call per half-day, made at its first period.
        for (TeacherRecord& teacher : model_.teachers)
            for (const PeriodEntry& period : model_.periods)
                if (period.first_of_half_day)
                    teacher_day_marks_update(model_, teacher, period.index);
    }

    Model& model_;
    std::vector<DayMask> kept_mornings_;  ///< by lesson
    // These point into the model's list, which must not be rearranged while a week set is being
    // restored.
    std::vector<LessonRecord*> lessons_;  ///< of the week set at hand
    std::vector<StoredMark> map_;
    // Takes its size from `map_`, so it has to be declared after it: members are initialised in
    // the order of declaration.
    TimeRequestRow row_ = TimeRequestRow(map_.size());
};

void representatives_mark(Model& model) {
    std::set<DayBits> week_sets;
    // `insert` reports true for the first lesson with these weeks and false for later ones, which
    // also clears a flag left from before.
    for (LessonRecord& lesson : model.lessons)
        lesson.set(LessonFlag::week_representative,
                   week_sets.insert(model.descriptor(lesson).weeks.bits).second);
}

}  // namespace

void stored_timetable_restore(Model& model) {
    representatives_mark(model);
    Restore restore(model);
    week_span_pass(
        model, [&](LessonRecord& representative) { restore.week_set_restore(representative); },
        WeekSpanCalls::each_representative);
}

}  // namespace kadro::engine
