/*
 * Replaces a value of the current field by another throughout the lines of the list.
 * series_change_run turns away unsuitable fields, has change_ask read the old and the new value,
 * then loads, changes and stores line by line, with value_changed working out the new content. It
 * does not ask change_refused itself; ListHooks::function_key does so before the call.
 */
#include "allocation/entry/series_change.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/entry_screen.h"
#include "records/entry/field_entry.h"
#include "records/entry/field_text.h"
#include "records/entry/messages.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::FieldKind;

namespace msg {
constexpr int use_rename = 4107;
constexpr int title = 10563;
}  // namespace msg

constexpr int window_layout = 1014;

struct Change {
    std::string from;  ///< May hold wildcards.
    std::string to;
};

std::optional<Change> change_ask(records::EntryScreen& screen) {
    Console& console = screen.console();
    const records::FieldDescriptor& field = screen.current_field();
    const bool one_letter = field.kind == FieldKind::options;
    const int width = one_letter ? 1 : field_text_width(field, screen.current_entry());
    const std::string between(trimmed(console.message_line(records::entry_msg::replace_by)));
    const OpenWindow window(console.windows(), window_layout,
                            {.slot = 7,
                             .width = 2 * std::max(width, key_width) + length_of(between) + 4,
                             .title = console.message_line(msg::title)});
    // For a field of width 1 and a text of length 2, the old value stands in column 3, the text in
    // column 5 and the new value in column 8, with one blank on either side of the text.
    console.window_text_show(between, 2, width + 4, Colour::normal, TextFlow::prose);

    const auto ask = [&](std::string& value, int column) {
        if (one_letter)
            return console.field_input(value, 2, column).key != Key::escape;
        return entry_field_input(screen.workspace(), {field, screen.current_entry(), 2, column},
                                 value) != Key::escape;
    };
    const std::string value = one_letter ? " " : screen.current_value();
    // The new value starts as blanks of the same length; confirmed like that, it clears the fields
    // that match.
    Change change{value, padded("", length_of(value))};
    // Escape in the first field skips the second, and in either field it drops the whole change.
    if (ask(change.from, 3) && ask(change.to, width + length_of(between) + 5))
        return change;
    return std::nullopt;
}

/// Option letters may stand in any of the field's places, and none stands there twice.
std::string letter_replaced(std::string letters, char from, char to) {
    // Changing A to C turns "AB" into "CB"; changing A to B gives " B", as B is there already.
    // Equal letters must be left out, since the letter would find itself and be blanked. A blank
    // as the old letter puts the new one into the first free place.
    const std::size_t place = letters.find(from);
    if (place != std::string::npos && from != to)
        letters[place] = letters.find(to) == std::string::npos ? to : ' ';
    return letters;
}

std::string value_changed(std::string_view value, const records::FieldDescriptor& field,
                          const Change& change) {
    if (field.kind == FieldKind::options)
        return letter_replaced(std::string(value), change.from.front(), change.to.front());
    return std::string(key_matches(change.from, value, records::Compare::wildcards) ? change.to
                                                                                    : value);
}

}  // namespace

void series_change_run(records::EntryScreen& screen) {
    const records::FieldDescriptor field = screen.current_field();
    if (field.kind == FieldKind::own_key || field.kind == FieldKind::reference)
        screen.console().message_show(msg::use_rename, BoxKind::notice);
    // The same key for many elements would leave nothing to tell them apart by.
    if (field.kind == FieldKind::own_key || screen.on_separator())
        return;
    const std::optional<Change> change = change_ask(screen);
    if (!change)
        return;

    const records::ListView& view = screen.view();
    // Fixed lessons are passed over unless the lock itself is the field being changed; otherwise a
    // series change could not unlock them.
    const bool changes_lock =
        field.record == lesson_head::code && field.place.column == lesson_head::locked.column;
    // From the end, because storing a line may add a record to it.
    for (int line = view.last_line(); line != records::no_record; line = view.line_previous(line)) {
        if (records::is_separator(view.table()[line]) ||
            (view.lists_lessons() && !changes_lock && is_fixed(view.table(), line)))
            continue;
        records::WorkArea area = view.line_load(line);
        const std::optional<std::string_view> value = area.field_locate(field);
        if (!value)
            continue;
        // Lines that do not match are also stored, with the value they had. The workspace is
        // marked as changed when line_store returns true.
        area.field_set(field, value_changed(*value, field, *change));
        if (view.line_store(line, area))
            screen.workspace().data_change_mark();
    }
}

}  // namespace kadro::allocation
