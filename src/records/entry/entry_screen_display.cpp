// How the entry screen is drawn.
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/element_lookup.h"
#include "records/entry/detail_panel.h"
#include "records/entry/entry_screen.h"
#include "records/entry/field_text.h"
#include "records/entry/key_pick_list.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

// With three heading lines, rows 2, 3 and 4 lie directly above the first list row, which is 5;
// moving either constant alone would tear them apart or make them overlap.
constexpr int heading_row = 2;

/// The colour code that the user gave the entity; a blank for none.
char colour_code(const ListView& view, int head) {
    const RecordTable& table = view.table();
    // This is asked with the record of a list line, not with a looked-up head, so the further
    // lines of an entity stay blank here and only its first line can carry the colour.
    if (!view.lists_data_file() || !table[head].is_head() || is_separator(table[head]))
        return ' ';
    if (view.lists_lessons())
        return table[head].character(lesson_head::colour);
    if (std::string_view("FKLRG").find(view.map().letter()) == std::string_view::npos)
        return ' ';
    // The braces build a two-character record name from the map's letter, such as K1 for the
    // letter K; with parentheses the letter would be taken as a repeat count.
    return table.entity_record(head, std::string{view.map().letter(), '1'})
        .character(element_data::colour);
}

}  // namespace

void EntryScreen::list_redraw() {
    Console& screen = console();
    const WindowScope scope(screen.windows(), whole_screen);
    const int width = view_->columns().line_width();
    list_heading_show();
    for (int index = 0; index < page_.length(); ++index) {
        // Rows behind the last line are written empty over the whole line width, so that nothing
        // of a longer page remains there.
        if (index < page_.line_count())
            list_line_draw(index);
        else
            screen.field_show("", first_row + index, 1, width);
    }
    // The range and the position are record numbers, as the view and the page give them, and not
    // counts of visible lines.
    screen.windows().scroll_bar_set(ScrollRange{.minimum = view_->first_line(),
                                                .maximum = view_->last_line(),
                                                .position = page_.top(),
                                                .first_row = first_row,
                                                .row_count = page_.length()});
    // The empty page must be tested first, because on_separator reads the table at the current
    // line. On a separator the panel is closed but the flag stays set, so it returns with the next
    // ordinary line.
    if (detail_panel_open_ && !page_.empty() && !on_separator())
        detail_panel_show(*view_, current_line());
    else
        detail_panel_close(screen);
}

void EntryScreen::list_heading_show() {
    const FieldMap& map = view_->map();
    const ListColumns& columns = view_->columns();
    const HeadingLines lines = view_->heading_compose();
    // The whole lines are drawn first. The loop below then draws single columns over them, because
    // only there can each heading have its own text flow.
    for (int line = 0; line < std::ssize(lines); ++line)
        console().field_show(lines[line], heading_row + line, 1, columns.line_width(),
                             Colour::highlight);

    // What the hooks have written over a column's own heading keeps to its cells. A heading that
    // runs on over the gap after the column only begins like the column's own.
    for (int entry = 0; entry < map.entry_count(); ++entry) {
        if (!columns.shows(entry) || map.entry(entry).has(LayoutFlag::joined))
            continue;
        // Places count from 0 and screen columns from 1, and the last cell of a column is the gap.
        // A place of 10 with a width of 8 gives the cells 11 to 17, with the gap in 18.
        const int column = columns.place(entry) + 1;
        const int width = columns.column_width_compute(entry) - 1;
        const HeadingLines own = column_heading(console().texts(), map, entry, width);
        for (int line = 0; line < std::ssize(own); ++line)
            if (columns_of(lines[line], column, width) == own[line] &&
                trimmed(columns_of(lines[line], column + width, 1)).empty())
                console().field_show(own[line], heading_row + line, column, width,
                                     Colour::highlight, column_heading_flow(columns, entry, line));
    }
}

void EntryScreen::list_line_draw(int index) {
    // The index is not checked here, so callers must keep it below the page's line count, as
    // list_redraw does.
    const int line = page_.lines()[static_cast<std::size_t>(index)];
    const int row = first_row + index;
    const FieldMap& map = view_->map_of(line);
    const ListColumns& columns = view_->columns_of(line);
    const std::string text = view_->list_line_compose(line);
    // Not in the heading's colour, from which the first line would not stand apart.
    const Colour line_colour = index == page_.cursor() ? Colour::normal.inverted() : Colour::normal;
    console().field_show(text, row, 1, columns.line_width(), line_colour);

    // Draws one column of the line again in another colour or flow. The text is cut from the
    // composed line, so the content cannot differ from it, and a negative index or a column not
    // shown is passed over.
    const auto column_show = [&](int entry, Colour colour) {
        if (entry < 0 || !columns.shows(entry))
            return;
        const int column = columns.place(entry) + 1;
        const int width = columns.width(entry) - 1;
        console().field_show(columns_of(text, column, width), row, column, width, colour,
                             field_text_flow(map.field_of(map.entry(entry))));
    };
    // The order of the next three steps decides what is seen: the colour code is drawn over prose,
    // and a selection match over both. A match in column 0 therefore hides the entity's own
    // colour.
    for (int entry = 0; entry < map.entry_count(); ++entry)
        if (field_text_flow(map.field_of(map.entry(entry))) == TextFlow::prose)
            column_show(entry, line_colour);
    if (const char code = colour_code(*view_, line); code != ' ')
        column_show(0, Colour::normal.coded(code));
    if (!selection_.active())
        return;
    const WorkArea area = view_->line_load(line);
    for (const SelectionCriterion& criterion : selection_.criteria()) {
        const FieldDescriptor* field = map.field_find(criterion.field);
        // A line may have another map than the one the criterion came from, or lack the field's
        // record. Either leaves the value empty, and the field pointer is then not used.
        const auto value = field == nullptr ? std::nullopt : area.field_locate(*field);
        if (value && field_matches(*field, *value, criterion.value))
            column_show(map.entry_find(criterion.field), Colour::selected);
    }
}

/// What the current field is for, which element it names, and the function tied to it.
void EntryScreen::field_help_show() {
    const FieldDescriptor& field = current_field();
    if (field.own_help.empty()) {
        console().field_help_line_show(field.label, field.help);
    } else {
        console().help_line_show(field.own_help);
        console().help_set(field.help);
    }

    std::optional<ElementKind> named = pick_list_kind(field);
    // An entity's own key names the entity itself, so its description is looked up under the kind
    // being listed.
    if (field.kind == FieldKind::own_key && view_->lists_data_file() && !view_->lists_lessons())
        named = kind();
    // Both texts share one place, and the day-step keys win over the element's name. A field that
    // names nothing writes an empty text, which clears what the field before it left there.
    if (steps_days(workspace_, field, current_entry(), current_value()))
        reference_name_show(console(), console().message_line(entry_msg::day_step_keys));
    else
        reference_name_show(console(),
                            named ? element_description(workspace_.data(), *named, current_value())
                                  : "");

    // A number of 0 means that no function is tied to the field. The highlight is then taken off,
    // but only if there is one.
    if (const int number = current_entry().function_key; number != 0)
        console().key_bar().function_key_highlight(function_key(number));
    else if (console().key_bar().highlighted() != Key::none)
        console().key_bar().function_key_highlight(Key::none);
}

}  // namespace kadro::records
