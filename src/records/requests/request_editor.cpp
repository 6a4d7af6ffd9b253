/*
 * Runs the request windows for one element at a time and decides from the key that closed them
 * what comes next. Called from a list, the editor cannot move the list itself, so it queues keys
 * that do this and open it again. On its own screen it steps through the elements directly, and
 * returns to the choice of an element after any other key. Storing requests can change the number
 * of records, so positions behind an edited element have to be corrected.
 */
#include "records/requests/request_editor.h"

#include <algorithm>

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/program/signals.h"
#include "records/entry/entity_goto.h"
#include "records/entry/messages.h"
#include "records/requests/messages.h"
#include "records/requests/request_windows.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int heading_row = 3;
constexpr int element_row = 4;
constexpr int key_column = 1;
constexpr int description_column = 10;
constexpr int description_step = 10;
// Room for the three parts of a lesson's description, each description_step wide.
constexpr int description_width = 30;

struct KindHeading {
    ElementKind kind;
    int heading;
};

// Zones are left out because they have no heading; has_requests therefore accepts them separately.
constexpr KindHeading kind_headings[] = {
    {ElementKind::school_class, request_msg::class_heading},
    {ElementKind::teacher, request_msg::teacher_heading},
    {ElementKind::room, request_msg::room_heading},
    {ElementKind::subject, request_msg::subject_heading},
    {ElementKind::lesson, request_msg::lesson_heading},
};

// Returns null for a kind without a heading, which callers test before they show one.
const KindHeading* heading_find(ElementKind kind) {
    const auto* found = std::ranges::find(kind_headings, kind, &KindHeading::kind);
    return found == std::end(kind_headings) ? nullptr : found;
}

bool has_requests(const DataRecord& head) {
    const ElementKind kind{head.letter()};
    return head.is_head() && !is_separator(head) &&
           (kind == ElementKind::zone || heading_find(kind) != nullptr);
}

/// The element that a key steps to; the same one for any other key, and at either end.
int element_step(const RecordTable& data, int element, Key key) {
    const bool forward = key == Key::page_down || key == Key::f7;
    // Page Down and F7 go forward, Page Up and F8 go back.
    if (!forward && key != Key::page_up && key != Key::f8)
        return element;
    return entity_goto(data, ElementKind{data[element].letter()}, forward ? "+1" : "-1", element);
}

/// Edits one element, and on a teacher lets F9 switch between the two kinds of request lines.
Key element_edit(Workspace& workspace, int element, RequestLines& which, bool steps) {
    // The windows are built anew in each round, because the sort of lines they edit is set when
    // they are constructed.
    for (;;) {
        const Key key = RequestWindows(workspace, element, which, steps).run();
        // F9 on anything but a teacher is handed to the caller like any other closing key.
        if (key != Key::f9 || workspace.data()[element].letter() != letter_of(ElementKind::teacher))
            return key;
        // The caller's variable changes too, so it knows which sort of lines was open last.
        which = which == RequestLines::lessons ? RequestLines::breaks : RequestLines::lessons;
    }
}

// The key that closes this editor is ignored, so Page Down here does not move the list; the list's
// own element comes next in any case.
void time_requests_of_line_element(Workspace& workspace, const LineElement& named) {
    RequestLines which = RequestLines::lessons;
    const int element = workspace.data().element_find(named.kind, named.key);
    if (has_requests(workspace.data()[element]))
        element_edit(workspace, element, which, false);
}

// The order of the keys matters: the arrow moves the list, the first F9 opens the editor there,
// and a second F9 switches to the breaks. Page Down while editing breaks thus queues Down, F9, F9.
void reopening_queue(Console& console, Key page_key, RequestLines which) {
    console.key_queue(page_key == Key::page_down ? Key::down : Key::up);
    console.key_queue(Key::f9);
    if (which == RequestLines::breaks)
        console.key_queue(Key::f9);
}

/// What the editor shows beside the key: the name, or for a lesson the class, teacher and subject
/// of its first line.
std::string editor_description(const RecordTable& data, int element) {
    if (!data[element].is(lesson_head::code))
        return std::string(data[element].text(entity_head::name));
    std::string text;
    // Padding each part to ten places puts the teacher at column 20 and the subject at column 30
    // of the screen.
    for (const Field key : {lesson_line::school_class, lesson_line::teacher, lesson_line::subject})
        text += padded(data.entity_record(element, lesson_line::code).text(key), description_step);
    return text;
}

void element_show(Workspace& workspace, int element, ElementKind kind) {
    const RecordTable& data = workspace.data();
    Console& console = workspace.console();
    console.field_show(data[element].text(data.key_field(kind)), element_row, key_column,
                       key_width);
    console.field_show(editor_description(data, element), element_row, description_column,
                       description_width, Colour::normal, TextFlow::prose);
}

/// Called from a list, the editor's windows would hide some of its lines: the list gives way to the
/// element's heading, as on the screen of time requests, and is drawn again afterwards.
void list_give_way(Workspace& workspace, int element) {
    constexpr int first_row = 2;
    Console& console = workspace.console();
    const WindowScope scope(console.windows(), whole_screen);
    // Down to the help line, which stays with the key bar below it.
    const int help_line = console.windows().field_area(Console::help_line_row, 1, 1).row;
    // The row of the help line itself is excluded, so it is not blanked.
    for (int row = first_row; row < help_line; ++row)
        console.field_show("", row, 1, console.columns());
    const ElementKind kind{workspace.data()[element].letter()};
    if (const KindHeading* heading = heading_find(kind))
        console.window_text_show(console.message_line(heading->heading), heading_row, key_column,
                                 Colour::highlight);
    element_show(workspace, element, kind);
}

/// Asks until the user has chosen an element; `no_record` after Escape.
int element_choose(Workspace& workspace, ElementKind kind, int element) {
    Console& console = workspace.console();
    request_key_bar_show(console, true);
    // Nothing in the loop below answers F5 or F6, so the bar does not offer them.
    console.key_bar().function_remove(Key::f5);
    console.key_bar().function_remove(Key::f6);
    for (;;) {
        element_show(workspace, element, kind);
        console.field_help_line_show(request_msg::element_key_label, request_msg::element_key_help);
        const auto [key, head] =
            entity_goto_input(console, workspace.data(), kind, element, element_row, key_column);
        if (key == Key::escape)
            return no_record;
        // Any key that is neither Escape nor a function key accepts the element that the input
        // found.
        if (!is_function_key(key))
            return head;
        // F7 and F8 choose the neighbour at once, without a further confirmation. Other function
        // keys ask again with the same element.
        if (key == Key::f7 || key == Key::f8)
            return element_step(workspace.data(), element, key);
    }
}

}  // namespace

void time_requests_open(Workspace& workspace, int record,
                        const std::optional<LineElement>& line_element) {
    const RecordTable& data = workspace.data();
    // The record may be any line of the entity; everything below works with its head.
    int element = data.entity_head(record);
    if (!has_requests(data[element]))
        return;
    list_give_way(workspace, element);

    if (line_element) {
        // The lessons come last in the file, and move when the element's lines grow or shrink.
        const int named = data.element_find(line_element->kind, line_element->key);
        // The difference in the record count is the distance by which the element moved. If a
        // teacher at 40 gains two lines, a lesson at 500 is found at 502.
        const int count_before = data.count();
        time_requests_of_line_element(workspace, *line_element);
        if (named < element)
            element += data.count() - count_before;
    }

    RequestLines which = RequestLines::lessons;
    for (;;) {
        const Key key = element_edit(workspace, element, which, false);
        // Every key other than Page Down and Page Up ends the editor without queuing anything.
        if (key != Key::page_down && key != Key::page_up)
            return;
        // The step only tests for a neighbour, since the list does the moving. At either end the
        // tone sounds and the same element opens again with the same sort of lines.
        if (element_step(data, element, key) != element)
            return reopening_queue(workspace.console(), key, which);
        tone_play(workspace.console(), Tone::brief);
    }
}

void time_requests_edit(Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    // A command that is already waiting takes precedence, so the screen is not opened at all.
    if (console.commands().waiting)
        return;
    int element = entity_goto(workspace.data(), kind, "#1");
    if (element == no_record) {
        console.message_show(entry_msg::no_data, BoxKind::notice);
        return;
    }
    workspace.screen_heading_show(request_msg::screen_title);
    if (const KindHeading* heading = heading_find(kind))
        console.window_text_show(console.message_line(heading->heading), heading_row, key_column,
                                 Colour::highlight);

    // The outer loop asks for an element until Escape; the inner one edits and steps from there.
    while ((element = element_choose(workspace, kind, element)) != no_record) {
        // Each choice begins with the lesson requests, while stepping keeps the sort of lines last
        // open.
        RequestLines which = RequestLines::lessons;
        for (bool stepping = true; stepping;) {
            // Autosave gets its turn between two elements, before the next windows open.
            workspace.autosave_check();
            element_show(workspace, element, kind);
            const Key key = element_edit(workspace, element, which, true);
            stepping =
                key == Key::page_down || key == Key::page_up || key == Key::f7 || key == Key::f8;
            // This runs for the last key as well, where element_step returns the same element, so
            // the choice resumes at the one just edited.
            element = element_step(workspace.data(), element, key);
        }
    }
}

}  // namespace kadro::records
