/*
 * Shows a record table as the lines of one kind: it decides which records are lines, walks between
 * them, loads and stores their fields, and composes the text for screen and print. Separators have
 * a field map and columns of their own, chosen anew for each line. Hooks, where given, take over
 * the loading and storing of ordinary lines and finish the composed text. Lines are named by their
 * position in the table, so a position holds until records are inserted or removed.
 */
#include "records/entry/list_view.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "records/dictionary/master_data.h"
#include "records/entry/chosen_day.h"
#include "records/entry/entry_hooks.h"
#include "records/entry/field_text.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr char mark_character = '+';
/// A value that begins with it is a private note, and is not printed.
constexpr char private_mark = '!';

/// The screen sets figures flush with the right of their cells, so that a number stored from the
/// left of its field would stand one column further out for each digit it has.
bool is_figure_column(const FieldDescriptor& field, const LayoutEntry& entry) {
    // A display other than plain puts its own text into the cell, so the field's kind says nothing
    // about figures there.
    if (entry.display != Display::plain)
        return false;
    switch (field.kind) {
    case FieldKind::number:
    case FieldKind::minimum:
    case FieldKind::maximum: return true;
    default: break;
    }
    return traits_of(field.check).figures;
}

// Keeps the length of the text: "12  " becomes "  12".
std::string right_aligned(std::string_view text) {
    const std::string_view figures = trimmed(text);
    return std::string(text.size() - figures.size(), ' ') + std::string(figures);
}

}  // namespace

// Workspace, table and hooks are kept as pointers and must outlive the view; the hooks may be
// null. `separator_map_` is built from the member `map_`, not from the moved parameter, so `map_`
// has to be declared before it.
ListView::ListView(Workspace& workspace, RecordTable& table, FieldMap map, int line_width,
                   EntryHooks* hooks)
    : workspace_(&workspace), table_(&table), hooks_(hooks), map_(std::move(map)),
      separator_map_(separator_field_map(map_)) {
    line_width_set(line_width);
}

void ListView::line_width_set(int width) {
    // New columns begin with the first page, so the entry that led the page is remembered and
    // placed again. Separators go back to their first page.
    const int first_entry = columns_.first_entry();
    columns_ = ListColumns(map_, width);
    columns_.list_columns_place(first_entry);
    separator_columns_ = ListColumns(separator_map_, width);
}

const FieldMap& ListView::map_of(int line) const {
    return is_separator((*table_)[line]) ? separator_map_ : map_;
}

const ListColumns& ListView::columns_of(int line) const {
    return is_separator((*table_)[line]) ? separator_columns_ : columns_;
}

// Expects the position of a head. Hidden entities drop out, and so do unselected ones while the
// view is limited to the selection.
bool ListView::record_filter_test(int head) const {
    const DataRecord& record = (*table_)[head];
    return record.is(map_.head_code()) && !has_flag(record, RecordFlag::hidden) &&
           (!selected_only_ || has_flag(record, RecordFlag::selected));
}

bool ListView::is_line(int position) const {
    const RecordTable& table = *table_;
    if (table[position].letter() != map_.letter())
        return false;
    if (table[position].is_head())
        return record_filter_test(position);

    // An entity's first line record stands on the line of its head.
    const std::string_view line_code = map_.line_code();
    if (line_code.empty() || !table[position].is(line_code))
        return false;
    // The filter is asked about the head, so a hidden entity loses all its lines. With a head at
    // 10 and line records at 11 to 13, the lines are 10, 12 and 13.
    const int head = table.entity_head(position);
    return record_filter_test(head) && table.entity_record_find(head, line_code) != position;
}

int ListView::line_next(int position) const {
    // A position before the kind jumps to its first head, and a negative start is raised to 0. The
    // loop may run past the kind, since `is_line` rejects records of other letters.
    const int begin = std::max(position + 1, table_->first_head(kind()));
    for (int next = std::max(begin, 0); next < table_->count(); ++next)
        if (is_line(next))
            return next;
    return no_record;
}

int ListView::line_previous(int position) const {
    const int first = std::max(table_->first_head(kind()), 0);
    // A position behind the table's end is allowed; the walk then begins with the last record.
    for (int previous = std::min(position, table_->count()) - 1; previous >= first; --previous)
        if (is_line(previous))
            return previous;
    return no_record;
}

WorkArea ListView::line_load(int line) const {
    // Separators are loaded with their own map and never reach the hooks. `line_store` makes the
    // same distinction, so an area goes back by the way it came.
    if (hooks_ == nullptr || is_separator((*table_)[line]))
        return arbein(*table_, map_of(line), line);
    return hooks_->line_load(*this, line);
}

bool ListView::line_store(int line, WorkArea& area) const {
    if (hooks_ == nullptr || is_separator((*table_)[line]))
        return area.work_area_store(*table_);
    return hooks_->line_store(*this, line, area);
}

std::string ListView::lesson_state_text(int head) const {
    const DataRecord& record = (*table_)[head];
    // Each state has a fixed place, with a blank where it does not apply: an excluded lesson
    // outside the week, but not fixed, gives "I L".
    return {has_flag(record, RecordFlag::excluded) ? 'I' : ' ',
            has_flag(record, RecordFlag::fixed) ? 'X' : ' ',
            lesson_outside_week_test(*workspace_, head) ? 'L' : ' '};
}

std::string ListView::column_text(int line, const WorkArea& area, const LayoutEntry& entry) const {
    const FieldDescriptor& field = map_of(line).field_of(entry);
    const std::optional<std::string_view> value = area.field_locate(field);
    const DataRecord& head = (*table_)[line];
    if (value && entry.display == Display::state)
        return lesson_state_text(line);
    // An excluded lesson, or one with a count of 0, falls through to the ordinary text of the
    // field.
    if (value && entry.display == Display::unplaced && head.count > 0 &&
        !has_flag(head, RecordFlag::excluded))
        return number_right_format(head.count, field_text_width(field, entry));
    return field_text(*workspace_, field, entry, value.value_or(""));
}

std::string ListView::list_line_compose(int line, LinePurpose purpose) const {
    const FieldMap& map = map_of(line);
    const ListColumns& columns = columns_of(line);
    const WorkArea area = line_load(line);
    // The line starts as blanks in full width, so columns that are left out need no filling. Its
    // first character is kept for the mark.
    std::string text = padded("", columns.line_width());
    if (has_flag((*table_)[line], RecordFlag::marked))
        text.front() = mark_character;
    for (int entry = 0; entry < map.entry_count(); ++entry) {
        if (!columns.shows(entry))
            continue;
        const LayoutEntry& layout = map.entry(entry);
        std::string value = column_text(line, area, layout);
        // Figures are moved to the right for the screen alone; in print they stay where the field
        // has them.
        if (purpose == LinePurpose::screen && is_figure_column(map.field_of(layout), layout))
            value = right_aligned(value);
        // Places are indexes from 0, while `text_place` counts from 1. A withheld note leaves its
        // cell blank in print.
        if (purpose == LinePurpose::screen || !value.starts_with(private_mark))
            text_place(text, columns.place(entry) + 1, value);
    }
    // The hooks come last and can change anything composed so far. Unlike loading and storing,
    // this step is also run for separators.
    if (hooks_ != nullptr)
        hooks_->list_line_complete(*this, line, purpose, text);
    return text;
}

HeadingLines ListView::heading_compose() const {
    HeadingLines lines;
    lines.fill(padded("", columns_.line_width()));
    for (int entry = 0; entry < map_.entry_count(); ++entry) {
        // Joined columns get no heading of their own, because the heading of the column they
        // follow spans the width of them all.
        if (!columns_.shows(entry) || map_.entry(entry).has(LayoutFlag::joined))
            continue;
        const HeadingLines heading = column_heading(workspace_->console().texts(), map_, entry,
                                                    columns_.column_width_compute(entry));
        for (std::size_t row = 0; row < lines.size(); ++row)
            text_place(lines[row], columns_.place(entry) + 1, heading[row]);
    }
    if (hooks_ != nullptr)
        hooks_->list_heading_complete(*this, lines);
    return lines;
}

}  // namespace kadro::records
