/*
 * Lets the user edit one element's requests in tables that show the week and, below them, forms
 * that take the entries. Construction loads the requests, decides which forms the element's kind
 * gets and opens the panes; `run` then draws, hands input to the current form and repeats until a
 * key leaves, and stores the result. `requests_` is the state behind the tables, while the free
 * block lives in the values of its own form. The workspace's request memory outlives the windows
 * and carries the last form, the lines and the block on to the next element, where F5 copies them.
 */
#include "records/requests/request_windows.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/key_bars.h"
#include "records/entry/message_line.h"
#include "records/requests/element_requests.h"
#include "records/requests/messages.h"
#include "records/requests/request_effects.h"
#include "records/requests/request_tables.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

namespace msg = request_msg;

struct Pane {
    int layout;
    int slot;
    int row;
    int column;
};

constexpr Pane period_pane{.layout = 1025, .slot = 1, .row = 6, .column = 2};
constexpr Pane day_part_pane{.layout = 1027, .slot = 5, .row = 4, .column = 56};

/// In the order of `RequestForm`.
constexpr std::array<Pane, 3> form_panes{{
    {.layout = 1026, .slot = 2, .row = 17, .column = 2},
    {.layout = 1036, .slot = 3, .row = 17, .column = 28},
    {.layout = 1028, .slot = 6, .row = 17, .column = 56},
}};

constexpr int form_height = 2;
constexpr int pane_width = 23;
constexpr int block_width = 25;

const Pane& pane_of(RequestForm form) {
    return form_panes[static_cast<std::size_t>(form)];
}

void pane_open(Console& console, const Pane& pane, int height, int width, std::string title) {
    console.windows().window_layout_open(pane.layout, {.slot = pane.slot,
                                                       .row = pane.row,
                                                       .column = pane.column,
                                                       .height = height,
                                                       .width = width,
                                                       .title = std::move(title)});
}

// The pane takes its size from the table as it stands at opening: a row for each line, and the
// first line's length plus one, but at least `pane_width`. A first line of 30 characters gives a
// width of 31, one of 15 gives 23.
void table_pane_open(Console& console, const Pane& pane, const std::vector<std::string>& table,
                     int title) {
    pane_open(console, pane, static_cast<int>(table.size()),
              std::max(length_of(table.front()) + 1, pane_width), console.message_line(title));
}

void table_draw(Console& console, const Pane& pane, const std::vector<std::string>& table,
                int heading_lines) {
    const WindowScope scope(console.windows(), pane.slot);
    for (int line = 0; line < std::ssize(table); ++line)
        console.window_text_show(table[line], line + 2, 2,
                                 line < heading_lines ? Colour::highlight : Colour::normal,
                                 TextFlow::cells);
}

// Reads the lines as lesson requests whatever the window edits, because `store` keeps them in that
// form. Copying therefore works between a window for breaks and one for lessons.
TimeRequests requests_of(const Workspace& workspace, std::span<const DataRecord> lines) {
    TimeRequests requests(workspace.settings().days, workspace.settings().periods_per_day);
    requests.lines_read(lines, RequestLines::lessons);
    return requests;
}

}  // namespace

void request_key_bar_show(Console& console, bool steps) {
    FunctionKeyBar& bar = console.key_bar();
    bar.function_key_bar_show({msg::key_bar}, help_key_functions());
    bar.function_set({Key::f5, msg::copy_function, msg::copy_help});
    bar.function_set({Key::f6, msg::clear_function, msg::clear_help});
    if (steps) {
        bar.function_set({Key::f7, msg::next_function, msg::next_help});
        bar.function_set({Key::f8, msg::previous_function, msg::previous_help});
    } else {
        bar.function_remove(Key::f7);
        bar.function_remove(Key::f8);
    }
}

RequestWindows::RequestWindows(Workspace& workspace, int element, RequestLines which, bool steps)
    : workspace_(workspace), scope_(workspace.console().windows()), element_(element),
      kind_(ElementKind{workspace.data()[element].letter()}), which_(which),
      requests_(time_requests_load(workspace, element, which)) {
    // A remembered form that this element does not offer is never met in the loop below, so
    // `current_` stays 0, the periods form, which every kind has.
    const RequestForm first = workspace.request_memory().last_form.value_or(
        kind_ == ElementKind::teacher ? RequestForm::day_parts : RequestForm::periods);
    for (const auto form : {RequestForm::periods, RequestForm::block, RequestForm::day_parts}) {
        if (!offers(form))
            continue;
        // Taken before the form is added, so the size is the index that the form is about to get.
        if (form == first)
            current_ = forms_.size();
        forms_.emplace_back(workspace, kind_, form);
    }
    if (RequestFormLine* block = form_find(RequestForm::block))
        block->values() = free_block_load(workspace, element);

    request_key_bar_show(workspace.console(), steps);
    if (kind_ == ElementKind::teacher) {
        FunctionKeyBar& bar = workspace.console().key_bar();
        bar.function_set({Key::f9, msg::breaks_function, msg::breaks_help});
        bar.function_key_label_set(Key::f9, msg::breaks_label);
    }
    windows_open();
}

// The slots of all panes are closed, whichever of them this element used. This body runs before
// the members are destroyed, so the panes go while `scope_` still exists.
RequestWindows::~RequestWindows() {
    TextWindows& windows = workspace_.console().windows();
    for (const Pane& pane : {period_pane, day_part_pane})
        windows.text_window_close(pane.slot);
    for (const Pane& pane : form_panes)
        windows.text_window_close(pane.slot);
}

Key RequestWindows::run() {
    const Key key = edit();
    // Storing does not depend on the key, so leaving with Escape keeps the edits too.
    store(key);
    return key;
}

void RequestWindows::windows_open() {
    Console& console = workspace_.console();
    table_pane_open(console, period_pane, period_table(workspace_, requests_),
                    which_ == RequestLines::breaks ? msg::breaks_title : msg::periods_title);
    if (offers(RequestForm::day_parts))
        table_pane_open(console, day_part_pane, day_part_table(workspace_, requests_, false),
                        msg::day_parts_title);

    const RecordTable& data = workspace_.data();
    const std::string key{trimmed(data[element_].text(data.key_field(kind_)))};
    for (const RequestFormLine& line : forms_) {
        const bool block = line.form() == RequestForm::block;
        pane_open(console, pane_of(line.form()), form_height, block ? block_width : pane_width,
                  block ? console.message_line(msg::block_title) : key);
    }
}

void RequestWindows::draw() {
    Console& console = workspace_.console();
    table_draw(console, period_pane, period_table(workspace_, requests_),
               period_table_heading_lines);
    if (offers(RequestForm::day_parts))
        table_draw(console, day_part_pane,
                   day_part_table(workspace_, requests_, has_open_requests(kind_)), 1);
    for (RequestFormLine& line : forms_) {
        console.windows().select(pane_of(line.form()).slot);
        line.draw();
    }
    // The loop above leaves the last form's pane selected, so the current one must be selected
    // again before it takes input.
    console.windows().select(pane_of(current().form()).slot);
}

Key RequestWindows::edit() {
    for (;;) {
        draw();
        switch (const Key key = current().run(requests_)) {
        case Key::enter:
            // This only warns: the requests stay as entered and editing goes on.
            if (kind_ == ElementKind::lesson &&
                too_many_fixed_periods(workspace_, element_, requests_))
                field_message_show(workspace_.console(), msg::too_many_fixed_periods);
            break;
        case Key::right: form_step(1); break;
        case Key::left: form_step(-1); break;
        case Key::f5:
            if (!workspace_.change_refused())
                requests_replace(workspace_.request_memory());
            break;
        case Key::f6:
            // An empty memory has no lines and a default block, so replacing by it clears the
            // tables and the forms together.
            if (deletion_confirmed(workspace_, deletion_lines()))
                requests_replace({});
            break;
        case Key::click:
            // A click outside the forms, even on one of the tables, ends the editing as Escape
            // would.
            if (!form_at_mouse_select())
                return Key::escape;
            break;
        default: return key;
        }
    }
}

bool RequestWindows::offers(RequestForm form) const {
    if (form == RequestForm::periods)
        return true;
    // These show the periods form alone, so there is neither a day-part table nor a free block to
    // load or store. Other kinds get the day parts, and the block only if they can have requests
    // without a fixed day.
    if (which_ == RequestLines::breaks || kind_ == ElementKind::lesson ||
        kind_ == ElementKind::zone)
        return false;
    return form == RequestForm::day_parts || has_open_requests(kind_);
}

// The pointer leads into `forms_`, which does not grow after the constructor's loop, so it holds
// for as long as the windows live. It is null where the element has no such form.
RequestFormLine* RequestWindows::form_find(RequestForm form) {
    const auto found = std::find_if(forms_.begin(), forms_.end(), [&](const RequestFormLine& line) {
        return line.form() == form;
    });
    return found == forms_.end() ? nullptr : &*found;
}

void RequestWindows::form_step(int direction) {
    // Adding the size first keeps the unsigned sum from falling below zero. With three forms, a
    // step left from the first gives (0 + 3 - 1) % 3 = 2, the last; with a single form both
    // directions stay on it.
    current_ = (current_ + forms_.size() + direction) % forms_.size();
    current().cursor_to_start();
}

bool RequestWindows::form_at_mouse_select() {
    const MouseRequest& click = workspace_.console().click();
    for (std::size_t index = 0; index < forms_.size(); ++index) {
        if (pane_of(forms_[index].form()).slot == click.window) {
            current_ = index;
            current().cursor_to_column(click.column);
            return true;
        }
    }
    return false;
}

/// The form shows one request at a time, but F6 takes them all.
std::vector<std::string> RequestWindows::deletion_lines() const {
    // With no request or just one there is nothing to warn of beyond the usual question, so no
    // line is added.
    const int count = time_requests_count(requests_, kind_);
    if (count <= 1)
        return {};
    return {workspace_.console().message_line(kind_ == ElementKind::zone ? msg::all_breaks_go
                                                                         : msg::all_requests_go,
                                              {.numbers = {count}})};
}

void RequestWindows::requests_replace(const RequestMemory& source) {
    // A fresh grid is built from the workspace's settings, so nothing of the old requests remains
    // under the new ones.
    requests_ = requests_of(workspace_, source.lines);
    for (RequestFormLine& line : forms_)
        line.clear();
    // This must follow the clearing, which empties the block's form as well. An element without
    // that form leaves the block of the source unused.
    if (RequestFormLine* block = form_find(RequestForm::block))
        block->values() = source.block;
}

void RequestWindows::store(Key key) {
    RequestMemory& kept = workspace_.request_memory();
    RequestFormLine* const block = form_find(RequestForm::block);
    // Settled before anything is written, since storing replaces the element's own lines and the
    // end of this method replaces the kept ones. Placements are checked during allocation only,
    // and only if the forbidden times differ from the kept requests or from those stored for the
    // element.
    const bool checks_placements =
        block && workspace_.in_allocation() &&
        !(same_forbidden_times(workspace_, requests_, requests_of(workspace_, kept.lines)) &&
          same_forbidden_times(workspace_, requests_, time_requests_load(workspace_, element_)));

    if (!workspace_.view_only()) {
        // Loaded ahead of the store below, so that the review for a zone can compare the old
        // requests with the new.
        const TimeRequests before = time_requests_load(workspace_, element_, which_);
        if (kind_ == ElementKind::subject)
            afternoon_maximum_update(workspace_, element_, requests_);
        if (block)
            free_block_store(workspace_, element_, block->values());
        time_requests_store(workspace_.data(), element_, requests_, which_);
        if (kind_ == ElementKind::zone)
            zone_supervisions_review(workspace_, element_, before, requests_);
    }
    if (checks_placements)
        forbidden_placements_report(workspace_, element_, requests_);

    // F9 makes the next windows start in the periods form, the one that is offered for breaks too.
    // It also returns before the kept lines and block are touched, so F5 still copies what was
    // kept before.
    kept.last_form = key == Key::f9 ? RequestForm::periods : current().form();
    if (key == Key::f9)
        return;
    // Written as lesson lines even when breaks were edited, as `requests_of` reads no others.
    kept.lines = requests_.lines(RequestLines::lessons);
    // An element without a free block leaves the block kept from an earlier one in place.
    if (block)
        kept.block = block->values();
}

}  // namespace kadro::records
