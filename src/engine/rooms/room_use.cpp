/*
 * Runs the whole room optimisation on the grids of the full year and puts the rooms back if the
 * user stops it. The entry function selects the year, takes a snapshot, marks the displaced
 * lessons and then starts the run, in that order. The run shares one RoomPlan between its passes,
 * first with planned rooms only and then with alternatives, and ends with rounds of improvement.
 * Two things cut it short: a test stop code, which keeps the rooms reached so far, and
 * `model.stopped`, which leads to the restore.
 */
#include "engine/rooms/room_use.h"

#include <string>

#include "data_format/text.h"
#include "engine/grid/room_cells.h"
#include "engine/grid/week_sync.h"
#include "engine/rooms/home_rooms.h"
#include "engine/rooms/room_assignment.h"
#include "engine/rooms/room_improvement.h"
#include "engine/rooms/room_plan.h"
#include "engine/weeks/week_selection.h"

namespace kadro::engine {
namespace {

void whole_year_select(Model& model) {
    model.weeks.selected = WeekContext{model.calendar.whole_year()};
    grid_weeks_sync(model);
}

// Needs the whole year selected. Old marks are cleared first, and then one cell in a room with a
// travel code is enough to mark a lesson.
void displaced_lessons_mark(Model& model) {
    for (LessonRecord& lesson : model.lessons)
        lesson.clear(LessonFlag::displaced_room);
    room_cells_visit(model, [&](RoomRecord& room, PeriodIndex period) {
        if (const LessonId lesson = room.cell(period).lesson; lesson && room.travel_code)
            model[lesson].set(LessonFlag::displaced_room);
    });
}

/// Who has which room, as the grids of the whole year show it.
class RoomsSnapshot {
public:
    // Copies rooms and slots in list order. restore looks them up by id index, so the order of
    // both lists must match their ids.
    explicit RoomsSnapshot(const Model& model) : rooms_(model.rooms.begin(), model.rooms.end()) {
        for (const LessonRecord& lesson : model.lessons)
            slots_.push_back(lesson.rooms);
    }

    void restore(Model& model) const {
        // The copies show the whole year, so that selection has to be in force before they are
        // written back.
        whole_year_select(model);
        for (RoomRecord& room : model.rooms)
            room = rooms_[room.id.index()];
        for (LessonRecord& lesson : model.lessons)
            lesson.rooms = slots_[lesson.id.index()];
        // Comes last, because it has to work from the restored rooms and slots.
        grids_rebuild(model);
    }

private:
    std::vector<RoomRecord> rooms_;
    std::vector<std::vector<RoomSlot>> slots_;
};

/// The order of the passes. Each step names the test stop code that ends the run after it; once the
/// run has ended, the remaining steps do nothing.
class RoomUseRun {
public:
    RoomUseRun(Model& model, const RoomUseOptions& options)
        : model_(model), plan_(model, options),
          stop_code_(model.settings.trace.character(trace_settings::first_room_stop)) {}

    void run() {
        home_rooms_bind(plan_);
        passed('1');

        // With a limit of one, a chain holds just the planned room, so the first cycle cannot use
        // alternatives.
        plan_.chain_limit = 1;
        assignment_cycle(Cycle::planned_rooms);
        // Both cycles use the same letters. A second stop code lets a test end in the later cycle
        // without ending in the first.
        stop_code_ = model_.settings.trace.character(trace_settings::later_room_stop);
        plan_.chain_limit = max_chain_rooms;
        assignment_cycle(Cycle::with_alternatives);

        for (int round = 0; round < 2; ++round) {
            improve('4');
            day_rooms(DayRooms::choose_and_fix, '5');
        }
    }

private:
    enum class Cycle { planned_rooms, with_alternatives };
    static constexpr char no_code = 0;

    void assignment_cycle(Cycle cycle) {
        free_rooms_assign(cycle);
        // '2' and the lower-case letters belong to this stage. A letter that no pass carries, such
        // as 'z', still ends the run here.
        ended_ = ended_ || stop_code_ == '2' || (stop_code_ >= 'a' && stop_code_ <= 'z');

        test_summary_print("vor stamraum");
        if (cycle == Cycle::with_alternatives)
            rooms_contest();
        assign({.mode = AssignmentMode::fill}, 'E');
        test_summary_print("nach stamraum");
        ended_ = ended_ || stop_code_ == '3' || (stop_code_ > 'E' && stop_code_ <= 'Z');
    }

    /// Blocks choose first, then the single periods of the slots that lack most.
    void free_rooms_assign(Cycle cycle) {
        const AssignmentPass yield{.mode = AssignmentMode::yield_wanted,
                                   .marks_wanted = cycle == Cycle::with_alternatives};
        // Passed with `no_code`, so no stop code can end the run right after this pass.
        if (cycle == Cycle::planned_rooms)
            assign({.blocks = Blocks::keep_room}, no_code);
        passed('a');
        assign({.blocks = Blocks::long_ones}, 'b');
        assign({.threshold = 3}, 'c');
        // The codes repeat for both thresholds, so a run with stop code 'd' ends at threshold 2
        // and never reaches 1.
        for (const int threshold : {2, 1}) {
            assign({.threshold = threshold}, 'i');
            assign({.threshold = threshold, .marks_wanted = true}, 'd');
            assign(yield, 'e');
            assign({.threshold = threshold}, 'f');
        }
        passed('j');
        assign(yield, 'g');
        assign({.threshold = 1}, 'h');
    }

    // Runs in the second cycle only. Stop codes 'B', 'C' and 'D' take effect in the first of the
    // two rounds.
    void rooms_contest() {
        day_rooms(DayRooms::home_only, 'A');
        for (int round = 0; round < 2; ++round) {
            improve('B');
            day_rooms(DayRooms::home_only, 'C');
            assign({.mode = AssignmentMode::cheapest_room}, 'D');
        }
    }

    void assign(const AssignmentPass& pass, char code) {
        if (running())
            room_assignment_pass(plan_, pass);
        passed(code);
    }

    void improve(char code) {
        if (running())
            room_improvement_pass(plan_);
        passed(code);
    }

    void day_rooms(DayRooms mode, char code) {
        if (running())
            day_rooms_choose(plan_, mode);
        passed(code);
    }

    void test_summary_print(std::string_view moment) {
        if (!running() || !trace_settings::room_summaries_traced.set_in(model_.settings.trace))
            return;
        // The number counts printed summaries only, because `prints_` is raised after the check
        // above.
        model_.host.print_line_send(model_,
                                    " *** SARU_TEST *** NR:" + decimal_format(++prints_, 3) + ' ' +
                                        std::string(moment));
        model_.host.room_summary_print(model_);
    }

    bool running() const { return !ended_ && !model_.stopped; }
    // Once set, `ended_` stays set. `no_code` is tested separately so that it cannot match a stop
    // code of 0.
    void passed(char code) { ended_ = ended_ || (code != no_code && code == stop_code_); }

    Model& model_;
    RoomPlan plan_;
    char stop_code_;
    bool ended_ = false;
    int prints_ = 0;
};

}  // namespace

RoomUseResult room_use_optimise(Model& model, const RoomUseOptions& options) {
    // Returns before anything is changed, so no restore or week selection is needed.
    if (model.rooms.size() < 2)
        return RoomUseResult::nothing_to_choose;

    whole_year_select(model);
    const RoomsSnapshot before(model);
    displaced_lessons_mark(model);
    RoomUseRun(model, options).run();

    if (model.stopped)
        before.restore(model);
    // Needed whether the run finished or was stopped, since both paths leave the whole year
    // selected.
    week_selection_apply(model);
    return model.stopped ? RoomUseResult::cancelled : RoomUseResult::done;
}

}  // namespace kadro::engine
