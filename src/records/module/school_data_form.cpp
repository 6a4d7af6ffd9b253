/*
 * Shows the school data form under its heading, key bar and record counts, and runs the same form
 * again while the school year is not valid. The day sets and header records are renewed once that
 * loop has ended.
 */
#include "records/module/school_data_form.h"

#include "framework/console.h"
#include "records/dictionary/header_fields.h"
#include "records/entry/key_bars.h"
#include "records/entry/messages.h"
#include "records/lists/type_counts.h"
#include "records/module/commands.h"
#include "records/module/data_set.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

namespace msg {
constexpr int school_year_wrong = 111;
constexpr int title = 10611;
}  // namespace msg

}  // namespace

void school_data_edit(Workspace& workspace, std::span<const LayoutEntry> layout, FormHooks hooks) {
    Console& console = workspace.console();
    workspace.screen_heading_show(msg::title);
    console.key_bar().function_key_bar_show({entry_msg::form_bar}, help_key_functions());
    record_type_counts_show(workspace);
    console.windows().select(whole_screen);

    RecordForm form(workspace, header_field_map(layout), {.hooks = std::move(hooks)});
    form.record_form_run();
    // View-only mode ends the loop after the first run, even with a wrong school year, because the
    // dates cannot be corrected there.
    while (!school_year_valid(workspace.data()) && !workspace.view_only()) {
        console.message_show(msg::school_year_wrong, BoxKind::notice);
        // No command gets past such dates either.
        console.commands().pending = command::resume;
        // A waiting command is dropped, so the form stays open for the correction.
        console.commands().waiting = false;
        form.record_form_run();
    }
    workspace.day_sets_setup();
    workspace.header_records_normalise(Normalise::afresh);
}

}  // namespace kadro::records
