// The lists of master data, as far as both modules have them in common.
#pragma once

#include "records/entry/entry_hooks.h"
#include "records/entry/extra_fields.h"

namespace kadro::records {

/// A module derives from this, sets its menu bar in `screen_set_up` and handles its own keys in
/// `function_key` before it hands the rest down.
class MasterDataHooks : public EntryHooks {
public:
    explicit MasterDataHooks(Workspace& workspace);

    /// They stay unavailable until the module loads their definitions.
    ExtraFields& extra_fields() { return extra_fields_; }

    FieldMap field_map_select(ElementKind kind) override;
    /// The kind's title, then `key_bar_show`.
    void screen_set_up(EntryScreen& screen) override;
    /// Saves the extra fields, and after the holidays builds the calendar anew.
    void screen_left(EntryScreen& screen) override;
    bool is_view() const override { return extra_fields_.shown(); }

    /// To the common functions it adds: F6 only for an element that no lesson names, F9 time
    /// requests, F10 the weeks of lesson groups, F17 renaming, F20 extra fields.
    Key function_key(EntryScreen& screen, Key key) override;

    WorkArea line_load(const ListView& view, int line) override;
    bool line_store(const ListView& view, int line, WorkArea& area) override;
    void list_heading_complete(const ListView& view, HeadingLines& lines) override;

protected:
    Workspace& workspace() const { return workspace_; }
    /// The list's bar with renaming in its second row, and then `absent_functions_remove`.
    virtual void key_bar_show(EntryScreen& screen);
    /// Takes from the bar what the kind or the extra fields do not offer, and labels F10 of the
    /// lesson groups.
    void absent_functions_remove(EntryScreen& screen) const;
    /// F6 on an element that lesson lines name. True when they no longer do; by default the user is
    /// only told which to delete first.
    virtual bool lessons_release(EntryScreen& screen);

private:
    bool has_week_view() const;
    void extra_fields_toggle(EntryScreen& screen);
    void requests_open(EntryScreen& screen);
    void key_rename(EntryScreen& screen);

    Workspace& workspace_;
    ExtraFields extra_fields_;
    bool week_view_ = false;
};

}  // namespace kadro::records
