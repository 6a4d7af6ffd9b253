/*
 * Ties the allocation functions to the life of a list screen: setting up, keys, clicks, entering a
 * line, printing and leaving. function_key deals with the Shift and Ctrl keys on offer and leaves
 * the rest to common_key, which wraps the base class. The switches are kept in summed_kinds_,
 * sums_points_ and shows_qualifications_; line_entered, the room queries and print_hooks read them
 * to draw the panels, reserve their space and print the matching figures. line_entered also notes
 * the selected element, which list_print uses later. The qualification and timetable windows can
 * be left with a page key, which moves to a neighbouring entity and opens them again.
 */
#include "allocation/entry/list_hooks.h"

#include "allocation/commands.h"
#include "allocation/curriculum/curriculum_check.h"
#include "allocation/entry/lesson_keys.h"
#include "allocation/entry/list_keys.h"
#include "allocation/entry/series_change.h"
#include "allocation/lessons/lesson_functions.h"
#include "allocation/lessons/lesson_lines.h"
#include "allocation/loads/load_displays.h"
#include "allocation/printing/list_loads.h"
#include "allocation/qualifications/qualification_window.h"
#include "allocation/supervision/supervision_menu.h"
#include "allocation/supervision/zone_grid.h"
#include "allocation/timetables/element_timetable.h"
#include "data_format/elements.h"
#include "framework/console.h"
#include "records/checks/element_lookup.h"
#include "records/entry/deletion_followers.h"
#include "records/entry/entry_screen.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/lessons/lesson_queries.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

namespace msg {
inline constexpr int kept_by_fixed_lessons = 9990;
}

using records::EntryScreen;

/// When the lessons of one class have just been selected.
void curriculum_findings_show(EntryScreen& screen) {
    const std::optional<Element> element = element_under_cursor(screen);
    // Both are needed: the cursor in a filled class field and a selection criterion on that same
    // field. A class that merely stands under the cursor in an unselected list is not checked.
    if (!element || element->kind != ElementKind::school_class ||
        !screen.selection().criterion(screen.current_field().name))
        return;
    BoxRequest box;
    for (const CurriculumFinding& finding :
         curriculum_check_run(screen.table(), TeachingLoads(screen.workspace()), element->key))
        box.lines.push_back(
            screen.console().message_line(CurriculumFinding::message, finding.arguments()));
    if (!box.lines.empty())
        screen.console().message_show(box);
}

// The first criterion on a reference field that lesson lines can name wins. Criteria on other
// fields are passed over, and without a fitting one there is no element.
std::optional<Element> selected_element_of(const EntryScreen& screen) {
    for (const records::SelectionCriterion& criterion : screen.selection().criteria()) {
        const records::FieldDescriptor* field = screen.view().map().field_find(criterion.field);
        if (field && field->kind == records::FieldKind::reference &&
            records::lesson_line_field(field->target))
            return Element{field->target, criterion.value};
    }
    return std::nullopt;
}

/// After a window was left with a page key, opens it again for the next or the previous entity.
void next_entity_reopen(EntryScreen& screen, Key left_with, Key opening_key) {
    if (left_with != Key::page_down && left_with != Key::page_up)
        return;
    const int head = screen.current_head();
    const int line = left_with == Key::page_down
                         ? screen.view().line_next(screen.table().entity_end(head) - 1)
                         : screen.view().line_previous(head);
    if (line != records::no_record)
        screen.line_go_to(screen.table().entity_head(line));
    // The key is queued even where no further entity was found, so at the end of the list the
    // window opens again for the same one.
    screen.console().key_queue(opening_key);
}

// A space means no colour, as for separators, lines that are not heads and kinds outside
// coloured_kinds. Lessons are dealt with first because their colour stands in the head itself,
// while the other kinds keep it in a separate record.
char colour_code_of(const RecordTable& data, int line) {
    constexpr std::string_view coloured_kinds = "FKLRG";
    const DataRecord& record = data[line];
    if (!record.is_head() || records::is_separator(record))
        return ' ';
    if (record.is(lesson_head::code))
        return record.character(lesson_head::colour);
    if (coloured_kinds.find(record.letter()) == std::string_view::npos)
        return ' ';
    // The braces make a code of two characters, such as F1 for the letter F. With parentheses the
    // letter would be taken as a count, giving the digit 70 times.
    return data.entity_record(line, std::string{record.letter(), '1'})
        .character(element_data::colour);
}

/// The colour code of each entity stands before its line, in that colour.
void list_line_colours_show(EntryScreen& screen) {
    const WindowScope scope(screen.console().windows(), whole_screen);
    for (int row = EntryScreen::first_row; const int line : screen.page().lines()) {
        if (const char code = colour_code_of(screen.table(), line); code > ' ')
            screen.console().window_text_show({&code, 1}, row, 1, Colour::normal.coded(code));
        // Lines without a colour count as well, or the codes below them would stand one row too
        // high.
        ++row;
    }
}

}  // namespace

void ListHooks::screen_set_up(EntryScreen& screen) {
    screen.console().key_bar().function_key_marks_reset();
    MasterDataHooks::screen_set_up(screen);
}

void ListHooks::screen_left(EntryScreen& screen) {
    // The qualifications have to be opened again in the next list, whereas summed_kinds_ is left
    // alone, so the loads stay switched on for the kinds that had them.
    shows_qualifications_ = false;
    screen.console().key_bar().function_key_marks_reset();
    screen.console().windows().text_windows_close_all();
    MasterDataHooks::screen_left(screen);
}

void ListHooks::key_bar_show(EntryScreen& screen) {
    Console& console = screen.console();
    function_key_texts_set(console, screen.kind());
    absent_functions_remove(screen);
    for (const KeyFunction& function : console.key_bar().functions())
        if (is_view() && function.key > Key::f10)
            console.key_bar().function_remove(function.key);
    console.key_bar().function_key_mark_set(list_key::sums, summed_kinds_.contains(screen.kind()));
    // This has to come last, because the menu items are enabled by what the key bar offers at this
    // moment.
    screen_menu_set(console, screen.kind());
}

// Key::enter is returned for keys dealt with here and for keys that are not on offer, which thus
// do nothing. The lesson branch must stand before the one for qualifications, because
// qualifications and copy are both Shift+F5: in the list of lessons the key copies, in a list that
// offers qualifications it opens them.
Key ListHooks::function_key(EntryScreen& screen, Key key) {
    if (key <= Key::f10 || key == Key::shift_f10 || is_view())
        return common_key(screen, key);
    if (!is_offered(screen.console(), key))
        return Key::enter;

    if (key == list_key::sums) {
        sums_toggle(screen);
    } else if (key == list_key::timetable) {
        timetable_open(screen);
    } else if (key == list_key::series_change) {
        if (!screen.workspace().change_refused())
            series_change_run(screen);
    } else if (screen.kind() == ElementKind::lesson) {
        // A message such as "Não encontrado" stands on the bar until the next key.
        if (lesson_function_keys(screen, key))
            key_bar_show(screen);
    } else if (key == list_key::qualifications) {
        qualifications_open(screen);
    } else {
        return common_key(screen, key);
    }
    return Key::enter;
}

Key ListHooks::common_key(EntryScreen& screen, Key key) {
    Console& console = screen.console();
    if (key == Key::f9 && is_offered(console, key))
        records::menu_bar_offer(console, requests_menu_bar, {Key::f2, Key::f5, Key::f6, Key::f9});
    // The base class has to handle F7 before the curriculum is checked, since the check looks at
    // the selection criteria. For F9 the requests menu is offered before this call, and the menu
    // of the list is put back after it.
    const Key left = MasterDataHooks::function_key(screen, key);
    if (key == Key::f9)
        screen_menu_set(console, screen.kind());
    if (key == Key::f7 && screen.kind() == ElementKind::lesson && !screen.page().empty())
        curriculum_findings_show(screen);
    return left;
}

void ListHooks::sums_toggle(EntryScreen& screen) {
    // erase returns 0 when the kind was not in the set, so one test switches the loads both on and
    // off.
    if (summed_kinds_.erase(screen.kind()) == 0)
        summed_kinds_.insert(screen.kind());
    // The field under the cursor at the key press decides between points and loads. Going from one
    // to the other takes two presses, as the first switches the display off. The flag set by that
    // first press has no effect, because its readers test summed_kinds_ too.
    if (screen.kind() == ElementKind::teacher)
        sums_points_ = screen.current_field().name == "lpax";
    // room_beside_list now gives a different answer, so the width of the list has to follow.
    screen.list_width_renew();
}

// The choice between the two panels must match the one in line_entered, or the space kept free
// would be that of the other panel.
int ListHooks::room_beside_list(ElementKind kind) const {
    if (!summed_kinds_.contains(kind))
        return 0;
    return kind == ElementKind::teacher && sums_points_
               ? teacher_points_panel_room(workspace().console().windows())
               : load_column_panel_room(workspace(), kind);
}

int ListHooks::rows_under_list(ElementKind kind) const {
    // Where the lessons show their loads, the details of the element under the cursor stand below.
    return kind == ElementKind::lesson && summed_kinds_.contains(kind)
               ? load_details_room(workspace())
               : 0;
}

void ListHooks::qualifications_open(EntryScreen& screen) {
    if (screen.workspace().change_refused() || screen.on_separator())
        return;
    const Key key = qualifications_edit(screen.workspace(), screen.current_head());
    // Escape puts the window away until it is opened again. After another key line_entered goes on
    // showing it for the teacher that the cursor reaches. The window used for editing is closed in
    // both cases.
    shows_qualifications_ = key != Key::escape;
    screen.console().windows().text_window_close(qualification_slot);
    key_bar_show(screen);
    next_entity_reopen(screen, key, list_key::qualifications);
}

void ListHooks::timetable_open(EntryScreen& screen) {
    if (screen.on_separator())
        return;
    screen.console().windows().text_windows_close_all();
    records::reference_name_show(screen.console(), "");
    // Placing may add records to the lessons before this one.
    const std::string own_key = screen.current_key();
    const Key key = screen.kind() == ElementKind::zone
                        ? ZoneGrid(screen.workspace(), own_key).zone_supervision_grid_run()
                        : element_timetable_open(screen.workspace(), screen.current_head());
    screen.screen_set_up();
    // The cursor returns by key before next_entity_reopen runs, because that counts from the
    // current head. If the key is no longer found, the cursor stays where the setting up left it.
    if (const int head = screen.table().element_find(screen.kind(), own_key);
        head != records::no_record)
        screen.line_go_to(head);
    next_entity_reopen(screen, key, list_key::timetable);
}

// A click into one of the panels counts as the function key tied to it; clicks elsewhere are left
// to the base class.
Key ListHooks::click_function_key(EntryScreen& screen) {
    switch (screen.console().click().window) {
    case qualification_slot: return list_key::qualifications;
    case load_panel_slot: return list_key::sums;
    case load_details_slot: return list_key::chosen_day;
    default: return MasterDataHooks::click_function_key(screen);
    }
}

void ListHooks::line_entered(EntryScreen& screen) {
    if (is_view())
        return;
    list_line_colours_show(screen);
    const bool summed = summed_kinds_.contains(screen.kind());
    if (summed && screen.kind() == ElementKind::teacher && sums_points_)
        teacher_points_panel_show(screen);
    else if (summed)
        load_column_panel_show(screen);
    if (screen.kind() == ElementKind::teacher && shows_qualifications_)
        qualifications_show(screen.workspace(), screen.current_head());
    if (screen.kind() != ElementKind::lesson)
        return;

    // Kept for list_print, which is given a view but not the screen.
    selected_element_ = selected_element_of(screen);
    const std::optional<Element> element = element_under_cursor(screen);
    if (summed || screen.selection().active())
        load_sum_show(screen, element);
    // Under a room field the details get no element, although load_sum_show above still receives
    // the room.
    if (summed)
        load_details_show(screen.workspace(),
                          element && element->kind != ElementKind::room ? element : std::nullopt,
                          {.slot = load_details_slot, .row = -7, .column = -13});
}

void ListHooks::list_print(const records::ListView& view) {
    // The kind of list is tested as well, because selected_element_ keeps its last value when a
    // list of another kind is opened.
    base_data_list_print(view, view.lists_lessons() && selected_element_
                                   ? base_print_sum_line(*selected_element_)
                                   : print_hooks(view.workspace(), view.kind()));
}

records::ListPrintHooks ListHooks::print_hooks(records::Workspace& workspace,
                                               ElementKind kind) const {
    if (!summed_kinds_.contains(kind) || is_view())
        return {};
    const bool points = kind == ElementKind::teacher && sums_points_;
    return base_print_load_column(workspace, kind,
                                  points ? LoadColumn::supervision_points : LoadColumn::loads);
}

// True means that nothing names the element any more. With five lessons of which one is fixed,
// four are changed, the count stays above 0 and the answer is false; the four changes are not
// taken back here. Any answer but yes ends it before a lesson is touched.
bool ListHooks::lessons_release(EntryScreen& screen) {
    const Element element{screen.kind(), screen.current_key()};
    if (screen.console().message_show(
            {.messages = {records::entry_msg::delete_lessons_first},
             .kind = BoxKind::no_preset,
             .lines = {records::related_lessons_name(screen.console(), screen.table(), element.kind,
                                                     element.key)}}) != Answer::yes)
        return false;
    if (!lesson_element_replace(screen.workspace(), Replacement::element_deleted, element))
        return false;
    if (records::element_references_count(screen.table(), element.kind, element.key) == 0)
        return true;
    // Fixed lessons are not changed, so they go on naming the element, which therefore stays.
    screen.console().message_show(
        {.messages = {msg::kept_by_fixed_lessons},
         .kind = BoxKind::notice,
         .lines = {records::related_lessons_name(screen.console(), screen.table(), element.kind,
                                                 element.key)}});
    return false;
}

}  // namespace kadro::allocation
