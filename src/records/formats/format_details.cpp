/*
 * Runs the form with the further settings of one print format. print_format_details fetches the
 * field map for the format's type, and DetailScreen draws the surroundings and hands control to a
 * RecordForm, which calls back for keys, checks and changes. Function keys lead from there to the
 * cell editor, the printing of timetables and the heading editor, and the screen is set up again
 * after each of them.
 */
#include "records/formats/format_details.h"

#include "framework/console.h"
#include "records/entry/key_bars.h"
#include "records/entry/record_form.h"
#include "records/formats/cell_editor.h"
#include "records/formats/format_checks.h"
#include "records/formats/format_fields.h"
#include "records/formats/format_keys.h"
#include "records/formats/line_width.h"
#include "records/formats/print_format.h"
#include "records/formats/print_format_editor.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int heading_row = 2;
constexpr int summary_row = 3;
constexpr int number_column = 2;
constexpr int name_column = 9;
constexpr int type_column = 24;
constexpr int length_column = 39;
constexpr int length_width = 4;

// Holds references and the position of the format, not copies: table and hooks must outlive the
// form, and the format's first record must keep its position while the form runs.
class DetailScreen {
public:
    DetailScreen(Workspace& workspace, RecordTable& formats, int format,
                 const PrintFormatHooks& hooks)
        : workspace_(workspace), formats_(formats), format_(format), hooks_(hooks) {}

    void run(const FieldMap& map) {
        const FormHooks form_hooks{
            .key_handle = [&](RecordForm&, Key key) { return key_handle(key); },
            .check =
                [&](const FieldDescriptor& field, DataRecord& record) {
                    return print_format_field_check(workspace_, map, field, record);
                },
            .changed =
                [&](RecordForm&, const FieldDescriptor&) {
                    // Many settings have a say in the width, so after any change both the stored
                    // length and the one on the screen are brought up to date.
                    line_length_update(workspace_, formats_, format_);
                    summary_show();
                },
        };
        set_up();
        RecordForm(workspace_, map, formats_, format_, {.hooks = form_hooks}).record_form_run();
    }

private:
    FormatType type() const { return format_type(formats_.entity(format_)); }
    FormatWidth width() const {
        return print_format_width_check(workspace_, formats_.entity(format_));
    }
    // Compares types by their value, so a new type numbered below week_summary would get the
    // heading key too. Without a hook there is no heading to edit for any type.
    bool has_heading() const { return hooks_.heading_edit && type() <= FormatType::week_summary; }

    void set_up() {
        workspace_.screen_heading_show(format_msg::screen_title);
        FunctionKeyBar& bar = workspace_.console().key_bar();
        bar.function_key_bar_show({format_msg::plain_key_bar}, help_key_functions());
        // The three conditions here are those of key_handle and must change together with them;
        // otherwise the bar offers a key that does nothing, or hides one that works.
        if (has_cell(type()))
            format_key_offer(bar, cell_key);
        if (hooks_.timetables_print)
            format_key_offer(bar, {timetables_key.function, format_msg::print_timetables_label});
        if (has_heading())
            format_key_offer(bar, heading_key);
        summary_show();
    }

    void summary_show() {
        Console& console = workspace_.console();
        const DataRecord& head = formats_[format_];
        console.window_text_show(console.message_line(format_msg::detail_heading), heading_row,
                                 number_column, Colour::highlight, TextFlow::prose);
        console.window_text_show(head.text(format_head::number), summary_row, number_column);
        console.window_text_show(
            formats_.entity_record(format_, format_name::code).text(format_name::name), summary_row,
            name_column, Colour::normal, TextFlow::prose);
        console.window_text_show(head.text(format_head::type), summary_row, type_column);
        // Worked out anew from the records and with the margin, so it can be larger than the
        // stored line length, which leaves the margin out.
        console.field_show(std::to_string(width().with_margin), summary_row, length_column,
                           length_width);
    }

    // Gives back only confirm or enter. Confirm passes through; every other key, also a function
    // key whose feature this format lacks, comes back as enter.
    Key key_handle(Key key) {
        // The key that ended the cell editor is dropped, so Escape there leads back to this form
        // and does not leave it as well.
        if (key == Key::f7 && has_cell(type()))
            print_format_cell_edit(workspace_, formats_, format_);
        else if (key == Key::f8 && hooks_.timetables_print)
            hooks_.timetables_print(formats_, format_);
        else if (key == Key::f9 && has_heading())
            hooks_.heading_edit(formats_, format_, width().line_length);
        else
            return key == Key::confirm ? key : Key::enter;
        // The editors and the print use the screen and the key bar for themselves, and may have
        // changed the format, so heading, keys and summary are all shown afresh.
        set_up();
        return Key::enter;
    }

    Workspace& workspace_;
    RecordTable& formats_;
    int format_;
    const PrintFormatHooks& hooks_;
};

}  // namespace

void print_format_details(Workspace& workspace, RecordTable& formats, int format,
                          const PrintFormatHooks& hooks) {
    // The map lives until the end of this statement, which covers the whole run of the form; the
    // check inside it refers to the map and does not copy it.
    if (const auto map = print_format_detail_map(format_type(formats.entity(format))))
        DetailScreen(workspace, formats, format, hooks).run(*map);
}

}  // namespace kadro::records
