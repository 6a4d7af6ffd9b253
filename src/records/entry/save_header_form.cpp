/*
 * Sets up the key bar, opens a window and runs a record form over the two header and two footer
 * fields in it. The texts and fields come from one layout table, which `header_field_map` turns
 * into the form's field map. The caller learns only whether the form ended with the confirm key.
 */
#include "records/entry/save_header_form.h"

#include "framework/console.h"
#include "records/dictionary/header_fields.h"
#include "records/entry/key_bars.h"
#include "records/entry/messages.h"
#include "records/entry/record_form.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

namespace msg {
constexpr int header = 314;
constexpr int footer = 315;
constexpr int keys = 316;
constexpr int question = 317;
constexpr int save_label = 1852;
}  // namespace msg

constexpr KeyFunction save_function{Key::confirm, 1851};

constexpr LayoutEntry layout[] = {
    form_text(msg::question, 2, 3),         form_text(msg::header, 4, 3),
    form_field("aub1", 5, 7).unlabelled(),  form_field("aub2", 6, 7).unlabelled(),
    form_text(msg::footer, 8, 3),           form_field("afu1", 9, 7).unlabelled(),
    form_field("afu2", 10, 7).unlabelled(), form_text(msg::keys, 12, 3),
};

}  // namespace

bool save_header_edit(Workspace& workspace) {
    Console& console = workspace.console();
    console.key_bar().function_key_bar_show({entry_msg::form_bar}, help_key_functions());
    console.key_bar().function_set(save_function);
    console.key_bar().function_key_label_set(Key::confirm, msg::save_label);
    // Must stay a named local: it keeps the window open until the form in the return statement has
    // run.
    const OpenWindow window(console.windows(), {.slot = 1, .row = 5, .height = 11, .width = 38});

    FormOptions options;
    // Passes the confirm key on unchanged, so that the comparison below can recognise it, and
    // turns any other key it is handed into Enter.
    options.hooks.key_handle = [](RecordForm&, Key key) {
        return key == Key::confirm ? key : Key::enter;
    };
    // As every form, this one keeps what was typed before Escape; only the save is given up.
    return RecordForm(workspace, header_field_map(layout), options).record_form_run() ==
           Key::confirm;
}

}  // namespace kadro::records
