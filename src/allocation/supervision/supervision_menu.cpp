/*
 * Runs the menu commands of the supervision plan and draws the panel of teachers' points.
 * Planning, optimising and correcting first pass through prerequisites_ensure, which either lets
 * them go on or sends the user to the list where data is missing. The two automatic runs then
 * share one rating across all zones, leave the work on each zone to a ZoneGrid and report how much
 * changed and how much is still open. The weights that steer the rating are edited here too.
 */
#include "allocation/supervision/supervision_menu.h"

#include "allocation/entry/list_keys.h"
#include "allocation/loads/load_displays.h"
#include "allocation/supervision/messages.h"
#include "allocation/supervision/zone_grid.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/entry_screen.h"
#include "records/entry/messages.h"
#include "records/entry/record_form.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::EntryScreen;
using records::RecordTable;
using records::Workspace;

namespace msg {
constexpr int too_few_teachers = 7102;
constexpr int points_heading = 7464;
constexpr int optimised = 7465;
constexpr int corrected = 7466;
constexpr int points_title = 7469;
constexpr int weighting = 7616;
constexpr int press_a_key = 10461;
}  // namespace msg

struct Lack {
    int hint;
    ElementKind kind;
};

// Counts all breaks, with or without a teacher, because points_offered adds up whole maxima and
// not what is left of them.
int points_needed(const Workspace& workspace) {
    int need = 0;
    for (const int zone : workspace.data().heads(ElementKind::zone))
        for (const auto& [time, points] : zone_breaks(workspace, zone))
            need += points;
    return need;
}

int points_offered(const RecordTable& data) {
    int capacity = 0;
    for (const int teacher : data.heads(ElementKind::teacher))
        capacity += teacher_points_maximum(data, teacher);
    return capacity;
}

// The order decides which hint comes first. Rooms are asked about only once a zone exists; without
// zones the need is 0 and the user is sent to define them. The blank key lets a room linked to any
// zone suffice.
std::optional<Lack> lack_find(const Workspace& workspace) {
    const RecordTable& data = workspace.data();
    if (data.record_type_count(ElementKind::zone) > 0 && !zone_rooms_find(data, "").sufficient)
        return Lack{supervision_msg::link_rooms, ElementKind::room};
    if (points_needed(workspace) == 0)
        return Lack{supervision_msg::define_zones, ElementKind::zone};
    if (points_offered(data) <= 0)
        return Lack{supervision_msg::give_maxima, ElementKind::teacher};
    return std::nullopt;
}

// The answer is false even if the user has just filled in what was missing, so the command has to
// be called again. True means that the command may go on.
bool prerequisites_ensure(Workspace& workspace, EntryScreen& lists) {
    Console& console = workspace.console();
    workspace.screen_heading_show(supervision_msg::title);
    workspace.record_flags_rebuild();
    const std::optional<Lack> lack = lack_find(workspace);
    if (!lack) {
        // Too few points do not stop the command: with 55 needed and 40 offered the notice appears
        // and the answer is still true.
        if (points_offered(workspace.data()) < points_needed(workspace))
            console.message_show(msg::too_few_teachers, BoxKind::notice);
        return true;
    }
    supervision_hint_show(console, lack->hint);
    // The rooms' zones stand on the second page of their columns.
    if (lack->kind == ElementKind::room && !console.commands().waiting)
        console.key_queue(Key::f10);
    lists.entry_screen_run(lack->kind);
    // An F10 that the list did not read must not reach the next screen.
    console.key_queue_clear();
    return false;
}

/// The keys of those that have rooms.
std::vector<std::string> planned_zones(Workspace& workspace) {
    // Keys are gathered and not record positions, since entering a teacher can insert a record and
    // shift the zones behind it.
    std::vector<std::string> keys;
    for (const int zone : workspace.data().heads(ElementKind::zone))
        if (!records::is_separator(workspace.data()[zone]) &&
            ZoneGrid::zone_rooms_check(workspace, zone))
            keys.emplace_back(workspace.data()[zone].text(zone_head::key));
    return keys;
}

// A break is open when it has no slot and also when its slot has no teacher; break_teacher_get
// gives an empty text for both. Zones without rooms count as well, though the runs pass them over,
// so open breaks can remain after a run that filled all it could.
int open_breaks_count(const Workspace& workspace) {
    int open = 0;
    for (const int zone : workspace.data().heads(ElementKind::zone))
        for (const auto& [time, points] : zone_breaks(workspace, zone))
            open += break_teacher_get(workspace.data(), zone, time).empty();
    return open;
}

/// A run is over in a blink, so it says what it did.
void result_show(Workspace& workspace, int message, int changed) {
    // The open breaks are counted here, after the run, so the second number shows the new state.
    workspace.console().message_show(message, BoxKind::notice,
                                     {.numbers = {changed, open_breaks_count(workspace)}});
}

// The sign stands before the value on the form and shows how candidate_score uses it: added, taken
// off, or multiplied by the request.
struct WeightRow {
    std::string_view name;
    int row;
    char sign;
};

/// In the order of their columns, and of their labels from 7901 on.
constexpr WeightRow weight_rows[] = {{"hg01", 5, '+'},  {"hg02", 6, '+'},  {"hg03", 8, '-'},
                                     {"hg04", 9, '-'},  {"hg05", 10, '-'}, {"hg06", 11, '-'},
                                     {"hg07", 14, '*'}, {"hg08", 12, '-'}};

// The position in weight_rows ties a row to its column and label: the third, hg03, edits weight 3
// under label 7903. Moving an entry would make its name edit another weight.
records::FieldMap weights_field_map() {
    constexpr int label_before_first = 7900;
    records::FieldMap map;
    for (int number = 1; const WeightRow& weight : weight_rows) {
        map.fields.push_back(records::field(weight.name, load_settings::code,
                                            load_settings::supervision_weight(number),
                                            label_before_first + number)
                                 .as(records::FieldKind::number));
        map.layout.push_back(records::form_field(weight.name, weight.row, 4).value_first());
        ++number;
    }
    // The layout must run from top to bottom, which the column order does not: hg08 at row 12 has
    // to come before hg07 at row 14. The fields themselves keep the column order.
    std::sort(map.layout.begin(), map.layout.end(),
              [](const auto& left, const auto& right) { return left.row < right.row; });
    return map;
}

}  // namespace

void supervision_plan(Workspace& workspace, EntryScreen& lists) {
    if (!prerequisites_ensure(workspace, lists))
        return;
    // Queued before the list opens, so that the zone list finds the key waiting. The clearing
    // afterwards drops it if it was not read.
    workspace.console().key_queue(list_key::timetable);
    lists.entry_screen_run(ElementKind::zone);
    workspace.console().key_queue_clear();
}

/// The longest breaks of all zones come first, while the teachers still have points to spare.
void supervision_optimise(Workspace& workspace, EntryScreen& lists) {
    constexpr int longest_break = 9;
    if (!prerequisites_ensure(workspace, lists) || workspace.change_refused())
        return;
    const std::vector<std::string> zones = planned_zones(workspace);
    // One rating serves all passes, as filling breaks changes neither lessons nor requests. The
    // supervisions entered by earlier passes are seen all the same.
    const SupervisionRating rating(workspace);
    int filled = 0;
    // Each pass goes through all zones for one number of points. A break of 7 points in the last
    // zone thus has its turn before one of 6 in the first.
    for (int points = longest_break; points >= 1; --points)
        for (const std::string& zone : zones)
            filled += ZoneGrid(workspace, zone).zone_supervisions_optimise(rating, points);
    result_show(workspace, msg::optimised, filled);
}

void supervision_correct(Workspace& workspace, EntryScreen& lists) {
    if (!prerequisites_ensure(workspace, lists) || workspace.change_refused())
        return;
    // Built after the prerequisites, so that it takes in what the user may have changed before
    // this command.
    const SupervisionRating rating(workspace);
    int freed = 0;
    for (const std::string& zone : planned_zones(workspace))
        freed += ZoneGrid(workspace, zone).zone_supervisions_correct(rating);
    result_show(workspace, msg::corrected, freed);
}

void supervision_weighting_edit(Workspace& workspace) {
    Console& console = workspace.console();
    // Blank weights are first replaced by the defaults of SupervisionWeights, so that the form
    // opens with them. In view-only mode the table stays untouched.
    if (workspace.data()[load_settings::position].is_blank(load_settings::supervision_weights) &&
        !workspace.view_only())
        supervision_weights_store(workspace.data(), {});
    const auto signs_show = [&](records::RecordForm&) {
        console.window_message_show(msg::weighting, 3, 3, Colour::highlight);
        // The view is given its length of 1, because a single char has no terminating zero.
        for (const WeightRow& weight : weight_rows)
            console.window_text_show({&weight.sign, 1}, weight.row, 2);
    };
    records::menu_bar_offer(console, records::main_menu_bar, {Key::f2});
    records::RecordForm(workspace, weights_field_map(),
                        {.title = supervision_msg::title,
                         .bar_text = records::entry_msg::form_bar,
                         .hooks = {.shown = signs_show}})
        .record_form_run();
}

void supervision_information_show(Workspace& workspace) {
    constexpr int lines_per_hint = 4;
    Console& console = workspace.console();
    console.key_bar().function_key_bar_show({});
    records::menu_bar_offer(console, records::main_menu_bar, {});
    workspace.screen_heading_show(supervision_msg::title);
    int row = 4;
    // Relies on the hint numbers following each other from 8401 to 8405. Five hints of four lines
    // fill rows 4 to 23, and the prompt lands on row 24.
    for (int hint = supervision_msg::define_zones; hint <= supervision_msg::last_hint; ++hint)
        for (int line = 1; line <= lines_per_hint; ++line)
            console.window_message_show(hint, row++, 2, Colour::normal, {}, line);
    console.window_message_show(msg::press_a_key, row, 2, Colour::highlight);
    console.key_wait();
}

namespace {
/// A teacher's points between the stars that mark too many.
constexpr int points_width = 5;
}  // namespace

// Takes the same width as the panel below, so that the room kept free matches what is drawn.
int teacher_points_panel_room(const TextWindows& windows) {
    return list_panel_room(windows, points_width);
}

void teacher_points_panel_show(EntryScreen& screen) {
    constexpr int panel_layout = 1013;
    Console& console = screen.console();
    const RecordTable& data = screen.table();
    // Not const, because the operator[] below adds a 0 for a teacher who has no points yet.
    std::map<std::string, int> points = teacher_points_recount(screen.workspace());

    const WindowScope scope(console.windows());
    WindowRequest place = list_panel_place(points_width, screen.page().line_count());
    place.title = console.message_line(msg::points_title);
    console.windows().window_layout_open(panel_layout, place);
    console.window_message_show(msg::points_heading, 2, 2, Colour::highlight);
    for (int row = 3; const int teacher : screen.page().lines()) {
        const int used = points[std::string(data[teacher].text(teacher_head::key))];
        // Reaching the maximum is not too many: 10 of 10 shows no stars, 11 of 10 does.
        const char edge = used > teacher_points_maximum(data, teacher) ? '*' : ' ';
        if (!records::is_separator(data[teacher]))
            console.window_text_show(edge + decimal_format_blanked(used, 3) + edge, row, 2,
                                     Colour::normal, TextFlow::cells);
        // Moves on for a separator too, so that the points stay level with the lines of the list.
        ++row;
    }
}

}  // namespace kadro::allocation
