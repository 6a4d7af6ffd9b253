/*
 * Shows timetables in a set of windows and lets the user page through elements, search for them by
 * key and choose weeks. timetable_view_setup builds the whole screen and runs again after a resize
 * or a visit to the interactive timetable. In between, run() takes input from WindowKeys, deals
 * with typed text first and passes the remaining key to key_handle. The windows hold the cursor,
 * and the other methods read the shown element from there.
 */
#include "timetable_screens/view/timetable_view.h"

#include "data_format/text.h"
#include "engine/weeks/week_selection.h"
#include "framework/keybar/screen_functions.h"
#include "timetable_screens/interactive/interactive_timetable.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/weeks/week_range.h"
#include "timetable_screens/window/element_search.h"
#include "timetable_screens/window/messages.h"
#include "timetable_screens/window/window_keys.h"

namespace kadro::timetable_screens {
namespace {

namespace msg {
constexpr int key_question = 7692;
constexpr int view_title = 9601;
constexpr int plain_key_bar = 9690;
constexpr int shift_key_bar = 9691;
}  // namespace msg

namespace view_key {
// These names serve both the key bar table and the switch in key_handle, so moving a function to
// another key is one change here. Two functions on the same key would not compile, as the switch
// would have a duplicate case.
constexpr Key teacher = Key::f4;
constexpr Key room = Key::f5;
constexpr Key school_class = Key::f6;
constexpr Key next_element = Key::f7;
constexpr Key previous_element = Key::f8;
constexpr Key next_of_coupling = Key::f9;
constexpr Key next_display_mode = Key::f10;
constexpr Key print_mark = Key::shift_f4;
constexpr Key week = Key::shift_f6;
constexpr Key interactive = Key::shift_f10;
}  // namespace view_key

constexpr KeyFunction view_functions[] = {
    function_list_function,
    field_help_function,
    {Key::f3, 9471, 9571},
    {view_key::teacher, 9464, 9564},
    {view_key::room, 9465, 9565},
    {view_key::school_class, 9463, 9563},
    {view_key::next_element, 9467, 9567},
    {view_key::previous_element, 9468, 9568},
    {view_key::next_of_coupling, 9469, 9569},
    {view_key::next_display_mode, 9470, 9570},
    {view_key::print_mark, 9474, 9574},
    {view_key::week, 9481, 9576},
    {view_key::interactive, 9480},
};

// Drawing, choosing and the click test all use this one place, so a click is matched against the
// window that was drawn.
constexpr WindowPlace week_place{.layout = 3004, .row = -6, .column = 45, .slot = week_window_slot};

/// The lesson in the cell, or else the element's first of the week.
engine::LessonId lesson_near(const engine::Model& model, CellPlace place) {
    engine::LessonId lesson = cell_lesson_at(model, place).lesson;
    // Skipped when the cell already has a lesson. Otherwise the search starts at period 0, not at
    // the cursor, and ends at the first lesson; an element without lessons gives an empty id. Only
    // the local copy of the place moves.
    for (place.period = 0; !lesson && place.period < model.periods.size(); ++place.period)
        lesson = cell_lesson_at(model, place).lesson;
    return lesson;
}

class TimetableView {
public:
    TimetableView(Workbench& workbench, const ViewEntry& entry)
        : workbench_(workbench), console_(workbench.console()), entry_(entry),
          windows_(workbench, OptionsRecord::view), keys_(windows_) {}

    void run() {
        timetable_view_setup();
        // Without an element the window selected by the setup stays, and only the period is set.
        if (entry_.element)
            windows_.timetable_window_for_kind_select(entry_.element);
        windows_.timetable_window_element_set({.period = entry_.period});
        for (;;) {
            WindowInput input = keys_.timetable_window_keys();
            // Typed text arrives together with the key that ended it. The element is shown first,
            // then the key acts on it: text followed by F7 finds the element and moves on to the
            // next one. Enter has done its work by ending the text, so it becomes Key::none.
            if (!input.typed.empty()) {
                element_show(windows_.cursor().element.kind, input.typed);
                input = keys_.key_act(input.key == Key::enter ? Key::none : input.key);
            }
            // Coming from the interactive timetable, its key leads back by returning; a visit from
            // here would nest a second one inside the first.
            if (input.key == Key::escape ||
                (input.key == view_key::interactive && entry_.from_interactive))
                return;
            // The screen is rebuilt before the key is handled, so the key acts on windows of the
            // new size.
            if (input.resized)
                timetable_view_setup();
            key_handle(input.key);
        }
    }

private:
    void timetable_view_setup() {
        constexpr int long_day = 10;
        // Read before the windows are opened again, so that the same one can be selected at the
        // end.
        const int current = windows_.current();
        // Days of 10 or more periods start one row higher: 9 periods begin in row 3, 10 in row 2.
        const int row = workbench_.model().periods.periods_per_day < long_day ? 3 : 2;
        // Clears the screen, so it has to come before everything else that is drawn here.
        workbench_.menu2_header_show(msg::view_title);
        workbench_.menu_bar_set(MenuBar::view);
        console_.key_bar().function_key_marks_reset();
        console_.key_bar().function_key_bar_show({msg::plain_key_bar, msg::shift_key_bar},
                                                 view_functions);
        // Applied before the windows open, so that they are filled for the selected weeks.
        engine::week_selection_apply(workbench_.model());
        windows_.timetable_window_open({.layout = 3000, .row = row, .column = 1, .slot = 1},
                                       WithDetail::yes);
        windows_.timetable_window_add({.layout = 3001, .row = row, .column = centred, .slot = 3});
        windows_.timetable_window_add({.layout = 3002, .row = row, .column = -1, .slot = 8});
        windows_.timetable_window_select(current);
        week_show();
    }

    void key_handle(Key key) {
        // A click on the week window is turned into its key, and both then take the same path
        // through the switch.
        if (key == Key::click && console_.click().window == week_place.slot)
            key = view_key::week;
        switch (key) {
        case view_key::teacher: element_ask(ElementKind::teacher); break;
        case view_key::room: element_ask(ElementKind::room); break;
        case view_key::school_class: element_ask(ElementKind::school_class); break;
        case view_key::next_element:
        case Key::page_down: element_step("+1"); break;
        case view_key::previous_element:
        case Key::page_up: element_step("-1"); break;
        case view_key::next_of_coupling: windows_.coupling_index_next(); break;
        case view_key::next_display_mode: windows_.display_mode_cycle(); break;
        case view_key::print_mark: print_mark_toggle(); break;
        case view_key::week: week_choose(); break;
        case view_key::interactive: interactive_timetable_visit(); break;
        default: break;
        }
    }

    void element_show(ElementKind first_kind, std::string_view text) {
        // Confirming an empty prompt is no search: the shown element stays and no warning appears.
        if (is_blank(text))
            return;
        // The search start is set before the search, from the element that the windows hold for
        // this kind. If nothing is found, the windows keep what they show.
        element_search_start_set(workbench_, windows_.element_of_kind(first_kind));
        if (const engine::ElementRef found = element_search_klr(workbench_, first_kind, text))
            windows_.timetable_window_element_set({found});
        else
            workbench_.status().message_box_warn(key_not_defined_message, {.text = text});
    }

    // Paging is a search as well: the step "+1" or "-1" is passed in place of a key, with the
    // shown element as the start.
    void element_step(std::string_view step) {
        const engine::ElementRef shown = windows_.cursor().element;
        element_search_start_set(workbench_, shown);
        windows_.timetable_window_element_set({element_search(workbench_, shown.kind, step)});
    }

    void element_ask(ElementKind kind) {
        const engine::ElementRecord* const offered =
            workbench_.model().element(windows_.element_of_kind(kind));
        // The prompt offers the key of the element at hand, or blanks if there is none, padded to
        // the full key width for editing. Pressing Enter at once therefore looks up the offered
        // key.
        std::string text = padded(offered != nullptr ? offered->key : "", key_width);
        if (key_prompt(kind, text) != Key::escape)
            element_show(kind, text);
    }

    // The text goes in as the offer and comes out as typed. The returned key tells the caller
    // whether to use it, since after Escape it may hold a half-finished entry.
    Key key_prompt(ElementKind kind, std::string& text) {
        workbench_.status().prompt_show(msg::key_question);
        const OpenWindow window(console_.windows(),
                                {.slot = window_slot::notice,
                                 .height = 2,
                                 .width = 16,
                                 .title = console_.message_line(window_msg::info_title)});
        console_.window_text_show(kind_name(console_, kind), 2, 3);
        const Key key = console_.field_input(text, 3, 3, {.lower_case = true}).raw_key;
        // The OpenWindow above looks after the notice slot only, so the message slot is closed by
        // hand. Both are gone before the caller shows an element.
        console_.windows().text_window_close(window_slot::message);
        return key;
    }

    void print_mark_toggle() {
        constexpr auto mark = engine::ElementFlag::print_mark;
        if (engine::ElementRecord* element = workbench_.model().element(windows_.cursor().element))
            element->set(mark, !element->has(mark));
    }

    void week_show() {
        // The week range is drawn only if the view's options ask for it, though week_choose can be
        // called either way.
        if (windows_.options().shows_week_range)
            week_range_show(workbench_, week_place.layout, week_place.row, week_place.column);
    }

    void week_choose() {
        // Stays in the selection until Escape. After each other key the timetable windows and the
        // lesson detail are brought up to date, so the effect of a choice is visible while
        // choosing goes on.
        while (week_range_select(workbench_, week_place.layout, week_place.row,
                                 week_place.column) != Key::escape) {
            windows_.timetable_windows_follow();
            windows_.detail().lesson_detail_show(windows_.cursor());
        }
        week_show();
    }

    void interactive_timetable_visit() {
        // Copied before the windows close, because the lesson, element and period handed over
        // below are taken from it.
        const CellPlace cursor = windows_.cursor();
        windows_.timetable_window_close();
        interactive_timetable_run(workbench_, {.origin = InteractiveOrigin::view,
                                               .lesson = lesson_near(workbench_.model(), cursor),
                                               .element = cursor.element,
                                               .period = cursor.period});
        // The windows were closed for the visit and the other screen has drawn over the rest, so
        // everything is built anew.
        timetable_view_setup();
    }

    Workbench& workbench_;
    Console& console_;
    ViewEntry entry_;
    // Must stay declared before keys_, which is constructed from it.
    TimetableWindowSet windows_;
    WindowKeys keys_;
};

}  // namespace

void timetable_view_run(Workbench& workbench, const ViewEntry& entry) {
    TimetableView(workbench, entry).run();
}

}  // namespace kadro::timetable_screens
