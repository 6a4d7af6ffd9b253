/*
 * Asks for a text and finds the next entity with a matching value in one column. The typed text is
 * first turned into the form in which the field is stored, then compared with the view's lines in
 * one or two passes. The search object keeps field and text between calls, which is what makes a
 * repeated search possible.
 */
#include "records/entry/list_search.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/field_text.h"
#include "records/entry/messages.h"
#include "records/entry/selection.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int search_window = 6;
constexpr int narrowest_window = 14;

bool pattern_ask(Console& console, const FieldDescriptor& field, std::string& text) {
    const OpenWindow window(console.windows(),
                            {.slot = search_window,
                             .width = std::max(length_of(text) + 2, narrowest_window),
                             .title = console.message_line(entry_msg::search_title)});
    FieldOptions options;
    options.lower_case = field.kind != FieldKind::options;
    return console.field_input(text, 2, 3, options).key != Key::escape;
}

// Takes lines strictly behind `after` and passes over those that do not have the field. The answer
// is the entity's head, even when the match stands in a later line of it.
int first_match(const ListView& view, const FieldDescriptor& field, std::string_view pattern,
                int after, Compare compare) {
    for (int line = view.line_next(after); line != no_record; line = view.line_next(line)) {
        const WorkArea area = view.line_load(line);
        if (const auto stored = area.field_locate(field);
            stored && field_matches(field, *stored, pattern, compare))
            return view.table().entity_head(line);
    }
    return no_record;
}

}  // namespace

int ListSearch::recsuch(const ListView& view, int line, const LayoutEntry& entry) {
    Console& console = view.workspace().console();
    const FieldMap& map = view.map_of(line);
    const FieldDescriptor& field = map.field_of(entry);
    // Another field, or the same one at another width, starts with the value under the cursor.
    // Otherwise the last text is offered again, and its length still fits the column.
    if (field.name != field_name_ || length_of(text_) != field_text_width(field, entry)) {
        field_name_ = field.name;
        text_ = view.column_text(line, view.line_load(line), entry);
    }
    if (!pattern_ask(console, field, text_))
        return no_record;

    // Text that cannot be parsed, which a pattern may well be, is searched for as typed.
    const std::string pattern =
        field_text_parse(view.workspace(), field, entry, text_).value_or(text_);
    // Compares addresses: the column is the key field of this very map.
    const bool from_start = &field == &map.key_field();
    // With an entity end of 45 this gives 44, and `line_next` looks at record 45 first, so the
    // entity's own lines are skipped.
    const int after = from_start ? no_record : view.table().entity_end(line) - 1;
    int found = field_value_search(view, field, pattern, after);
    // A key search has already covered the whole list, so the offer to go on from the start is for
    // other fields. That second search may come back to the entity it began with.
    if (found == no_record && !from_start) {
        if (console.message_show(entry_msg::search_from_start, BoxKind::yes_preset) != Answer::yes)
            return no_record;
        found = field_value_search(view, field, pattern, no_record);
    }
    if (found == no_record)
        console.message_show(entry_msg::not_found, BoxKind::notice);
    return found;
}

int field_value_search(const ListView& view, const FieldDescriptor& field, std::string_view pattern,
                       int after) {
    // "?" by itself is the key of a teacher who is still to be named.
    if (pattern.starts_with("? "))
        return first_match(view, field, pattern, after, Compare::exact);
    // The first pass runs through to the end before letter case is ignored: for "Ab", a later "Ab"
    // wins over an earlier "AB".
    const int found = first_match(view, field, pattern, after, Compare::wildcards);
    return found != no_record
               ? found
               : first_match(view, field, pattern, after, Compare::wildcards_any_case);
}

}  // namespace kadro::records
