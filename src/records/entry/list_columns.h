// Which columns of a list's layout stand on the page, and where.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/screen/colour.h"
#include "records/dictionary/field_map.h"

namespace kadro {
class MessageTexts;
}

namespace kadro::records {

using HeadingLines = std::array<std::string, 3>;

/// The columns that every page shows, then those from one entry on that fit. A column's
/// place is an index into the composed line, whose first character is the entity's mark.
class ListColumns {
public:
    static constexpr int not_shown = 0;
    /// A column and those joined to it take at most this many places, and so do their headings.
    static constexpr int widest_column = 64;

    ListColumns() = default;
    /// Begins with the first page.
    ListColumns(const FieldMap& map, int line_width);

    int line_width() const { return line_width_; }
    int first_entry() const { return first_entry_; }
    int place(int entry) const { return columns_[static_cast<std::size_t>(entry)].place; }
    int width(int entry) const { return columns_[static_cast<std::size_t>(entry)].width; }
    bool shows(int entry) const { return place(entry) != not_shown; }
    /// The entry whose column holds that place; -1 when there is none.
    int entry_at(int place) const;

    void list_columns_place(int first_entry);
    /// False when there is no such page.
    bool page_next();
    bool page_previous();
    /// After the last group comes the first.
    void column_group_next();

    /// The width of an entry together with those joined to it.
    int column_width_compute(int entry) const;

private:
    struct Column {
        int width = 0;
        int group = 0;
        bool joined = false;
        int place = not_shown;
    };

    int count() const { return static_cast<int>(columns_.size()); }
    const Column& column(int entry) const { return columns_[static_cast<std::size_t>(entry)]; }
    int page_end() const;

    std::vector<Column> columns_;
    int line_width_ = 0;
    int first_entry_ = 0;
};

/// The three lines above one column, cut to a width.
HeadingLines column_heading(const MessageTexts& texts, const FieldMap& map, int entry, int width);

/// A field named as its heading stands over a list, in one line: "Sala alter". A label whose
/// heading is blank names it by its first line.
std::string field_heading_words(const MessageTexts& texts, int label);

/// Running text, but for the last line over joined columns, which has a word above each.
TextFlow column_heading_flow(const ListColumns& columns, int entry, std::size_t line);

}  // namespace kadro::records
