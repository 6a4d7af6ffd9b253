/*
 * Runs the list of summary formats and the details form for one of them, and starts printing from
 * there. EntryScreen drives the list and calls back through the hooks, which keep a pattern window
 * in step with the current line. Printing is reached through the details form: F8 and F9 in the
 * list both open it, and only leaving it with F8 prints. The pattern editor, the details form and
 * the list share one console, so each sets up its own heading and key bar.
 */
#include "allocation/summaries/format_list.h"

#include "allocation/commands.h"
#include "allocation/entry/list_keys.h"
#include "allocation/summaries/pattern_editor.h"
#include "allocation/summaries/summary_fields.h"
#include "allocation/summaries/summary_print.h"
#include "data_format/summary_formats.h"
#include "framework/console.h"
#include "records/entry/key_bars.h"
#include "records/entry/record_form.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::EntryScreen;

namespace msg {
constexpr int list_title = 5168;
constexpr int subjects_regrouped = 13326;
constexpr int classes_regrouped = 13327;
constexpr int format_named = 13329;
constexpr int details_title = 13495;
constexpr int list_bar = 13501;
constexpr int details_bar = 13502;
}  // namespace msg

constexpr KeyFunction pattern_function{Key::f7, 13510, 14510};
constexpr KeyFunction print_function{Key::f8, 13511, 14511};
constexpr KeyFunction details_function{Key::f9, 13512, 14512};

constexpr int notice_layout = 1023;
constexpr int notice_slot = 3;

}  // namespace

// The workspace, the formats and the regrouping are kept by reference and must outlive this
// object. The screen receives the object itself as its hooks.
SummaryFormatList::SummaryFormatList(records::Workspace& workspace, records::RecordTable& formats,
                                     const Regrouping& regrouping)
    : workspace_(workspace), formats_(formats), regrouping_(regrouping),
      screen_(workspace, formats, *this) {}

void SummaryFormatList::run() {
    screen_.entry_screen_run(summary_format_kind);
}

// The kind can be ignored because run() opens the screen for a single one.
records::FieldMap SummaryFormatList::field_map_select(ElementKind) {
    return summary_format_field_map();
}

void SummaryFormatList::screen_set_up(EntryScreen& screen) {
    workspace_.screen_heading_show(msg::list_title);
    FunctionKeyBar& bar = screen.console().key_bar();
    // This call lays out the whole bar, so the removal of F3 and the three additions have to
    // follow it.
    bar.function_key_bar_show({msg::list_bar}, records::list_key_functions());
    bar.function_remove(Key::f3);
    for (const KeyFunction& function : {pattern_function, print_function, details_function})
        bar.function_set(function);
    menu_bar_follow_keys(screen.console(), summaries_menu_bar);
    summary_regroup_notice();
}

void SummaryFormatList::screen_left(EntryScreen& screen) {
    screen.console().windows().text_windows_close_all();
}

// A separator has no format behind it, so the pattern of the line left before is taken away
// instead of staying beside it.
void SummaryFormatList::line_entered(EntryScreen& screen) {
    if (screen.on_separator())
        screen.console().windows().text_window_close(pattern_slot);
    else
        summary_pattern_show(workspace_, formats_, screen.current_head());
}

// Runs whichever field was changed, as the descriptor is not looked at.
void SummaryFormatList::field_changed(EntryScreen& screen, const records::FieldDescriptor&) {
    summary_kinds_settle(formats_, screen.current_head());
}

// A click into the pattern window counts as F7 and opens the editor; a click elsewhere is passed
// on as Enter.
Key SummaryFormatList::click_function_key(EntryScreen& screen) {
    return screen.console().click().window == pattern_slot ? function_key(screen, Key::f7)
                                                           : Key::enter;
}

Key SummaryFormatList::function_key(EntryScreen& screen, Key key) {
    // These keys belong to the entry screen, whose answer is returned unchanged and without a new
    // set-up. They also work on a separator, since that test comes later.
    if (key == Key::f4 || key == Key::f5 || key == Key::f6 || key == Key::f10)
        return screen.entry_function_key(key);
    if (screen.on_separator())
        return Key::enter;
    const int head = screen.current_head();
    if (key == Key::f7)
        summary_pattern_edit(workspace_, formats_, head);
    else if ((key == Key::f8 || key == Key::f9) && details_edit(head))
        lesson_summary_print(workspace_, summary_format_load(formats_, head), regrouping_);
    // The details form puts its own heading and key bar on the console, so the list's must be put
    // back before Enter returns to it.
    screen.screen_set_up();
    return Key::enter;
}

// The result is true only if the form ended with F8. The handlers capture by reference, which
// holds because the form runs and ends within this method.
bool SummaryFormatList::details_edit(int head) {
    Console& console = workspace_.console();
    const auto key_handle = [&](records::RecordForm&, Key key) {
        if (key == Key::f7 || (key == Key::click && console.click().window == pattern_slot))
            summary_pattern_edit(workspace_, formats_, head);
        summary_pattern_show(workspace_, formats_, head);
        // F8 is handed back as it is, so that it can become the form's result; every other key
        // turns into Enter.
        return key == print_function.key ? key : Key::enter;
    };
    const auto changed = [&](records::RecordForm&, const records::FieldDescriptor&) {
        summary_pattern_show(workspace_, formats_, head);
    };
    details_set_up(head);
    // The field map is chosen once, from is_matrix as it stands when the form opens.
    records::RecordForm form(
        workspace_, summary_format_detail_map(summary_format_load(formats_, head).is_matrix),
        formats_, head, {.hooks = {.key_handle = key_handle, .changed = changed}});
    return form.record_form_run() == print_function.key;
}

void SummaryFormatList::details_set_up(int head) {
    Console& console = workspace_.console();
    workspace_.screen_heading_show(msg::details_title);
    console.key_bar().function_key_bar_show({msg::details_bar}, records::help_key_functions());
    console.key_bar().function_set(pattern_function);
    console.key_bar().function_set(print_function);
    menu_bar_follow_keys(console, summaries_menu_bar);
    console.window_message_show(msg::format_named, 2, 3, Colour::highlight,
                                {.text = std::string(formats_[head].text(summary_head::number))});
    summary_pattern_show(workspace_, formats_, head);
}

void SummaryFormatList::summary_regroup_notice() {
    constexpr int width = 38;
    std::vector<int> messages;
    if (regrouping_.subjects)
        messages.push_back(msg::subjects_regrouped);
    if (regrouping_.class_positions > 0)
        messages.push_back(msg::classes_regrouped);
    if (messages.empty())
        return;

    Console& console = workspace_.console();
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        notice_layout, {.slot = notice_slot, .row = -9, .column = -2, .height = 2, .width = width});
    // Rows are given out as messages come: with both regroupings they take rows 2 and 3, and a
    // single one takes row 2.
    for (int row = 2; const int message : messages)
        console.window_message_show(message, row++, 3, Colour::highlight);
}

}  // namespace kadro::allocation
