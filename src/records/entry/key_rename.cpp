/*
 * Renames an element in two steps: a dialogue that asks for the new key until it passes the checks
 * or Escape ends it, and a replacement that writes the head and then the references listed in
 * `key_references`. Nothing in the table changes before the user has confirmed. The replacement
 * neither asks nor checks, so whoever calls it directly answers for the key and for marking the
 * data as changed.
 */
#include "records/entry/key_rename.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/field_check.h"
#include "records/checks/messages.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/lessons/record_flags.h"
#include "records/table/key_references.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int rename_layout = 1019;

// Answers the first finding, and an empty result for a usable key. The table search is not told
// which head is being renamed, so the old key entered again counts as taken.
CheckResult new_key_check(const RecordTable& data, ElementKind kind, std::string key) {
    if (key.starts_with(separator_mark))
        return Finding{check_msg::key_begins_wrong};
    if (CheckResult finding = own_key_check(key))
        return finding;
    return data.element_find(kind, key) == no_record ? CheckResult{}
                                                     : Finding{entry_msg::key_taken};
}

std::optional<std::string> new_key_ask(Workspace& workspace, ElementKind kind,
                                       std::string_view old_key) {
    Console& console = workspace.console();
    const std::string prompt = console.message_line(entry_msg::replace_by, text_argument(old_key));
    console.window_text_show(prompt, 2, 3, Colour::normal, TextFlow::prose);
    FieldOptions options;
    options.lower_case = true;
    for (;;) {
        // Each round starts with blanks, as many as the old key is long, so a refused key has to
        // be typed anew.
        std::string key(old_key.size(), ' ');
        // The prompt starts in column 3. With 20 characters it ends in column 22, and the input
        // starts at 20 + 4 = 24, after one blank.
        const Key ending =
            console.field_input(key, 2, text_trimmed_length(prompt) + 4, options).key;
        // Clears the message of the round before, ahead of the Escape test, so that it does not
        // outlast the dialogue.
        message_line_clear(console);
        if (ending == Key::escape)
            return std::nullopt;
        const CheckResult finding = new_key_check(workspace.data(), kind, key);
        if (!finding)
            return key;
        field_message_show(console, *finding);
    }
}

}  // namespace

bool element_key_rename(Workspace& workspace, int head) {
    Console& console = workspace.console();
    RecordTable& data = workspace.data();
    const auto kind = static_cast<ElementKind>(data[head].letter());
    const std::string old_key(data[head].text(data.key_field(kind)));
    if (workspace.change_refused())
        return false;
    if (is_blank(old_key)) {
        field_message_show(console, entry_msg::key_missing);
        return false;
    }

    const OpenWindow window(console.windows(), rename_layout,
                            {.slot = 6,
                             .row = -5,
                             .width = 70,
                             .title = console.message_line(entry_msg::rename_title)});
    const std::optional<std::string> new_key = new_key_ask(workspace, kind, old_key);
    if (!new_key)
        return false;
    // The two argument slots carry the old and the new key here, whatever their names say.
    MessageArguments keys;
    keys.element = old_key;
    keys.period = *new_key;
    if (console.message_show({entry_msg::replace_everywhere, entry_msg::correct_question},
                             BoxKind::yes_preset, keys) != Answer::yes)
        return false;
    element_key_replace(data, head, *new_key);
    workspace.data_change_mark();
    return true;
}

void element_key_replace(RecordTable& data, int head, std::string_view new_key) {
    const auto kind = static_cast<ElementKind>(data[head].letter());
    const Field key = data.key_field(kind);
    // A copy, because the next line overwrites the key in the head while the references must still
    // be found by the old one.
    const std::string old_key(data[head].text(key));
    data.field_write(head, key, new_key);
    for (const KeyReference& reference : key_references)
        if (reference.kind == kind)
            key_column_replace(data, reference.code, reference.field, old_key, new_key);
}

}  // namespace kadro::records
