// The entry screen's loop, and its way from one kind to another.
#include "records/entry/entry_screen.h"

#include "data_format/lesson.h"
#include "framework/console.h"
#include "records/entry/detail_panel.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

/// The title and heading above the list, and the help lines and keys below it.
constexpr int rows_around_list = 10;
constexpr int scroll_bar_columns = 2;

/// The first lesson that names the element.
int first_lesson_of(const RecordTable& data, const FieldMap& lessons, ElementKind kind,
                    std::string_view key) {
    // The first field that refers to the kind decides, whether the search in it succeeds or not;
    // later fields are not tried. The record found may be a line within a lesson, hence the step
    // to its head.
    for (const FieldDescriptor& field : lessons.fields) {
        if (field.kind != FieldKind::reference || field.target != kind)
            continue;
        const int found = data.record_search(field.record, key, 0, {.field = field.place});
        return found == no_record ? no_record : data.entity_head(found);
    }
    return no_record;
}

}  // namespace

EntryScreen::EntryScreen(Workspace& workspace, RecordTable& table, EntryHooks& hooks)
    : workspace_(workspace), table_(table), hooks_(hooks) {}

Console& EntryScreen::console() const {
    return workspace_.console();
}

void EntryScreen::entry_screen_run(ElementKind kind, int start) {
    if (console().commands().waiting)
        return;
    // Its fields set their own help meanwhile; then the screen that opened it has its own back.
    const auto help = console().help_lend(0);
    // `escape_leaves` and `key_handle` compare with this kind to tell a list that was jumped to
    // from the one where the screen began.
    starting_kind_ = kind;
    asks_before_new_line_ = true;
    entry_type_switch(kind, start);
    for (;;) {
        workspace_.autosave_check();
        // A list that can show no line counts as Escape. In a kind that was jumped to this leads
        // back to the starting kind, and only there does the loop end.
        const Key key = naesaz() ? key_handle(erfsaz()) : Key::escape;
        if (key == Key::escape && escape_leaves())
            break;
    }
    // Saved while the page and the view still describe the list; a later run of this screen finds
    // its place again through it.
    list_position_save();
    detail_panel_close(console());
    console().windows().select(whole_screen);
    console().windows().scroll_bar_set(std::nullopt);
    hooks_.screen_left(*this);
}

/// Prepares the current line. False when the list has none and can get none.
bool EntryScreen::naesaz() {
    page_.length_set(page_length());
    page_.list_page_rebuild(*view_);
    // An empty selection does not mean an empty list. It is ended first, so that the whole list is
    // looked at before a new line is opened, which `opens_new_lines` refuses during a selection.
    if (page_.empty() && selection_.active())
        selection_mode_end();
    if (page_.empty() && !console().commands().waiting) {
        if (opens_new_lines())
            line_append();
        else
            console().message_show(entry_msg::no_data, BoxKind::notice);
    }
    if (page_.empty())
        return false;

    // The entity opened last counts as new only while the cursor stays in it.
    if (current_head() != new_head_)
        new_head_ = no_record;
    if (view_->lists_lessons())
        workspace_.record_flags_rebuild();
    // If the search onward from the current entry finds no field, it starts again at the first
    // entry.
    if (!cursor_seek(entry_index(), +1))
        cursor_seek(0, +1);
    return true;
}

Key EntryScreen::key_handle(Key key) {
    // The click is translated first, since what it becomes may be one of the keys tested below.
    if (key == Key::click)
        key = list_mouse_click();
    if (key == Key::control_right)
        key = Key::f10;
    if (key == Key::control_f9 && view_->lists_data_file() && !hooks_.is_view()) {
        // In a kind that was jumped to, the same key leads back. It does so as Escape, so an open
        // panel or a selection is ended before the list changes.
        if (kind() != starting_kind_)
            return Key::escape;
        lessons_jump();
        return Key::enter;
    }
    if (is_function_key(key)) {
        key = hooks_.function_key(*this, key);
        // A hook may have inserted or deleted records, so the page is rebuilt before it is asked
        // whether it is empty and before the cursor moves.
        page_.list_page_rebuild(*view_);
    }
    if (key != Key::escape && !page_.empty())
        list_cursor_key(key);
    return key;
}

/// Escape first closes the window of all fields, then ends a selection, then returns from a kind
/// that was jumped to.
bool EntryScreen::escape_leaves() {
    if (detail_panel_open_)
        detail_panel_open_ = false;
    else if (selection_.active())
        selection_mode_end();
    else if (kind() == starting_kind_)
        return true;
    else {
        list_position_save();
        entry_type_switch(starting_kind_, no_record);
    }
    return false;
}

bool EntryScreen::opens_new_lines() const {
    return !hooks_.is_view() && !selection_.active() && !workspace_.view_only();
}

void EntryScreen::lessons_jump() {
    const FieldDescriptor& field = current_field();
    ElementKind target = ElementKind::lesson;
    int start = no_record;
    // From an element the way leads to the first lesson that names it. From a lesson it leads to
    // the element in the current field, provided that this is a reference in the lesson line;
    // other fields do nothing. If nothing is found, `start` is `no_record`, and the target list
    // opens where it was last left.
    if (kind() != ElementKind::lesson) {
        start = first_lesson_of(table_, hooks_.field_map_select(target), kind(), current_key());
    } else if (field.kind == FieldKind::reference && field.record == lesson_line::code) {
        target = field.target;
        start = table_.element_find(target, current_value());
    } else {
        return;
    }
    // The position is filed under the current kind, so it must be saved before the switch replaces
    // the view.
    list_position_save();
    entry_type_switch(target, start);
}

void EntryScreen::entry_type_switch(ElementKind kind, int start) {
    detail_panel_open_ = false;
    new_head_ = no_record;
    kind_open(kind);
    list_position_restore(positions_[kind]);
    // A given start overrides the restored place. The restored selection is ended because the
    // start need not be part of it, and the start becomes the top line.
    if (start != no_record) {
        selection_.selection_mode_end(*view_);
        page_.list_page_build(*view_, start);
        page_.cursor_set(0);
    }
    screen_set_up();
}

void EntryScreen::kind_open(ElementKind kind) {
    // The view is built anew because its field map and width depend on the kind. On a console of
    // 80 columns, with 20 kept by a panel, the list has 80 - 2 - 20 = 58.
    view_.emplace(workspace_, table_, hooks_.field_map_select(kind),
                  console().columns() - scroll_bar_columns - hooks_.room_beside_list(kind),
                  &hooks_);
    page_.length_set(page_length());
    // An entry number of the old map means nothing in the new one.
    entry_ = 0;
}

int EntryScreen::page_length() const {
    // With 25 rows and 3 kept by a window under the list, 25 - 10 - 3 = 12 lines remain.
    return console().rows() - rows_around_list - hooks_.rows_under_list(kind());
}

void EntryScreen::field_map_renew() {
    const int head = current_head();
    kind_open(kind());
    // The fresh view knows nothing of a running selection and has to be told before the page is
    // built from it. Then the old top and the old head bring the list and the cursor back to where
    // they were.
    view_->selected_only_set(selection_.active());
    page_.list_page_build(*view_, table_.entity_head(page_.top()));
    page_.line_reach(*view_, head);
    screen_set_up();
}

void EntryScreen::list_width_renew() {
    const int entry = entry_;
    field_map_renew();
    // `field_map_renew` has put the cursor on entry 0. The former entry is taken up again only if
    // the new width still shows it.
    if (view_->columns().shows(entry))
        entry_ = entry;
}

void EntryScreen::screen_set_up() {
    hooks_.screen_set_up(*this);
}

void EntryScreen::list_position_save() {
    // Blanked first, so that a list that is empty now leaves no old place behind. What is saved
    // are keys and not record positions, as these shift when the table changes.
    ListPosition& position = positions_[kind()] = {};
    if (page_.empty())
        return;
    position.top_key = table_[table_.entity_head(page_.top())].text(table_.key_field(kind()));
    position.current_key = current_key();
    // Counts the steps back to the head: on the third line of an entity the result is 2, and the
    // restoring goes the same number of steps forward.
    for (int line = current_line(); line > current_head(); line = view_->line_previous(line))
        ++position.line_in_entity;
    position.first_entry = view_->columns().first_entry();
    position.entry = entry_;
    position.selection = selection_;
}

void EntryScreen::list_position_restore(const ListPosition& position) {
    selection_ = position.selection;
    // Must come before the page is built, as it decides which lines the page can hold.
    view_->selected_only_set(selection_.active());
    // The saved entries are used only if the present map still has them both; otherwise the
    // columns stay as `kind_open` left them.
    if (std::max(position.first_entry, position.entry) < view_->map().entry_count()) {
        view_->columns().list_columns_place(position.first_entry);
        entry_ = position.entry;
    }
    page_.list_page_build(*view_, table_.element_find(kind(), position.top_key));
    page_.cursor_set(0);
    // If the entity has gone or has another key now, the cursor stays on the first line of the
    // page.
    if (const int head = table_.element_find(kind(), position.current_key); head != no_record) {
        page_.line_reach(*view_, head);
        for (int step = 0; step < position.line_in_entity; ++step)
            page_.line_step(*view_, Direction::forward);
    }
}

void EntryScreen::selection_mode_end() {
    if (!selection_.active())
        return;
    selection_.selection_mode_end(*view_);
    // The current line becomes the top of the page that now shows the whole list, so the user does
    // not lose it.
    page_.list_page_build(*view_, current_line());
    page_.cursor_set(0);
}

std::string EntryScreen::current_key() const {
    return std::string(table_[current_head()].text(table_.key_field(kind())));
}

std::string EntryScreen::current_value() const {
    return std::string(view_->line_load(current_line()).field_locate(current_field()).value_or(""));
}

void EntryScreen::line_go_to(int record) {
    page_.list_page_rebuild(*view_);
    // Searching back from the record behind it finds the record itself, if it is a line, or else
    // the line before it. A record within a line thus leads to its line.
    const int line = view_->line_previous(record + 1);
    // The line found may belong to the entity before. Then the record itself is the goal, so that
    // the cursor does not end up in the wrong entity.
    const bool own = line != no_record && table_.entity_head(line) == table_.entity_head(record);
    page_.line_reach(*view_, own ? line : record);
}

void EntryScreen::field_go_to(std::string_view name) {
    const int entry = view_->map().entry_find(name);
    if (entry < 0)
        return;
    ListColumns& columns = view_->columns();
    // A column already in sight leaves the list as it is. Otherwise the pages are turned from the
    // first one on; the loop has no body because `page_next` does the turning and ends it when
    // there are no more.
    if (!columns.shows(entry))
        columns.list_columns_place(0);
    while (!columns.shows(entry) && columns.page_next()) {
    }
    entry_ = entry;
}

}  // namespace kadro::records
