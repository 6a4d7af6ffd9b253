// What a screen that is built on the entry engine decides for itself.
#pragma once

#include <string>

#include "framework/input/key.h"
#include "records/checks/finding.h"
#include "records/entry/list_view.h"

namespace kadro::records {

class EntryScreen;

/// The master-data lists derive from `MasterDataHooks`; the print formats and the daily summary
/// have hooks of their own. Whenever a hook runs, every change has been stored in the table, and
/// the hook may insert and delete there: the list is built and drawn anew afterwards.
class EntryHooks {
public:
    virtual ~EntryHooks() = default;

    /// Its first slot is the head by which the list's entities are found in the table.
    virtual FieldMap field_map_select(ElementKind kind) = 0;
    /// Clears the screen and shows its title, menu bar and key bar.
    virtual void screen_set_up(EntryScreen& screen) = 0;
    virtual void screen_left(EntryScreen& /*screen*/) {}

    /// A view shows other values of entities that exist: it opens no new lines, and Ctrl+F9 does
    /// not lead to the lessons.
    virtual bool is_view() const { return false; }

    /// Every function key. What comes back is taken as a cursor key or Escape; `Key::enter` means
    /// that all is done. By default `EntryScreen::entry_function_key`.
    virtual Key function_key(EntryScreen& screen, Key key);
    /// A click in a window above the list. By default it does nothing.
    virtual Key click_function_key(EntryScreen& screen);
    /// The list has been drawn and the cursor is about to enter a field: the moment for panels that
    /// follow the current line.
    virtual void line_entered(EntryScreen& /*screen*/) {}
    /// The columns at the right of the list that a panel beside it keeps, so that it covers none.
    virtual int room_beside_list(ElementKind /*kind*/) const { return 0; }
    /// Likewise the rows at the foot of the list that a window below it keeps.
    virtual int rows_under_list(ElementKind /*kind*/) const { return 0; }

    /// By default the check of the data dictionary.
    virtual CheckResult field_check(EntryScreen& screen, const FieldDescriptor& field,
                                    DataRecord& record);
    /// The current field's new value has been stored.
    virtual void field_changed(EntryScreen& /*screen*/, const FieldDescriptor& /*field*/) {}

    /// For lines whose records are not the table's own. Never asked for separator elements.
    virtual WorkArea line_load(const ListView& view, int line);
    virtual bool line_store(const ListView& view, int line, WorkArea& area);

    /// May write into the composed texts, for the screen and for printouts.
    virtual void list_heading_complete(const ListView& /*view*/, HeadingLines& /*lines*/) {}
    virtual void list_line_complete(const ListView& /*view*/, int /*line*/, LinePurpose /*purpose*/,
                                    std::string& /*text*/) {}

    /// F8. By default the plain printout of the list.
    virtual void list_print(const ListView& view);
};

}  // namespace kadro::records
