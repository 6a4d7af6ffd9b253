/*
 * Lets the user pick the key of an existing element from a scrolling list. The list itself is run
 * by selection_list_run, which works through the functions set up here for stepping, drawing and
 * editing. The edit function serves as a search: what is typed over a key chooses the line to jump
 * to and never changes the data. It leaves the target in wanted, where jump_target reads it.
 */
#include "records/entry/key_pick_list.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/lists/selection_list.h"
#include "records/checks/element_lookup.h"
#include "records/entry/kind_chooser.h"
#include "records/entry/message_line.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int pick_layout = 203;
constexpr int key_column = 2;

/// On the last line of the help window while that is open, otherwise below the list.
void name_show(Console& console, std::string_view name) {
    TextWindows& windows = console.windows();
    if (!windows.text_window_is_open(window_slot::help))
        return reference_name_show(console, name);
    // Makes the help window the current one for the output, until the scope ends with the
    // function.
    const WindowScope scope(windows, window_slot::help);
    const TextWindow& help = windows.text_window_record_get(window_slot::help);
    console.field_show(name, help.inner_height() + 1, 2, help.inner_width(), Colour::highlight,
                       TextFlow::prose);
}

}  // namespace

// A reference names its target kind itself; two checks imply one. Without a kind, the field gets
// no pick list.
std::optional<ElementKind> pick_list_kind(const FieldDescriptor& field) {
    if (field.kind == FieldKind::reference)
        return field.target;
    if (field.check == CheckCode::subject_or_group)
        return ElementKind::subject;
    if (field.check == CheckCode::zone)
        return ElementKind::zone;
    return std::nullopt;
}

std::optional<std::string> key_pick_list_run(Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    const RecordTable& data = workspace.data();
    // Without elements there is nothing to choose, so no list is opened.
    if (data.record_type_count(kind) == 0)
        return std::nullopt;
    const std::string code{letter_of(kind), '0'};
    const auto key_of = [&](int head) { return data[head].text(data.key_field(kind)); };
    int wanted = no_record;

    SelectionList list;
    list.layout = pick_layout;
    list.window = {.slot = 5, .row = 6, .column = 70, .height = 10, .width = key_width + 2};
    list.window.title = console.message_line(kind_title(kind));
    list.next = [&](int head) {
        return data.record_find(code, 0, head + 1, {.skip_separators = true});
    };
    list.jump_target = [&] { return wanted; };
    list.draw = [&](int head, int row) {
        console.field_show(key_of(head), row, key_column, key_width);
    };
    list.edit = [&](int head, int row) {
        name_show(console, element_description(data, kind, key_of(head)));
        std::string typed(key_of(head));
        FieldOptions options;
        options.lower_case = true;
        options.passes_help_keys = true;
        const Key key = console.field_input(typed, row, key_column, options).raw_key;
        // Puts the element's real key back over the typed search text.
        list.draw(head, row);
        if (typed == key_of(head) || key == Key::escape)
            return key;
        std::string pattern = std::string(trimmed_right(typed)) + '*';
        // The exact key is tried before the pattern, because a longer key with the same beginning
        // might come first. For a typed Be the second search is for Be*, and if that fails too,
        // the list stays on the current line.
        wanted = element_key_find(data, kind, typed);
        if (wanted == no_record)
            wanted = element_key_find(data, kind, pattern);
        if (wanted == no_record)
            wanted = head;
        return Key::jump;
    };
    const ListResult result = selection_list_run(console, list);
    return result.chosen() ? std::optional<std::string>(key_of(result.entry)) : std::nullopt;
}

}  // namespace kadro::records
