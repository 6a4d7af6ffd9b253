/*
 * Shows the breaks of one zone as a grid of days and periods, and lets the user fill or free them.
 * The breaks and their points are counted once, when the grid is made, while the teachers are read
 * from the record table at each use. The run loop reads a cell, gives function keys to
 * function_run and the rest to cursor_move, and ends on a key that cursor_move turns down. Typed
 * and picked names go through the same checks; the optimising and correcting passes write straight
 * to the records.
 */
#include "allocation/supervision/zone_grid.h"

#include "allocation/program/screen_functions.h"
#include "allocation/supervision/candidate_list.h"
#include "allocation/supervision/messages.h"
#include "allocation/timetables/element_timetable.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/program/signals.h"
#include "records/checks/element_lookup.h"
#include "records/entry/deletion_followers.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/fields/field_editors.h"
#include "records/fields/help_relations.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::no_record;

namespace msg {
constexpr int rooms_lie_apart = 7103;
constexpr int already_placed = 7116;
constexpr int delete_question = 7439;
constexpr int least_points = 7463;
constexpr int hint = 7467;
constexpr int bar = 7512;
constexpr int help = 8512;
}  // namespace msg

constexpr KeyFunction functions[] = {
    function_list_function, field_help_function,   {Key::f4, 7551, 8551},
    {Key::f5, 7552, 8552},  {Key::f6, 7553, 8553}, timetable_function,
};

constexpr int grid_slot = 1;
constexpr int grid_layout = 1017;
constexpr int cell_width = key_width + 1;

/// Row 2 of the window heads the periods, and day 1 follows it. Period n begins one column before
/// n cell widths.
constexpr int rows_above_days = 2;
constexpr int period_lead = 1;
/// What a line of the screen holds besides the cells: the day labels and the window's frame.
constexpr int columns_beside_periods = 7;

CellPosition position_of(WeekTime time) {
    return {time.day + rows_above_days, cell_width * time.period - period_lead};
}

/// The day and period of a window position; the inverse of `position_of`.
WeekTime time_at(int row, int column) {
    // The blank column behind a key belongs to its cell: columns 2 * cell_width - 1 to 3 *
    // cell_width - 2 give period 2. The heading row gives day 0, and a column left of the first
    // cell period 0, so the caller has to bring the result into range.
    return {row - rows_above_days, (column + period_lead) / cell_width};
}

}  // namespace

void supervision_hint_show(Console& console, int hint) {
    tone_play(console, Tone::error);
    records::help_window_show(console, hint);
    console.key_wait();
}

void zone_supervisions_delete(records::Workspace& workspace, const std::vector<int>& zones) {
    if (workspace.change_refused())
        return;
    // The question reads the same for one zone as for all, so the supervisions it takes are named.
    std::vector<std::string> going;
    for (const int zone : zones)
        for (std::string& one : records::supervisions_named(
                 workspace, ElementKind::zone, workspace.data()[zone].text(zone_head::key)))
            going.push_back(std::move(one));
    Console& console = workspace.console();
    if (console.message_show(
            {.messages = {msg::delete_question},
             .kind = BoxKind::no_preset,
             .lines = going.empty() ? std::vector<std::string>{}
                                    : records::items_lines(
                                          console.message_line(records::entry_msg::supervisions_go),
                                          going)}) != Answer::yes)
        return;
    // These places were found beforehand and must stay good through the loop. Clearing leaves days
    // and periods in their slots, whereas dropping records would shift the zones behind.
    for (const int zone : zones)
        zone_teachers_clear(workspace.data(), zone);
}

bool ZoneGrid::zone_rooms_check(records::Workspace& workspace, int zone) {
    DataRecord head = workspace.data()[zone];
    const std::string key(head.text(zone_head::key));
    const ZoneRooms rooms = zone_rooms_find(workspace.data(), key);
    if (rooms.scattered)
        workspace.console().message_show(msg::rooms_lie_apart, BoxKind::notice, {.text = key});
    // Written also when the rooms lie apart or the zone has none; in the latter case the location
    // becomes '.'.
    workspace.data().record_store(head.set(zone_head::location, rooms.location), zone);
    return rooms.sufficient;
}

// breaks_ is filled through zone(), which needs data_ and key_. Members are built in the order of
// their declaration, so breaks_ has to stay behind those two in the class.
ZoneGrid::ZoneGrid(records::Workspace& workspace, std::string key)
    : workspace_(workspace), console_(workspace.console()), data_(workspace.data()),
      key_(std::move(key)), breaks_(zone_breaks(workspace, zone())) {}

ZoneGrid::~ZoneGrid() {
    console_.windows().text_window_close(grid_slot);
    console_.windows().text_window_close(timetable_slot);
    console_.windows().select(whole_screen);
}

int ZoneGrid::zone() const {
    return data_.element_find(ElementKind::zone, key_);
}

int ZoneGrid::shown_periods() const {
    // The last break in this order has the highest period. Of 80 columns 73 remain for cells; were
    // a cell 6 wide, 12 periods would fit. Without breaks the result is 0, which std::clamp in
    // cursor_move could not take as its upper limit, but the run ends before that.
    const int last = breaks_.empty() ? 0 : breaks_in_order().back().period;
    return std::min(last, (console_.columns() - columns_beside_periods) / cell_width);
}

int ZoneGrid::points_at(WeekTime time) const {
    return breaks_.contains(time) ? breaks_.at(time) : 0;
}

std::vector<WeekTime> ZoneGrid::breaks_in_order() const {
    std::vector<WeekTime> times;
    for (const auto& [time, points] : breaks_)
        times.push_back(time);
    // The sort looks at the period alone and, being stable, leaves the breaks of one period in the
    // order of the map. Day 2, period 1 thus comes before day 1, period 3, so a pass reaches the
    // early breaks of the whole week first.
    std::stable_sort(times.begin(), times.end(),
                     [](WeekTime left, WeekTime right) { return left.period < right.period; });
    return times;
}

/// An open break shows its points.
std::string ZoneGrid::cell_text(WeekTime time) const {
    const std::string teacher = break_teacher_get(data_, zone(), time);
    // An open break of 2 points reads "+2". A teacher at a time that is no break still shows, so
    // the user can empty the field and remove the slot.
    return padded(teacher.empty() && points_at(time) > 0 ? '+' + std::to_string(points_at(time))
                                                         : teacher,
                  key_width);
}

void ZoneGrid::keys_show() {
    console_.key_bar().function_key_marks_reset();
    console_.key_bar().function_key_bar_show({msg::bar}, functions);
    records::menu_bar_offer(console_, records::main_menu_bar, {Key::f2});
    console_.field_help_line_show(msg::hint, msg::help);
}

void ZoneGrid::draw() {
    const int days = workspace_.week_grid().days;
    const int periods = shown_periods();
    console_.windows().window_layout_open(grid_layout, {.slot = grid_slot,
                                                        .row = -6,
                                                        .column = 2,
                                                        .height = days + 1,
                                                        .width = cell_width * periods + 2,
                                                        .title = key_});
    for (int period = 1; period <= periods; ++period)
        console_.window_text_show(number_left_format(workspace_.settings().period_shown(period), 2),
                                  2, position_of({1, period}).column, Colour::highlight);
    for (int day = 1; day <= days; ++day) {
        console_.window_text_show(weekday_abbreviation(console_, day), position_of({day, 1}).row, 2,
                                  Colour::highlight);
        for (int period = 1; period <= periods; ++period) {
            const CellPosition at = position_of({day, period});
            console_.window_text_show(cell_text({day, period}), at.row, at.column);
        }
    }
}

/// Keys do not stop a pass; the poll only keeps the window alive.
void ZoneGrid::progress_show(WeekTime time, std::string_view text) {
    const CellPosition at = position_of(time);
    console_.field_show(text, at.row, at.column, key_width, Colour::selected);
    console_.key_poll();
}

Key ZoneGrid::zone_supervision_grid_run() {
    // An excluded zone skips the room check, so its stored location stays as it is and no hint
    // about rooms appears.
    const bool is_ignored = has_flag(data_[zone()], records::RecordFlag::excluded);
    if (!is_ignored && !zone_rooms_check(workspace_, zone()))
        supervision_hint_show(console_, supervision_msg::link_rooms);
    if (breaks_.empty()) {
        supervision_hint_show(console_, supervision_msg::define_zones);
        return Key::escape;
    }

    keys_show();
    for (;;) {
        Key key = cell_input();
        // A click into the teacher's timetable counts as F9 and opens it for editing. Otherwise
        // cursor_move would take it for a click outside and end the grid.
        if (key == Key::click && console_.click().window == timetable_slot)
            key = Key::f9;
        if (is_function_key(key))
            function_run(key);
        else if (!cursor_move(key))
            return key;
    }
}

Key ZoneGrid::cell_input() {
    if (const std::string teacher = break_teacher_get(data_, zone(), cursor_); !teacher.empty())
        teacher_supervision_timetable_show(workspace_, teacher, ViewMode::display);
    else
        console_.windows().text_window_close(timetable_slot);
    draw();

    const CellPosition at = position_of(cursor_);
    std::string text = cell_text(cursor_);
    const FieldResult input = console_.field_input(
        text, at.row, at.column, {.colour = Colour::selected, .arrows_leave = true});
    // Cleared before the new name is tried, because a refusal writes its reason on this line,
    // where it must stay readable during the next input.
    records::message_line_clear(console_);
    // After a refusal the cursor stays on the break, so that the name can be typed again there.
    const bool moves = input.key != Key::escape && !is_function_key(input.key) &&
                       !(input.key == Key::click && console_.click().window != grid_slot);
    // An untouched "+2" equals the cell and is not taken for a teacher's key. A changed text is
    // tried whatever key ended the input. After a refusal, Enter replaces a key such as Down and
    // leaves the cursor where it is, while Escape or F4 is passed on.
    if (text != cell_text(cursor_) && !zone_break_teacher_assign(text) && moves)
        return Key::enter;
    return input.key;
}

/// False for the keys that end the grid.
bool ZoneGrid::cursor_move(Key key) {
    const MouseRequest& click = console_.click();
    if (key == Key::escape || key == Key::page_down || key == Key::page_up ||
        (key == Key::click && click.window != grid_slot))
        return false;
    if (key == Key::click)
        cursor_ = time_at(click.row, click.column);
    else if (key == Key::home || key == Key::end)
        cursor_.period = key == Key::home ? 1 : shown_periods();
    // Both limits apply after arrows, Home, End and clicks alike: an arrow at the edge stays put,
    // and a click on the heading row, which gives day 0, lands on day 1.
    cursor_.day = std::clamp(cursor_.day + (key == Key::down) - (key == Key::up), 1,
                             workspace_.week_grid().days);
    cursor_.period =
        std::clamp(cursor_.period + (key == Key::right) - (key == Key::left), 1, shown_periods());
    return true;
}

void ZoneGrid::function_run(Key key) {
    const std::string teacher = break_teacher_get(data_, zone(), cursor_);
    if (key == Key::f4) {
        const SupervisionRating rating(workspace_);
        const auto picked = supervision_candidates_list(
            workspace_, rating.candidates_build(zone(), cursor_, points_at(cursor_)));
        keys_show();
        if (picked)
            zone_break_teacher_assign(*picked);
    } else if (key == Key::f5) {
        optimisation_ask();
    } else if (key == Key::f6) {
        zone_supervisions_delete(workspace_, {zone()});
    } else if (key == Key::f9 && !teacher.empty()) {
        teacher_supervision_timetable_show(workspace_, teacher, ViewMode::edit);
        keys_show();
    }
}

bool ZoneGrid::zone_break_teacher_assign(std::string teacher) {
    if (workspace_.change_refused())
        return false;
    // An emptied field has two meanings: at a time without a break the slot itself goes, while at
    // a real break the teacher goes and the slot keeps its time.
    if (records::key_blank_test(teacher) && points_at(cursor_) <= 0) {
        break_slot_remove(data_, zone(), cursor_);
        return true;
    }
    if (records::key_blank_test(teacher)) {
        break_teacher_set(data_, zone(), cursor_, "");
        return true;
    }
    int refusal = 0;
    MessageArguments arguments;
    if (points_at(cursor_) <= 0) {
        refusal = supervision_msg::no_break_here;
    } else if (element_key_find(data_, ElementKind::teacher, teacher) == no_record) {
        refusal = records::undefined_key_message(ElementKind::teacher);
    } else {
        // Taken from all zones, since a teacher can stand in one place at a time. Day and period
        // must both match, so his other breaks on the same day are no obstacle.
        const std::vector<Supervision> all = supervisions_collect(data_);
        const auto at_this_break = [&](const Supervision& one) {
            return one.time == cursor_ && records::keys_equal(one.teacher, teacher);
        };
        if (std::any_of(all.begin(), all.end(), at_this_break)) {
            refusal = msg::already_placed;
            arguments.text = teacher;
        }
    }
    if (refusal != 0) {
        records::field_message_show(console_, refusal, arguments);
        return false;
    }
    break_teacher_set(data_, zone(), cursor_, teacher);
    return true;
}

void ZoneGrid::optimisation_ask() {
    std::string digit = "1";
    if (workspace_.change_refused() ||
        records::field_input_window(console_, 5, digit, msg::least_points).key == Key::escape)
        return;
    // An entry that reads as 0 counts as 1. With 3, breaks of 3 points and more are filled, and
    // those of 1 or 2 stay open.
    zone_supervisions_optimise(SupervisionRating(workspace_), std::max(decimal_parse(digit), 1));
}

// A break that has a teacher keeps him, and one without a candidate stays open and is not counted.
// The pass does not ask change_refused itself; optimisation_ask does so before starting it.
int ZoneGrid::zone_supervisions_optimise(const SupervisionRating& rating, int least_points) {
    draw();
    int filled = 0;
    for (const WeekTime time : breaks_in_order()) {
        if (points_at(time) < least_points || !break_teacher_get(data_, zone(), time).empty())
            continue;
        if (const std::string teacher = rating.best_candidate_pick(zone(), time, points_at(time));
            !teacher.empty()) {
            break_teacher_set(data_, zone(), time, teacher);
            ++filled;
        }
        progress_show(time, cell_text(time));
    }
    return filled;
}

// Looks at the counted breaks alone, so a teacher at a time that is no break is not examined. The
// zone is looked up again for each break, as freeing one may move the records.
int ZoneGrid::zone_supervisions_correct(const SupervisionRating& rating) {
    draw();
    int freed = 0;
    for (const WeekTime time : breaks_in_order()) {
        const std::string teacher = break_teacher_get(data_, zone(), time);
        if (teacher.empty())
            continue;
        const bool accepted = rating.assigned_teacher_accept(zone(), time, teacher);
        if (!accepted) {
            break_teacher_set(data_, zone(), time, "");
            ++freed;
        }
        // The asterisks mark a freed break during the pass; the next draw shows its points
        // instead.
        progress_show(time, accepted ? teacher : "*****");
    }
    return freed;
}

}  // namespace kadro::allocation
