/*
 * Divides the columns of a layout into pages that fit the line width. The constructor fixes the
 * widths, and `list_columns_place` then gives each column a place or leaves it out; turning a page
 * means placing again from another first entry. The free functions below compose the headings that
 * stand over these columns.
 */
#include "records/entry/list_columns.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/text/message_texts.h"

namespace kadro::records {

ListColumns::ListColumns(const FieldMap& map, int line_width) : line_width_(line_width) {
    for (const LayoutEntry& entry : map.layout) {
        // Without a width in the layout a column takes its field's width and one blank, so a field
        // of 5 gets 6. A hidden entry stays in the vector with width 0, which keeps the indexes
        // equal to those of the layout.
        const int width = entry.width != 0 ? entry.width : map.field_of(entry).place.width + 1;
        columns_.push_back({.width = entry.has(LayoutFlag::hidden) ? 0 : width,
                            .group = entry.group,
                            .joined = entry.has(LayoutFlag::joined)});
    }
    list_columns_place(0);
}

// Adds the widths up to the next column that is not joined: 40 and a joined 30 make 70, cut to 64.
int ListColumns::column_width_compute(int entry) const {
    int total = width(entry);
    for (int next = entry + 1; next < count() && column(next).joined; ++next)
        total += width(next);
    return std::min(total, widest_column);
}

// In a line of 20, columns of 8, 8, 8 and 4 get places 1 and 9; the third would end at 17 + 8 - 1
// = 24 and is left out, and the fourth ends at exactly 20 and stands at 17.
void ListColumns::list_columns_place(int first_entry) {
    first_entry_ = first_entry;
    int next_place = 1;
    bool head_shown = false;
    for (int entry = 0; entry < count(); ++entry) {
        Column& here = columns_[static_cast<std::size_t>(entry)];
        const bool wanted = here.width > 0 && (here.group == every_page || entry >= first_entry);
        // Joined columns stay with the one they follow. A column that would pass the edge is left
        // out, and a narrower one after it may still find room; a column's last place is its
        // trailing blank.
        bool shown = wanted && head_shown;
        // The fit is tested for the column together with its joined ones, which then follow
        // `head_shown` without a test of their own.
        if (!here.joined)
            head_shown = shown =
                wanted && next_place + column_width_compute(entry) - 1 <= line_width_;
        here.place = shown ? next_place : not_shown;
        if (shown)
            next_place += here.width;
    }
}

int ListColumns::entry_at(int wanted) const {
    for (int entry = 0; entry < count(); ++entry)
        if (shows(entry) && wanted >= place(entry) && wanted < place(entry) + width(entry))
            return entry;
    return -1;
}

/// The first entry that found no room, or `count()`.
int ListColumns::page_end() const {
    int entry = first_entry_;
    // Entries of width 0 are never shown, so they must not end the page.
    while (entry < count() && (shows(entry) || width(entry) == 0))
        ++entry;
    return entry;
}

bool ListColumns::page_next() {
    const int next = page_end();
    // The page also ends at its own first entry when that column does not fit; going on would
    // place the same page again.
    if (next == count() || next == first_entry_)
        return false;
    list_columns_place(next);
    return true;
}

bool ListColumns::page_previous() {
    const int current = first_entry_;
    if (current == 0)
        return false;
    // Pages differ in length, so the previous one is found by going forward from the first. With
    // pages beginning at 0, 5 and 9, going back from 9 stops at 5, whose end is no longer below 9.
    list_columns_place(0);
    while (page_end() < current && page_next()) {
    }
    return true;
}

void ListColumns::column_group_next() {
    // Needs at least one column. A group below 0 counts as 0, so the search looks for a group of 1
    // or more.
    const int group = std::max(column(first_entry_).group, 0);
    const auto next =
        std::ranges::find_if(columns_, [&](const Column& other) { return other.group > group; });
    list_columns_place(next == columns_.end() ? 0 : static_cast<int>(next - columns_.begin()));
}

HeadingLines column_heading(const MessageTexts& texts, const FieldMap& map, int entry, int width) {
    const LayoutEntry& column = map.entry(entry);
    const FieldDescriptor& field = map.field_of(column);
    HeadingLines lines;
    if (field.own_label.empty()) {
        int text_line = 2;
        for (std::string& line : lines)
            line = texts.message_text_get(column.text != 0 ? column.text : field.label, text_line++)
                       .value_or("");
    } else {
        // A label of the field's own fills the bottom line and leaves those above blank.
        lines.back() = field.own_label;
    }
    for (std::string& line : lines)
        line = padded(line, width);
    return lines;
}

std::string field_heading_words(const MessageTexts& texts, int label) {
    std::string words;
    for (int line = 2; line <= 1 + static_cast<int>(std::tuple_size_v<HeadingLines>); ++line) {
        // The text is kept, since the trimmed view points into it.
        const std::string text = texts.message_text_get(label, line).value_or("");
        if (const std::string_view word = trimmed(text); !word.empty())
            words += (words.empty() ? "" : " ") + std::string(word);
    }
    if (!words.empty())
        return words;
    const std::string label_text = texts.message_text_get(label).value_or("");
    return std::string(trimmed(label_text));
}

TextFlow column_heading_flow(const ListColumns& columns, int entry, std::size_t line) {
    const bool joined = columns.column_width_compute(entry) > columns.width(entry);
    return joined && line + 1 == std::tuple_size_v<HeadingLines> ? TextFlow::words
                                                                 : TextFlow::prose;
}

}  // namespace kadro::records
