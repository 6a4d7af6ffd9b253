/*
 * Shows labelled fields and lets the user move among them and edit them until a key ends the form.
 * Each pass loads the records, draws all visible entries, takes input for the current one and
 * passes the key on to be judged; `Key::enter` means another pass. With a table, the work area is
 * a copy that is loaded afresh for each drawing and stored after each change. Without one, the
 * work area itself holds the records.
 */
#include "records/entry/record_form.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/field_check.h"
#include "records/entry/field_text.h"
#include "records/entry/key_bars.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

/// Labels that follow their values line up no further left than this.
constexpr int first_trailing_label_column = 5;

Colour colour_if(const LayoutEntry& entry, LayoutFlag flag) {
    return entry.has(flag) ? Colour::highlight : Colour::normal;
}

}  // namespace

// `no_record` as the head tells `records_load` to take the header records instead of an entity.
RecordForm::RecordForm(Workspace& workspace, FieldMap map, FormOptions options)
    : RecordForm(workspace, std::move(map), workspace.data(), no_record, std::move(options)) {}

RecordForm::RecordForm(Workspace& workspace, FieldMap map, RecordTable& table, int head,
                       FormOptions options)
    : workspace_(workspace), map_(std::move(map)), options_(std::move(options)), table_(&table),
      head_(head) {}

// `table_` stays null, so nothing is reloaded over these records and changes remain in `area_`.
RecordForm::RecordForm(Workspace& workspace, FieldMap map, WorkArea records, FormOptions options)
    : workspace_(workspace), map_(std::move(map)), options_(std::move(options)),
      area_(std::move(records)) {}

Key RecordForm::record_form_run() {
    Console& console = workspace_.console();
    // Its fields set their own help meanwhile; then the screen that opened it has its own back.
    const auto help = console.help_lend(0);
    if (options_.title > 0)
        workspace_.screen_heading_show(options_.title);
    if (options_.bar_text > 0)
        console.key_bar().function_key_bar_show({options_.bar_text}, help_key_functions());
    // Hooks may select another window, so each pass and the end of the run return to this one.
    const int window = console.windows().current();
    // Starting from -1, the first step tries entry 0, so the cursor lands on the first entry that
    // takes it.
    cursor_step(-1, +1);
    form_show();
    if (options_.hooks.shown)
        options_.hooks.shown(*this);

    Key key = Key::enter;
    while (key == Key::enter) {
        console.windows().select(window);
        // Drawn again on each pass, so that values a hook wrote into the table appear.
        form_show();
        key = key_handle(record_form_item_input());
    }
    console.windows().select(window);
    console.help_line_show("");
    return key;
}

void RecordForm::records_load() {
    if (table_ != nullptr)
        area_ = head_ == no_record ? header_work_area(*table_) : arbein(*table_, map_, head_);
}

void RecordForm::form_show() {
    records_load();
    for (const LayoutEntry& entry : map_.layout)
        if (!entry.has(LayoutFlag::hidden))
            record_form_item_show(entry);
}

std::string RecordForm::label_of(const LayoutEntry& entry, int line) const {
    if (entry.has(LayoutFlag::unlabelled))
        return {};
    const auto& arguments = options_.hooks.label_arguments;
    // An entry's own text goes before the label of its field. Trailing blanks are cut because
    // `site_of` measures the result to place the value.
    const int text = entry.text != 0 ? entry.text : map_.field_of(entry).label;
    return std::string(trimmed_right(workspace_.console().message_line(
        text, arguments ? arguments() : MessageArguments{}, line)));
}

FieldSite RecordForm::site_of(const LayoutEntry& entry) const {
    // A leading label pushes the value to the right by its length and one blank: column 2 with a
    // label of 8 gives column 11. An empty label leaves no gap.
    const int label_width = entry.has(LayoutFlag::value_first) ? 0 : length_of(label_of(entry));
    return {map_.field_of(entry), entry, entry.row,
            entry.column + (label_width > 0 ? label_width + 1 : 0),
            colour_if(entry, LayoutFlag::highlighted)};
}

void RecordForm::record_form_item_show(const LayoutEntry& entry) {
    int label_column = entry.column;
    if (!entry.is_text()) {
        const FieldSite site = site_of(entry);
        entry_field_show(workspace_, site, area_.field_locate(site.field).value_or(""));
        // One blank separates value and label. At column 2, a value of width 1 gives 4, which is
        // raised to 5; a width of 4 gives 7.
        if (entry.has(LayoutFlag::value_first))
            label_column = std::max(entry.column + field_text_width(site.field, entry) + 1,
                                    first_trailing_label_column);
    }
    for (int line = 1; line <= entry.text_lines; ++line)
        workspace_.console().window_text_show(
            label_of(entry, line), entry.row + line - 1, label_column,
            colour_if(entry, LayoutFlag::label_highlighted), TextFlow::prose);
}

Key RecordForm::record_form_item_input() {
    Console& console = workspace_.console();
    const LayoutEntry& entry = current_entry();
    DataRecord* record =
        entry.takes_cursor() ? area_.record_find(map_.field_of(entry).record) : nullptr;
    // The entry takes no cursor or the work area lacks its record. Waiting for a bare key still
    // lets the user move on or leave.
    if (record == nullptr)
        return console.key_wait().key;

    const FieldSite site = site_of(entry);
    const FormHooks& hooks = options_.hooks;
    console.field_help_line_show(site.field.label, site.field.help,
                                 hooks.label_arguments ? hooks.label_arguments()
                                                       : MessageArguments{});
    const auto check = [&](DataRecord& candidate) {
        return hooks.check ? hooks.check(site.field, candidate)
                           : field_check(workspace_, map_, site.field, candidate);
    };
    const FieldOutcome outcome = field_enter(workspace_, site, *record, {.check = check});
    if (outcome.changed) {
        // Stored before the `changed` hook runs, so the hook finds the new value in the table, and
        // what it writes there is not overwritten by this store.
        if (table_ != nullptr)
            area_.work_area_store(*table_);
        if (hooks.changed)
            hooks.changed(*this, site.field);
    }
    return outcome.key;
}

/// Answers `Key::enter` while the form goes on.
Key RecordForm::key_handle(Key key) {
    Console& console = workspace_.console();
    // Clicks in the form's own window move the cursor and do not reach the hook.
    if (key == Key::click && console.click().window == console.windows().current()) {
        record_form_mouse_pick();
        return Key::enter;
    }
    // The hook's answer replaces the key, and the tests below judge that answer: an Escape or a
    // function key ends the form.
    if (key == Key::click || is_function_key(key))
        key = hook_call(key);

    const bool page_key = key == Key::page_up || key == Key::page_down;
    if (key == Key::escape || is_function_key(key) || (options_.pages && page_key))
        return key;
    // Page Up and Page Down arrive here when `pages` is off and go to the first and last entry.
    // The comparisons rest on the order of the `Key` values, so a value added there can change how
    // the cursor moves.
    if (key <= Key::page_up)
        cursor_step(-1, +1);
    else if (key >= Key::page_down)
        cursor_step(map_.entry_count(), -1);
    else if (key == Key::left || key == Key::up || key == Key::control_left)
        cursor_step(current_, -1);
    else if (key > Key::enter)
        cursor_step(current_, +1);
    return Key::enter;
}

Key RecordForm::hook_call(Key key) {
    if (options_.hooks.key_handle)
        return options_.hooks.key_handle(*this, key);
    // Without a hook, a click outside the window becomes Escape and a function key comes back as
    // it is, so both end the form.
    return key == Key::click ? Key::escape : key;
}

void RecordForm::record_form_mouse_pick() {
    const MouseRequest& click = workspace_.console().click();
    for (int index = 0; index < map_.entry_count(); ++index) {
        const LayoutEntry& entry = map_.entry(index);
        // The search goes on after a match, so the last one counts. With fields at columns 2 and
        // 30 of a row, a click at 35 matches both and picks the second, while one at 10 picks the
        // first. Entries of a row must therefore stand from left to right in the layout. Without a
        // match the cursor stays.
        if (entry.takes_cursor() && entry.row == click.row && entry.column <= click.column)
            current_ = index;
    }
}

/// To the next entry that takes the cursor, round the ends.
void RecordForm::cursor_step(int from, int direction) {
    const int count = map_.entry_count();
    for (int step = 1; step <= count; ++step) {
        // Adding `count` keeps the sum from going below 0 when stepping back. With 4 entries, a
        // step back from 0 gives 3, and a step on from 3 gives 0. If no entry takes the cursor,
        // the loop ends after one round and `current_` is unchanged.
        const int index = (from + direction * step + count) % count;
        if (map_.entry(index).takes_cursor()) {
            current_ = index;
            return;
        }
    }
}

}  // namespace kadro::records
