// The entry screen: a list with one line for each entity, in which every field can be edited.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "records/entry/entry_hooks.h"
#include "records/entry/field_entry.h"
#include "records/entry/list_page.h"
#include "records/entry/list_search.h"
#include "records/entry/selection.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// It remembers for each kind where the user was, so a module keeps one for its master data. Every
/// accepted value is stored in the table at once.
class EntryScreen {
public:
    /// The screen row of the list's first line. The heading stands in the three rows above.
    static constexpr int first_row = 5;

    EntryScreen(Workspace& workspace, RecordTable& table, EntryHooks& hooks);

    /// Until Escape or a menu command. Begins at the entity with the head `start`, or else where
    /// the kind's list was left. To begin with a function, queue its key in the console.
    void entry_screen_run(ElementKind kind, int start = no_record);
    /// After another file has been loaded.
    void list_positions_clear() { positions_.clear(); }

    // For the hooks, while the screen runs
    // ----------------------------------------------------------

    Workspace& workspace() const { return workspace_; }
    Console& console() const;
    RecordTable& table() const { return table_; }
    ListView& view() { return *view_; }
    const ListView& view() const { return *view_; }
    ElementKind kind() const { return view_->kind(); }
    /// Line n of the page stands in row `first_row + n`.
    const ListPage& page() const { return page_; }
    const Selection& selection() const { return selection_; }

    /// The record that the current line stands for, and the head of its entity.
    int current_line() const { return page_.current(); }
    int current_head() const { return table_.entity_head(current_line()); }
    std::string current_key() const;
    /// That of separator elements when the cursor stands on one.
    const FieldMap& current_map() const { return view_->map_of(current_line()); }
    const LayoutEntry& current_entry() const { return current_map().entry(entry_index()); }
    const FieldDescriptor& current_field() const { return current_map().field_of(current_entry()); }
    /// As it is stored.
    std::string current_value() const;
    bool on_separator() const { return is_separator(table_[current_line()]); }

    /// Puts the cursor on the line to which any record belongs; or the next, when it has none.
    void line_go_to(int record);
    /// Puts the cursor in the column of a field, turning the columns' page if need be.
    void field_go_to(std::string_view name);
    /// Draws the heading and the lines. The screen does so itself before every field.
    void list_redraw();
    /// After another screen has taken this one's place.
    void screen_set_up();
    /// Asks the hooks for the kind's field map again.
    void field_map_renew();
    /// After a panel beside the list opened or closed: the columns are placed again in the room
    /// that is left, and the cursor keeps its field when that is still shown.
    void list_width_renew();
    void selection_mode_end();

    /// The common functions: F3 detail panel, F4 search, F5 insert, F6 delete, F7 select, F8 print,
    /// F10 next column group. Escape when the last entity was deleted, otherwise `Key::enter`.
    Key entry_function_key(Key key);
    /// In view-only mode and on a locked lesson; tells the user so.
    bool change_refused();

private:
    struct ListPosition {
        std::string top_key;
        std::string current_key;
        int line_in_entity = 0;
        int first_entry = 0;
        int entry = 0;
        Selection selection;
    };

    // entry_screen.cpp: the loop, the kinds and their positions
    void kind_open(ElementKind kind);
    int page_length() const;
    void list_position_save();
    void list_position_restore(const ListPosition& position);
    void entry_type_switch(ElementKind kind, int start);
    void lessons_jump();
    bool naesaz();
    Key key_handle(Key key);
    bool escape_leaves();
    bool opens_new_lines() const;

    // entry_screen_display.cpp
    void list_heading_show();
    void list_line_draw(int index);
    void field_help_show();

    // entry_screen_fields.cpp: entering a field
    Key erfsaz();
    FieldSite field_site_select();
    bool field_change_allowed();
    bool on_key_field() const;
    bool key_is_open() const;
    Key key_field_entered(WorkArea& area, Key key);
    void field_store(WorkArea& area);
    void data_change_mark();

    // entry_screen_keys.cpp: moving, and the common functions
    int entry_index() const { return on_separator() ? separator_entry_ : entry_; }
    void entry_index_set(int index) { (on_separator() ? separator_entry_ : entry_) = index; }
    bool cursor_seek(int from, int direction);
    void cursor_to_page_start();
    void list_cursor_key(Key key);
    void field_step(int direction);
    void line_down();
    Key list_mouse_click();
    void line_append();
    void entity_insert();
    Key entity_delete();
    void record_selection_run();

    Workspace& workspace_;
    RecordTable& table_;
    EntryHooks& hooks_;
    std::map<ElementKind, ListPosition> positions_;
    ListSearch search_;

    ElementKind starting_kind_ = ElementKind::lesson;
    std::optional<ListView> view_;
    ListPage page_;
    Selection selection_;
    int entry_ = 0;
    int separator_entry_ = 0;
    /// The entity that was just created, whose number may still be typed over.
    int new_head_ = no_record;
    bool asks_before_new_line_ = true;
    bool detail_panel_open_ = false;
};

}  // namespace kadro::records
