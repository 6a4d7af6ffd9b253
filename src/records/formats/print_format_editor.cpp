/*
 * Runs the list of print formats on the general entry screen and frames both format screens with
 * loading and saving. print_formats_edit loads the table, passes it to the list or to the period
 * times and saves it afterwards. In the list, EntryScreen calls FormatListHooks for the field map,
 * the keys, the checks and the preview, and passes itself along, so the hooks take table and
 * current head from it and keep no position of their own.
 */
#include "records/formats/print_format_editor.h"

#include "framework/console.h"
#include "records/entry/entity_goto.h"
#include "records/entry/entry_screen.h"
#include "records/entry/key_bars.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/formats/cell_editor.h"
#include "records/formats/format_checks.h"
#include "records/formats/format_details.h"
#include "records/formats/format_fields.h"
#include "records/formats/format_keys.h"
#include "records/formats/print_format.h"
#include "records/formats/print_format_file.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

/// The heads of formats have the letter that subjects have in the data file.
constexpr ElementKind format_kind{format_head::code.front()};

FormatType current_type(const EntryScreen& screen) {
    return format_type(screen.table().entity(screen.current_head()));
}

/// The page keys go on to the next or the previous format.
void cells_edit(EntryScreen& screen) {
    // The type is read anew in each round, because paging may reach a format without a cell; the
    // loop then ends as it does on Escape.
    while (has_cell(current_type(screen))) {
        const Key key =
            print_format_cell_edit(screen.workspace(), screen.table(), screen.current_head());
        if (key == Key::escape)
            return;
        // A key other than Escape and page down goes back one format. The list moves along, so on
        // return it stands on the format edited last.
        screen.line_go_to(entity_goto(screen.table(), format_kind,
                                      key == Key::page_down ? "+1" : "-1", screen.current_head()));
        screen.list_redraw();
    }
}

class FormatListHooks : public EntryHooks {
public:
    explicit FormatListHooks(const PrintFormatHooks& module) : module_(module) {}

    FieldMap field_map_select(ElementKind) override { return print_format_field_map(); }

    void screen_set_up(EntryScreen& screen) override {
        screen.workspace().screen_heading_show(format_msg::screen_title);
        FunctionKeyBar& bar = screen.console().key_bar();
        // The usual bar has to be shown first: the calls below take F3 out of it and replace
        // single keys.
        bar.function_key_bar_show({entry_msg::list_bar}, list_key_functions());
        bar.function_remove(Key::f3);
        format_key_offer(bar, cell_key);
        format_key_offer(bar, details_key);
        if (module_.timetables_print)
            format_key_offer(bar, timetables_key);
        else
            bar.function_key_label_set(Key::f8, format_msg::print_list_label);
    }

    void screen_left(EntryScreen& screen) override {
        screen.console().windows().text_window_close(cell_window);
    }

    void line_entered(EntryScreen& screen) override {
        print_format_preview(screen.workspace(), screen.table(), screen.current_head());
    }

    CheckResult field_check(EntryScreen& screen, const FieldDescriptor& field,
                            DataRecord& record) override {
        return print_format_field_check(screen.workspace(), screen.current_map(), field, record);
    }

    void field_changed(EntryScreen& screen, const FieldDescriptor&) override {
        // Which field changed does not matter here; the length is worked out from the whole
        // format.
        line_length_update(screen.workspace(), screen.table(), screen.current_head());
    }

    Key click_function_key(EntryScreen& screen) override {
        // A click in the cell window works like F7, including the check on the type.
        return screen.console().click().window == cell_window ? function_key(screen, Key::f7)
                                                              : Key::enter;
    }

    Key function_key(EntryScreen& screen, Key key) override {
        // Taken here before the keys are passed on, so that F3 does not reach the entry screen's
        // own function.
        if (key == Key::f3)
            return Key::enter;
        if (key != Key::f7 && key != Key::f9 && !(key == Key::f8 && module_.timetables_print))
            return screen.entry_function_key(key);

        // Holds for F7, F8 and F9 alike. The comparison goes by the order of the enumeration, so a
        // type added behind summary_line_per_period is shut out in the allocation module too.
        if (screen.workspace().in_allocation() &&
            current_type(screen) > FormatType::summary_line_per_period) {
            field_message_show(screen.console(), format_msg::only_in_kadro);
            return Key::enter;
        }
        if (key == Key::f7)
            cells_edit(screen);
        else if (key == Key::f8)
            module_.timetables_print(screen.table(), screen.current_head());
        else
            print_format_details(screen.workspace(), screen.table(), screen.current_head(),
                                 module_);
        // The screens just left may have put up their own heading and keys, so the list sets up
        // its own again.
        screen.screen_set_up();
        return Key::enter;
    }

private:
    // Held by reference: the module's hooks must outlive the run of the list.
    const PrintFormatHooks& module_;
};

}  // namespace

void print_format_list_run(Workspace& workspace, RecordTable& formats,
                           const PrintFormatHooks& hooks) {
    FormatListHooks list_hooks(hooks);
    EntryScreen(workspace, formats, list_hooks).entry_screen_run(format_kind);
}

bool print_formats_edit(Workspace& workspace, PrintFormatScreen screen,
                        const PrintFormatHooks& hooks) {
    std::optional<RecordTable> formats = print_formats_load(workspace);
    // Loading has already told the user. No changes exist that could be lost, hence true.
    if (!formats)
        return true;
    if (screen == PrintFormatScreen::formats)
        print_format_list_run(workspace, *formats, hooks);
    else
        period_times_edit(workspace, *formats);
    return print_formats_save(workspace, *formats);
}

}  // namespace kadro::records
