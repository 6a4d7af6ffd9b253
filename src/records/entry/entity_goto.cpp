/*
 * Turns what the user types into the head of an entity. `entity_goto` interprets the text,
 * `entity_goto_input` repeats a field until the text leads somewhere, and `range_select` uses that
 * field for both ends of a range. Heads are positions in the table, so a result holds only until
 * records are inserted or removed; the functions here only read the table.
 */
#include "records/entry/entity_goto.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/element_lookup.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/fields/number_text.h"

namespace kadro::records {

namespace {

constexpr int bound_label_column = 3;
constexpr int bound_column = 9;

std::vector<int> element_heads(const RecordTable& table, ElementKind kind) {
    std::vector<int> heads = table.heads(kind);
    // Erasing keeps the order, and `step_target` relies on ascending heads for its binary search.
    std::erase_if(heads, [&](int head) { return is_separator(table[head]); });
    return heads;
}

// The list must not be empty. With heads 10, 14 and 20 and the current one 14, "+1" gives 20, "#1"
// gives 10, and "-5" is held at 10. A current head that is not in the list, such as a separator,
// counts as the next entity behind it.
int step_target(const std::vector<int>& heads, std::string_view text, int current) {
    const int count = number_parse(text.substr(1));
    const int here = static_cast<int>(std::ranges::lower_bound(heads, current) - heads.begin());
    const int index = text.front() == '#'   ? count - 1
                      : text.front() == '+' ? here + count
                                            : here - count;
    return heads[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(heads.size()) - 1))];
}

/// Moves the bound until the user leaves it with a key other than the page keys.
bool range_bound_input(Console& console, const RecordTable& table, ElementKind kind, int& bound,
                       int row) {
    for (;;) {
        const GotoResult result = entity_goto_input(console, table, kind, bound, row, bound_column);
        // After Escape this is the head that was current, so the bound keeps its last value. After
        // a page key or a click the field opens again from the new bound, and the user can go on
        // paging.
        bound = result.head;
        if (result.key != Key::page_down && result.key != Key::page_up && result.key != Key::click)
            return result.key != Key::escape;
    }
}

}  // namespace

int entity_goto(const RecordTable& table, ElementKind kind, std::string_view text, int current) {
    if (text.find_first_of("+-#") == 0) {
        const std::vector<int> heads = element_heads(table, kind);
        return heads.empty() ? no_record : step_target(heads, text, current);
    }
    // Separators are kept out of the key search as well, not just out of the steps.
    if (text.starts_with(separator_mark))
        return no_record;
    // The exact key goes first, then wildcards with case observed, then wildcards in any case. A
    // loose match thus cannot hide a closer one.
    if (const int head = table.element_find(kind, text); head != no_record)
        return head;
    // The braces make a string of two characters, the kind's letter and '0'. With parentheses the
    // letter would be taken as a count.
    const std::string code{letter_of(kind), '0'};
    const int head = table.record_search(code, text, 0, {.compare = Compare::wildcards});
    return head != no_record
               ? head
               : table.record_search(code, text, 0, {.compare = Compare::wildcards_any_case});
}

GotoResult entity_goto_input(Console& console, const RecordTable& table, ElementKind kind,
                             int current, int row, int column) {
    const auto key_of = [&](int head) {
        return padded(table[head].text(table.key_field(kind)), key_width);
    };
    // The kind needs at least one entity that is not a separator, because `key_of` reads the
    // record at `current` right after this. `range_select` makes sure of it beforehand.
    if (current == no_record)
        current = entity_goto(table, kind, "#1");
    FieldOptions options;
    options.lower_case = true;

    // The text lives outside the loop's body, so a text that was refused stays in the field to be
    // corrected.
    for (std::string text = key_of(current);;) {
        const Key key = console.field_input(text, row, column, options).key;
        message_line_clear(console);
        if (key == Key::escape || is_function_key(key))
            return {key, current};
        // A page key replaces whatever was typed and then takes the same way as a typed step.
        if (key == Key::page_down || key == Key::page_up)
            text = padded(key == Key::page_down ? "+1" : "-1", key_width);
        // An unchanged text means the current entity itself, not another one that happens to have
        // the same key. A blank field leads to the first entity.
        const int head = text == key_of(current)
                             ? current
                             : entity_goto(table, kind, is_blank(text) ? "#1" : text, current);
        if (head != no_record) {
            console.field_show(key_of(head), row, column, key_width);
            return {key, head};
        }
        field_message_show(console, undefined_key_message(kind), text_argument(text));
    }
}

std::optional<EntityRange> range_select(Console& console, const RecordTable& table,
                                        ElementKind kind) {
    const std::vector<int> heads = element_heads(table, kind);
    if (heads.empty()) {
        console.message_show(entry_msg::no_data, BoxKind::notice);
        return std::nullopt;
    }
    BoxRequest question;
    question.messages = {entry_msg::only_marked_question};
    question.kind = BoxKind::no_preset;
    question.can_cancel = true;
    const Answer answer = console.message_show(question);
    if (answer == Answer::cancel)
        return std::nullopt;

    // The bounds start as the whole list, so leaving both fields unchanged selects from the first
    // entity to the last.
    EntityRange range{heads.front(), heads.back(), answer == Answer::yes};
    const OpenWindow window(console.windows(), {.slot = 6, .row = 8, .height = 2, .width = 16});
    console.window_message_show(entry_msg::from, 2, bound_label_column);
    console.window_message_show(entry_msg::until, 3, bound_label_column);
    // Shown before the first bound is asked, so that the user sees both ends of the range from the
    // start.
    console.window_text_show(table[range.last].text(table.key_field(kind)), 3, bound_column);
    if (!range_bound_input(console, table, kind, range.first, 2) ||
        !range_bound_input(console, table, kind, range.last, 3))
        return std::nullopt;
    return range;
}

}  // namespace kadro::records
