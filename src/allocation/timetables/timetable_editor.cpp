/*
 * Lets the user move a cursor over the week of one view and turns what is typed there into changes
 * of the records. Each pass of the loop in `element_timetable_edit` builds the week from the view,
 * draws it and asks for one character at the cursor. A typed character or Delete goes to the
 * placing methods; another key is tried as a movement, then as a function, and ends the editing
 * when neither takes it. `cursor` and `shown_lesson_` last from pass to pass, while the view
 * carries the current lesson and the cell format.
 */
#include "allocation/timetables/timetable_editor.h"

#include "allocation/entry/list_keys.h"
#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/timetables/cell_details.h"
#include "allocation/timetables/placing.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/key_bars.h"
#include "records/entry/message_line.h"
#include "records/lessons/lesson_queries.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::field_message_show;
using records::no_record;

namespace msg {
constexpr int only_this_lesson = 1131;
constexpr int all_placed = 1132;
constexpr int no_room = 1133;
constexpr int teacher_busy = 1134;
constexpr int occupied = 1137;
constexpr int not_placed_here = 1140;
constexpr int clear_question = 7440;
constexpr int settings_title = 7480;
constexpr int cell_width = 7481;
constexpr int cell_content = 7482;
constexpr int lesson_hint = 7485;
constexpr int bar = 7508;
constexpr int next_lesson_label = 7586;
constexpr int help = 8508;
}  // namespace msg

/// A function, and the views of the list of lessons and of the other lists that have it.
struct Offer {
    KeyFunction function;
    std::string_view from_lesson;
    std::string_view from_element;
};

// F5 has two rows, but their kinds do not overlap, so at most one of them applies to a view. An
// empty list withholds the function altogether: F10 is not offered in views opened from a lesson,
// and F9 only there.
constexpr Offer offers[] = {
    {{Key::f4, 1549, 8549}, "R", ""},       {{Key::f5, 1553, 8548}, "R", ""},
    {{Key::f5, 1550, 8550}, "K", "K"},      {{Key::f6, 1313, 8300}, "KL", "KL"},
    {{Key::f7, 1551, 8547}, "UKLR", "KLR"}, {{Key::f8, 1554, 8554}, "L", "L"},
    {{Key::f9, 1552, 8546}, "UKL", ""},     {{Key::f10, 7480, 8480}, "", "KLR"},
};

// `placed` has no row and so passes without a message. `placed_without_room` has one although the
// lesson was placed.
constexpr std::pair<PlaceResult, int> place_messages[] = {
    {PlaceResult::placed_without_room, msg::no_room},
    {PlaceResult::all_placed, msg::all_placed},
    {PlaceResult::occupied, msg::occupied},
    {PlaceResult::teacher_busy, msg::teacher_busy}};

/// The kinds in the order of the digits of `CellContent`.
constexpr std::string_view content_letters = "UKLRF ";

}  // namespace

// Both references are kept, so the workspace has to outlive the editor.
TimetableEditor::TimetableEditor(records::Workspace& workspace, Purpose purpose)
    : workspace_(workspace), console_(workspace.console()), purpose_(purpose) {}

// Decides more than what the bar displays: `function_run` ignores a function key that is not
// offered, so a row left out here is also switched off.
void TimetableEditor::keys_show(const ElementView& view) const {
    FunctionKeyBar& bar = console_.key_bar();
    bar.function_key_marks_reset();
    // All offers are removed before any is set. Removing within the second loop would let the
    // later F5 row wipe out the earlier one.
    bar.function_key_bar_show({msg::bar}, records::help_key_functions());
    for (const Offer& offer : offers)
        bar.function_remove(offer.function.key);
    for (const Offer& offer : offers) {
        const std::string_view kinds =
            purpose_ == Purpose::lesson ? offer.from_lesson : offer.from_element;
        // F6 clears placements and F10 writes the cell format to the header record, so neither is
        // offered for supervision. `function_run` does not check the purpose itself.
        const bool changes = offer.function.key == Key::f6 || offer.function.key == Key::f10;
        if (kinds.find(letter_of(view.element.kind)) == std::string_view::npos ||
            (changes && purpose_ == Purpose::supervision))
            continue;
        bar.function_set(offer.function);
        bar.function_key_label_set(offer.function.key, 0);
    }
    // Has to follow the loop, which sets the label of each offered key to 0.
    if (view.element.kind == ElementKind::school_class)
        bar.function_key_label_set(Key::f5, msg::next_lesson_label);
    records::menu_bar_offer(console_, records::main_menu_bar, {Key::f2});
    console_.field_help_line_show(purpose_ == Purpose::lesson ? msg::lesson_hint : 0, msg::help);
}

Key TimetableEditor::element_timetable_edit(ElementView& view,
                                            const std::function<void()>& changed) {
    keys_show(view);
    const WindowScope scope(console_.windows());
    for (;;) {
        // Rebuilt on each pass, because the last key may have changed the records, the cell format
        // or whether supervision shows.
        ElementWeek week(workspace_, view);
        week.lesson_choose(cursor, shown_lesson_);
        week.draw(cursor);
        cell_details_show(workspace_, week, view.element.kind, cursor);

        const CellPosition at = week.position_of(cursor);
        std::string character = padded(week.cell_text(cursor), 1);
        const FieldResult input =
            console_.field_input(character, at.row, at.column, {.auto_exit = true});
        records::message_line_clear(console_);
        // Compared again after the key has been handled, so that `changed` runs only when the
        // records were really written to, not after a mere movement or a refused placement.
        const std::uint64_t revision = workspace_.data().revision();
        // Delete counts as a typed blank even if the field is unchanged. When the character did
        // change, the key that left the field is not acted on.
        if (input.changed() || input.key == Key::delete_forward) {
            cell_placement_edit(view, week.lesson_at(cursor),
                                input.changed() ? character.front() : ' ');
        } else if (!cursor_move(input.key, week, view) && !function_run(input.key, view, week)) {
            console_.windows().text_window_close(cell_detail_slot);
            return input.key;
        }
        if (changed && workspace_.data().revision() != revision)
            changed();
    }
}

// False when the key is no movement or the click fell in another window; `function_run` then gets
// the key.
bool TimetableEditor::cursor_move(Key key, const ElementWeek& week, const ElementView& view) {
    const records::WeekGrid& grid = workspace_.week_grid();
    switch (key) {
    case Key::right: ++cursor.period; break;
    case Key::left: --cursor.period; break;
    case Key::down: ++cursor.day; break;
    case Key::up: --cursor.day; break;
    case Key::home: cursor.period = 1; break;
    case Key::end: cursor.period = grid.periods; break;
    case Key::click:
        if (console_.click().window != view.slot)
            return false;
        cursor = week.time_at({console_.click().row, console_.click().column});
        break;
    default: return false;
    }
    // The cases above step without checking the bounds of the week. The way through the screen
    // position and back settles the cursor on a time that the week itself gives.
    cursor = week.time_at(week.position_of(cursor));
    // The count belongs to the cell that was left; the new cell starts with its first choice.
    shown_lesson_ = 0;
    return true;
}

/// False for a key that ends the editing.
bool TimetableEditor::function_run(Key key, ElementView& view, const ElementWeek& week) {
    // Insert and Scroll are swallowed without effect. Other keys that are not function keys go
    // back to the caller.
    if (!is_function_key(key))
        return key == Key::insert || key == Key::scroll;
    // Done before the test below, since only F7 itself is ever put on the bar here.
    key = key == Key::shift_f7 ? Key::f7 : key;
    // True keeps the editing going, so a function that is not offered does nothing instead of
    // reaching the caller.
    if (!is_offered(console_, key))
        return true;

    const CellLesson* const lesson = week.lesson_at(cursor);
    switch (key) {
    // The raised count takes effect when the next pass calls `lesson_choose`. In a room's view F5
    // ends the editing instead and is left to the caller.
    case Key::f5: ++shown_lesson_; return view.element.kind != ElementKind::room;
    case Key::f6:
        // Refusal is tested first, so the question is not asked when the answer could have no
        // effect.
        if (!workspace_.change_refused() &&
            console_.message_show(msg::clear_question, BoxKind::no_preset) == Answer::yes)
            element_timetable_clear(workspace_.data(), view.element);
        return true;
    case Key::f7: {
        // Only a cell that holds more than one line has anything to show beyond the cell itself.
        const bool class_collision =
            lesson && lesson->shared && view.element.kind == ElementKind::school_class;
        // A collision in a class's view lists all lessons of the cell; otherwise the list holds
        // just the chosen one, and only if it has several lines. An empty cell fails both tests
        // and opens nothing.
        if (class_collision ||
            (lesson && lesson_lines(workspace_.data(), lesson->lesson).size() > 1))
            cell_lessons_browse(
                workspace_, class_collision ? week.grid().lessons(cursor) : std::span(lesson, 1),
                cursor);
        return true;
    }
    case Key::f8: view.shows_supervision = !view.shows_supervision; return true;
    case Key::f10: display_settings_edit(view); return true;
    default: return false;
    }
}

// A blank removes and any other character places. Which character it is matters only for '&' in a
// lesson's own view.
void TimetableEditor::cell_placement_edit(ElementView& view, const CellLesson* in_cell,
                                          char typed) {
    if (purpose_ == Purpose::supervision || workspace_.change_refused())
        return;
    if (view.element.kind == ElementKind::room)
        return room_cell_edit(view, in_cell, typed);

    const RecordTable& data = workspace_.data();
    const int current = lesson_find(data, view.current_lesson);
    const bool lesson_view = view.element.kind == ElementKind::lesson;
    if (typed == ' ') {
        // In a lesson's own view an empty cell still stands for that lesson, so a blank there goes
        // to `lesson_unplace` as well.
        const int lesson = in_cell ? in_cell->lesson : lesson_view ? current : no_record;
        // The removed lesson becomes the current one, so the next character typed in another cell
        // puts it there. Its number is kept rather than its index, because placing may move
        // records.
        if (lesson != no_record && purpose_ == Purpose::element)
            view.current_lesson = data[lesson].text(lesson_head::number);
        if (lesson != no_record)
            lesson_unplace(workspace_, lesson, cursor);
    } else if (current == no_record || (purpose_ == Purpose::lesson && !lesson_view)) {
        field_message_show(console_, msg::only_this_lesson);
    } else {
        // With '&' the lesson may share the time with other lessons of its classes. In other views
        // '&' places like any other character.
        const PlaceResult result =
            lesson_place(workspace_, current, cursor, lesson_view && typed == '&');
        for (const auto& [outcome, message] : place_messages)
            if (outcome == result)
                field_message_show(console_, message);
    }
}

// Never places or unplaces a lesson; it only gives this room to, or takes it from, a period that
// is already placed. The caller has already turned away supervision and refused changes.
void TimetableEditor::room_cell_edit(const ElementView& view, const CellLesson* in_cell,
                                     char typed) {
    RecordTable& data = workspace_.data();
    const int current = lesson_find(data, view.current_lesson);
    if (typed == ' ') {
        // An empty key takes the room away, while the lesson keeps its time.
        if (in_cell)
            placement_room_set(data, in_cell->line, cursor, "");
    } else if (in_cell || current == no_record) {
        // A room in use is not handed over: its cell has to be blanked first.
        field_message_show(console_, in_cell ? msg::occupied : msg::only_this_lesson);
    } else if (!placement_room_set(data,
                                   records::lesson_lines(data, current).at(view.current_line_index),
                                   cursor, view.element.key)) {
        field_message_show(console_, msg::not_placed_here);
    }
}

// Asks for content and width, stores them as one string of digits in the header record, and
// reloads the view's format from there.
void TimetableEditor::display_settings_edit(ElementView& view) {
    constexpr auto kinds = records::LetterClass::element_kind;
    // The content's distance from `number` is its index in `content_letters`: 0 gives 'U', 1 gives
    // 'K'.
    std::string fields[] = {
        {letter_localize(console_.texts(),
                         content_letters[static_cast<char>(view.format.content) -
                                         static_cast<char>(CellContent::number)],
                         kinds)},
        std::to_string(view.format.width)};
    {
        const OpenWindow window(console_.windows(),
                                {.slot = 5,
                                 .height = 2,
                                 .width = 36,
                                 .title = console_.message_line(msg::settings_title)});
        console_.window_message_show(msg::cell_content, 2, 5);
        console_.window_message_show(msg::cell_width, 3, 5);
        // Shown in advance, because the loop asks for the content first.
        console_.window_text_show(fields[1], 3, 3);
        for (int field = 0; field >= 0 && field < 2;) {
            const Key key = field_asked_until_right(console_, fields[field], field + 2, 3,
                                                    {.auto_exit = true}, any_text_taken)
                                .key;
            // Stepping off either end leaves the loop, as -1 or 2. Any other key adds 2, which is
            // enough from both fields: 0 becomes 2 and 1 becomes 3.
            field += key == Key::right || key == Key::down ? 1
                     : key == Key::left || key == Key::up  ? -1
                                                           : 2;
        }
    }
    const std::size_t content =
        content_letters.find(letter_internalize(console_.texts(), fields[0].front(), kinds));
    // Digits count from 1, so 'K' at index 1 is stored as 2. A letter not found gives `npos`,
    // which is cut to 5 and stored as 6, the same as a blank. The width follows, held within its
    // limits.
    const std::string digits =
        std::to_string(std::min(content, content_letters.size() - 1) + 1) +
        std::to_string(
            std::clamp(decimal_parse(fields[1]), CellFormat::narrowest, CellFormat::widest));
    records::header_stamp(workspace_.data(), load_settings::position,
                          cell_format_field(view.element.kind), digits);
    // Read back from the records, so the view uses exactly what later loads will find.
    view.format = cell_format_load(workspace_, view.element.kind);
}

}  // namespace kadro::allocation
