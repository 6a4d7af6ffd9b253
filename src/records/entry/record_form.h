// A form: labelled fields at fixed places of the current text window, over a few records.
#pragma once

#include <functional>

#include "framework/input/key.h"
#include "framework/text/placeholders.h"
#include "records/checks/finding.h"
#include "records/entry/field_entry.h"
#include "records/entry/work_area.h"

namespace kadro::records {

class RecordForm;
class Workspace;

/// What a screen adds to its form. Each may be empty. A hook finds all changes stored, and what it
/// writes into the table shows in the form afterwards.
struct FormHooks {
    /// Once, when the form has been drawn.
    std::function<void(RecordForm&)> shown = {};
    /// Function keys, and clicks outside the form's window. An Escape or a function key that comes
    /// back ends the form; `Key::enter` goes on. Without the hook every function key ends the form,
    /// and such a click counts as Escape.
    std::function<Key(RecordForm&, Key)> key_handle = {};
    /// In place of `field_check`.
    std::function<CheckResult(const FieldDescriptor&, DataRecord&)> check = {};
    /// A new value has been stored.
    std::function<void(RecordForm&, const FieldDescriptor&)> changed = {};
    /// For the placeholders of the labels.
    std::function<MessageArguments()> label_arguments = {};
};

struct FormOptions {
    /// Above 0: the screen is cleared and headed with it.
    int title = 0;
    /// Above 0: the key bar, with the two help keys only. Other bars are the caller's.
    int bar_text = 0;
    /// Page Up and Page Down end the form.
    bool pages = false;
    FormHooks hooks = {};
};

/// Every accepted value is stored at once, so Escape keeps what was typed before it.
class RecordForm {
public:
    /// Over the header records of the data file.
    RecordForm(Workspace& workspace, FieldMap map, FormOptions options = {});
    /// Over the entity with this head.
    RecordForm(Workspace& workspace, FieldMap map, RecordTable& table, int head,
               FormOptions options = {});
    /// Over records that lie in no table; the caller takes them from `work_area` afterwards.
    RecordForm(Workspace& workspace, FieldMap map, WorkArea records, FormOptions options = {});

    /// Answers the key that ended the form. It may be run again.
    Key record_form_run();
    void form_show();

    const FieldMap& map() const { return map_; }
    WorkArea& work_area() { return area_; }
    const LayoutEntry& current_entry() const { return map_.entry(current_); }

private:
    void records_load();
    std::string label_of(const LayoutEntry& entry, int line = 1) const;
    FieldSite site_of(const LayoutEntry& entry) const;
    void record_form_item_show(const LayoutEntry& entry);
    Key record_form_item_input();
    Key key_handle(Key key);
    Key hook_call(Key key);
    void record_form_mouse_pick();
    void cursor_step(int from, int direction);

    Workspace& workspace_;
    FieldMap map_;
    FormOptions options_;
    RecordTable* table_ = nullptr;
    int head_ = no_record;  ///< none for the header records
    WorkArea area_;
    int current_ = 0;
};

}  // namespace kadro::records
