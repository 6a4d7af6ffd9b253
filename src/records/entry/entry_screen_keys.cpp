// The entry screen's cursor keys and its common functions.
#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/deletion_followers.h"
#include "records/entry/entity_edits.h"
#include "records/entry/entity_marks.h"
#include "records/entry/entry_screen.h"
#include "records/entry/messages.h"
#include "records/fields/field_editors.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int option_letter_window = 6;

}  // namespace

/// Puts the cursor in the first column from `from` on that the current line can enter.
bool EntryScreen::cursor_seek(int from, int direction) {
    const FieldMap& map = current_map();
    const ListColumns& columns = view_->columns_of(current_line());
    const WorkArea area = view_->line_load(current_line());
    // A start outside the map, such as -1 or the entry count, fails at once, which field_step
    // relies on at the edges. The direction must be +1 or -1, since 0 would never leave an
    // unsuitable entry.
    for (int index = from; index >= 0 && index < map.entry_count(); index += direction) {
        const LayoutEntry& entry = map.entry(index);
        if (columns.shows(index) && entry.takes_cursor() &&
            area.field_locate(map.field_of(entry))) {
            // This writes to a separate index while on a separator, so the column used in ordinary
            // lines survives a pass over it. When nothing is found, neither index changes.
            entry_index_set(index);
            return true;
        }
    }
    return false;
}

void EntryScreen::cursor_to_page_start() {
    // Whether the current line can be entered here is not tested. For a field of one line, erfsaz
    // then merely waits for a key.
    entry_ = view_->columns().first_entry();
}

void EntryScreen::list_cursor_key(Key key) {
    // Any of these upward keys brings back the question that line_down asks before it opens a new
    // line.
    if (key == Key::up || key == Key::page_up || key == Key::control_page_up ||
        key == Key::control_home)
        asks_before_new_line_ = true;

    const int line = current_line();
    switch (key) {
    case Key::right: field_step(+1); break;
    case Key::left: field_step(-1); break;
    case Key::home: cursor_seek(0, +1); break;
    case Key::end: cursor_seek(current_map().entry_count() - 1, -1); break;
    case Key::down: line_down(); break;
    case Key::up: page_.line_step(*view_, Direction::backward); break;
    case Key::page_down: page_.page_step(*view_, Direction::forward); break;
    case Key::page_up: page_.page_step(*view_, Direction::backward); break;
    case Key::scroll: page_.list_scroll(*view_, console().scroll().delta); break;
    case Key::control_left:
        view_->columns().list_columns_place(0);
        cursor_to_page_start();
        break;
    case Key::control_home:
    case Key::control_page_up:
        // The view's first line follows the selection, so the selection has to end before that
        // line is asked for; otherwise the jump would stop at the first selected one. The same
        // holds for the last line below.
        selection_mode_end();
        page_.line_reach(*view_, view_->first_line());
        break;
    case Key::control_end:
    case Key::control_page_down:
        selection_mode_end();
        page_.page_end_at(*view_, view_->last_line());
        break;
    case Key::control_plus:
    case Key::control_minus: mark_toggle(console(), table_, current_head()); break;
    default: break;
    }
    // The index on separators belongs to one line only and starts again at 0 after each change of
    // line.
    if (current_line() != line)
        separator_entry_ = 0;
}

void EntryScreen::field_step(int direction) {
    // Separators never turn the columns' page; at their edge the cursor simply stays.
    if (cursor_seek(entry_index() + direction, direction) || on_separator())
        return;
    ListColumns& columns = view_->columns();
    // Kept before the page turns, because turning changes it. If the page began at entry 6, the
    // search on the previous page starts at 5 and runs backwards.
    const int left_page = columns.first_entry();
    if (direction > 0 && columns.page_next())
        cursor_to_page_start();
    else if (direction < 0 && columns.page_previous())
        cursor_seek(left_page - 1, -1);
}

void EntryScreen::line_down() {
    if (page_.line_step(*view_, Direction::forward) || !opens_new_lines())
        return;
    // A yes holds for the following lines too, so several can be added in a row. After any other
    // answer the flag stays set and the next attempt asks again.
    if (asks_before_new_line_ &&
        console().message_show(entry_msg::new_line_question, BoxKind::yes_preset) != Answer::yes)
        return;
    asks_before_new_line_ = false;
    line_append();
}

Key EntryScreen::list_mouse_click() {
    const MouseRequest click = console().click();
    if (click.window != whole_screen)
        return hooks_.click_function_key(*this);
    // A click in row 7 gives index 2. Clicks on the heading give a negative index and change
    // nothing.
    const int index = click.row - first_row;
    if (index < 0 || index >= page_.length())
        return Key::enter;

    // Must be found out before the cursor is moved, or every click on a line would count as one on
    // the current line.
    const bool same_line = index == page_.cursor();
    if (index < page_.line_count())
        page_.cursor_set(index);
    const int entry = view_->columns_of(current_line()).entry_at(click.column - 1);
    // The first click on a field only brings the cursor there; a click on the field where it
    // already stands acts as the function key tied to it.
    if (same_line && entry == entry_index() && current_entry().function_key != 0)
        return function_key(current_entry().function_key);
    // If the clicked column cannot be entered, the next one to its right that can is taken.
    if (entry >= 0)
        cursor_seek(entry, +1);
    return Key::enter;
}

Key EntryScreen::entry_function_key(Key key) {
    switch (key) {
    case Key::f3: detail_panel_open_ = !detail_panel_open_; break;
    case Key::f4:
        // Ended first, so that the search runs over the view without a selection and begins at the
        // line that is current afterwards.
        selection_mode_end();
        if (const int found = search_.recsuch(*view_, current_line(), current_entry());
            found != no_record)
            page_.line_reach(*view_, found);
        break;
    case Key::f5: entity_insert(); break;
    case Key::f6: return entity_delete();
    case Key::f7: record_selection_run(); break;
    case Key::f8:
        hooks_.list_print(*view_);
        screen_set_up();
        break;
    case Key::f10:
        if (!on_separator()) {
            view_->columns().column_group_next();
            cursor_to_page_start();
        }
        break;
    default: break;
    }
    return Key::enter;
}

/// A new entity behind the last one.
void EntryScreen::line_append() {
    const int head = entity_append(*view_, current_line());
    if (head == no_record)
        return;
    data_change_mark();
    // The top of the page is kept and the step forward then reaches the new entity. An empty page
    // has no top to keep and is built from the new entity itself.
    page_.list_page_build(*view_, page_.empty() ? head : page_.top());
    page_.line_step(*view_, Direction::forward);
    // Marks the entity as new, which lets field_change_allowed skip its confirmation and, in the
    // lesson list, keeps the number open for typing.
    new_head_ = head;
    entry_ = 0;
}

void EntryScreen::entity_insert() {
    if (change_refused())
        return;
    data_change_mark();
    // The field under the cursor decides what is inserted: on a field kept per line, one more line
    // within the entity, otherwise a copy of the whole entity.
    if (current_map().is_per_line(current_field().record)) {
        if (!entity_line_insert(*view_, current_line()))
            return;
        page_.list_page_rebuild(*view_);
        page_.line_step(*view_, Direction::forward);
        return;
    }
    const int head = current_head();
    if (!entity_copy_insert(*view_, head))
        return;
    table_.flag_set(head, RecordFlag::selected, selection_.active());
    // The entity may begin above the page. With the top at 40 and the head at 38 the page starts
    // at 38; with the top at 30 it stays there.
    page_.list_page_build(*view_, std::min(page_.top(), head));
    page_.line_reach(*view_, head);
    new_head_ = head;
    entry_ = 0;
}

Key EntryScreen::entity_delete() {
    if (change_refused())
        return Key::enter;
    // Only a whole element takes other things with it; a lesson line or a separator goes alone.
    const bool whole = table_[current_line()].is_head() && !on_separator();
    // Read before the deletion, since afterwards the current line no longer stands for this
    // element, and its followers are found by the key.
    const std::string key = whole ? current_key() : std::string();
    if (console().message_show({.messages = {entry_msg::delete_question},
                                .kind = BoxKind::no_preset,
                                .lines = whole ? deletion_followers_name(workspace_, current_line())
                                               : std::vector<std::string>{}}) != Answer::yes)
        return Key::enter;
    data_change_mark();
    entity_line_delete(*view_, current_line());
    if (whole)
        deletion_followers_remove(table_, kind(), key);
    // A head number remembered from before the deletion could now belong to another entity, whose
    // key would then count as new.
    new_head_ = no_record;
    page_.list_page_rebuild(*view_);
    // The page can be empty merely because the last selected entity is gone. The return line asks
    // again after the selection has ended, so that Escape is answered only if there is still no
    // line.
    if (page_.empty())
        selection_mode_end();
    return page_.empty() ? Key::escape : Key::enter;
}

void EntryScreen::record_selection_run() {
    if (on_separator())
        return;
    const FieldDescriptor& field = current_field();
    std::string value = current_value();
    if (field.kind == FieldKind::options) {
        // For options the user types the letter to select by. The input starts blank, so
        // confirming it untouched ends the selection, while Escape leaves everything as it was.
        value = " ";
        if (field_input_window(console(), option_letter_window, value, entry_msg::select_by_option)
                .key == Key::escape)
            return;
        if (is_blank(value))
            return selection_mode_end();
    } else if (selection_.criterion(field.name) != nullptr) {
        // Pressing the key again on a field that already has a criterion ends the whole selection,
        // not just that criterion. On other fields the criteria add up.
        return selection_mode_end();
    }

    const int head = current_head();
    selection_.criterion_add(*view_, field, value);
    // No entity meets the criteria. The selection is ended and the page, which has not been
    // rebuilt yet, keeps its lines and cursor.
    if (view_->first_line() == no_record) {
        selection_.selection_mode_end(*view_);
        console().message_show(entry_msg::not_found, BoxKind::notice);
        return;
    }
    page_.list_page_build(*view_, head);
    page_.cursor_set(0);
}

}  // namespace kadro::records
