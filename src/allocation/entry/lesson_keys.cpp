/*
 * Carries out the Shift and Ctrl functions that act on lessons, starting from the line and field
 * under the cursor. lesson_function_keys sorts the keys: some work on the current lesson line, the
 * others go to element_key_run, which asks element_under_cursor what element is meant. The changes
 * themselves are made by the lesson functions on the workspace; the code here picks their target,
 * refuses unsuitable fields and moves the cursor to the result. The flag returned tells ListHooks
 * whether to put the key bar back.
 */
#include "allocation/entry/lesson_keys.h"

#include "allocation/entry/list_keys.h"
#include "allocation/lessons/lesson_functions.h"
#include "allocation/lessons/lesson_lines.h"
#include "allocation/proposals/proposal_list.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/dictionary/header_fields.h"
#include "records/entry/entry_screen.h"
#include "records/entry/kind_chooser.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/entry/record_form.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::EntryScreen;
using records::no_record;

namespace msg {
constexpr int not_on_a_key = 3105;
constexpr int not_on_a_class = 3106;
}  // namespace msg

/// The U1 record of the current line; the list shows a lesson's first one with its head.
int current_lesson_line(const EntryScreen& screen) {
    const int line = screen.current_line();
    return screen.table()[line].is_head()
               ? screen.table().entity_record_find(line, lesson_line::code)
               : line;
}

// Selection mode ends before the jump. Without a record to go to, both the mode and the cursor
// stay as they are.
void line_go_to(EntryScreen& screen, int record) {
    if (record == no_record)
        return;
    screen.selection_mode_end();
    screen.line_go_to(record);
}

/// The commands for all lessons of the element under the cursor.
void element_key_run(EntryScreen& screen, Key key) {
    const std::optional<Element> element = element_under_cursor(screen);
    // Zero lets the key go on. The blank field is tested first because element_under_cursor gives
    // nothing for it either, so it would get not_on_a_key instead of key_missing. A filled room
    // field is refused with 3105, last_year on a teacher field with 3106.
    const int refusal = is_blank(screen.current_value()) ? records::entry_msg::key_missing
                        : !element || element->kind == ElementKind::room ? msg::not_on_a_key
                        : key == list_key::last_year && element->kind != ElementKind::school_class
                            ? msg::not_on_a_class
                            : 0;
    Workspace& workspace = screen.workspace();
    if (refusal != 0)
        records::field_message_show(screen.console(), refusal);
    else if (key == list_key::copy)
        line_go_to(screen, lesson_copy(workspace, *element));
    else if (key == list_key::delete_lessons)
        lesson_element_replace(workspace, Replacement::element_deleted, *element);
    else if (key == list_key::last_year)
        lesson_element_replace(workspace, Replacement::teachers_of_last_year, *element);
    else
        lesson_element_replace(workspace, Replacement::teachers_opened, *element);
}

bool next_open_line_propose(EntryScreen& screen) {
    const Element element = element_under_cursor(screen).value_or(Element{ElementKind::lesson});
    const RecordTable& data = screen.table();
    // The search begins at the end of the current entity, so it does not start with other open
    // lines of the same lesson.
    const int line =
        open_line_find(data, element.kind, element.key, data.entity_end(screen.current_line()));
    if (line == no_record) {
        // The list is redrawn before the message goes up, and false keeps the caller from showing
        // the key bar over it.
        screen.list_redraw();
        records::field_message_show(screen.console(), records::entry_msg::not_found);
        return false;
    }
    line_go_to(screen, line);
    screen.list_redraw();
    lesson_teacher_choose(screen.workspace(), line);
    return true;
}

void chosen_day_edit(Workspace& workspace) {
    constexpr int window_layout = 1016;
    constexpr records::LayoutEntry layout[] = {
        records::form_field("aday", 2, 3).shown_as(records::Display::date)};
    const OpenWindow window(workspace.console().windows(), window_layout, {.slot = 7, .width = 34});
    records::RecordForm(workspace, records::header_field_map(layout)).record_form_run();
    // The outcome of the form is not looked at, so the flags are rebuilt even if the date stayed
    // the same.
    workspace.record_flags_rebuild();
}

}  // namespace

std::optional<Element> element_under_cursor(const EntryScreen& screen) {
    const records::FieldDescriptor& field = screen.current_field();
    if (field.kind != records::FieldKind::reference || field.record != lesson_line::code ||
        is_blank(screen.current_value()))
        return std::nullopt;
    // The kind is the target of the reference field, so a room comes back too; callers that cannot
    // use one have to sort it out.
    return Element{field.target, screen.current_value()};
}

bool lesson_function_keys(EntryScreen& screen, Key key) {
    Workspace& workspace = screen.workspace();
    switch (key) {
    case list_key::couple:
        screen.line_go_to(lesson_couple(workspace, screen.current_line()));
        return false;
    case list_key::propose:
        lesson_teacher_choose(workspace, current_lesson_line(screen));
        return true;
    case list_key::next_open: return next_open_line_propose(screen);
    case list_key::chosen_day: chosen_day_edit(workspace); return false;
    case list_key::free_elements:
        if (const auto kind = records::record_type_choose(screen.console(), "KF"))
            free_element_list(workspace, *kind);
        return false;
    default: element_key_run(screen, key); return false;
    }
}

}  // namespace kadro::allocation
