// A list of entities as text: its lines in order, their columns and their heading. The entry screen
// shows one, and a printout is made from a copy with another width.
#pragma once

#include <string>

#include "records/entry/list_columns.h"
#include "records/entry/work_area.h"

namespace kadro::records {

class EntryHooks;
class Workspace;

enum class LinePurpose { screen, print };

/// A line is named by the position of its record: an entity's head, or the record that opens one of
/// its further lines.
class ListView {
public:
    /// `hooks` may be null for a plain list of master data.
    ListView(Workspace& workspace, RecordTable& table, FieldMap map, int line_width,
             EntryHooks* hooks = nullptr);

    Workspace& workspace() const { return *workspace_; }
    RecordTable& table() const { return *table_; }
    const FieldMap& map() const { return map_; }
    ElementKind kind() const { return static_cast<ElementKind>(map_.letter()); }
    bool lists_data_file() const { return table_->file_letter() == FileLetter::data; }
    bool lists_lessons() const { return lists_data_file() && kind() == ElementKind::lesson; }

    ListColumns& columns() { return columns_; }
    const ListColumns& columns() const { return columns_; }
    /// Keeps the column with which the page begins.
    void line_width_set(int width);

    /// A separator element has fields and columns of its own.
    const FieldMap& map_of(int line) const;
    const ListColumns& columns_of(int line) const;

    /// Only the entities that carry the selected flag.
    void selected_only_set(bool selected_only) { selected_only_ = selected_only; }

    // Each answers `no_record` when there is no such line.
    int first_line() const { return line_next(no_record); }
    int last_line() const { return line_previous(table_->count()); }
    /// The first line behind any position, and the last one before it.
    int line_next(int position) const;
    int line_previous(int position) const;
    bool is_line(int position) const;

    WorkArea line_load(int line) const;
    /// True when something changed.
    bool line_store(int line, WorkArea& area) const;

    /// The text of one column of a loaded line; blanks when the line lacks the field.
    std::string column_text(int line, const WorkArea& area, const LayoutEntry& entry) const;
    /// As long as the line width.
    std::string list_line_compose(int line, LinePurpose purpose = LinePurpose::screen) const;
    HeadingLines heading_compose() const;

private:
    bool record_filter_test(int head) const;
    std::string lesson_state_text(int head) const;

    Workspace* workspace_;
    RecordTable* table_;
    EntryHooks* hooks_;
    FieldMap map_;
    FieldMap separator_map_;
    ListColumns columns_;
    ListColumns separator_columns_;
    bool selected_only_ = false;
};

}  // namespace kadro::records
