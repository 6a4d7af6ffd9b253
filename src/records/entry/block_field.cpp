/*
 * Edits a repeated field in a small window, working on a copy of the entity's records until the
 * user leaves. The constructor finds the field or joined pair and loads the rows; the run loop
 * then alternates between showing the block, entering one cell and moving the cursor. Inside that
 * loop Key::enter means that the cursor stays, and another key ends it. The block is written back
 * once, on leaving, and only if an entry reported a change.
 */
#include "records/entry/block_field.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/field_check.h"
#include "records/entry/entity_marks.h"
#include "records/entry/entry_screen.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int block_window = 6;

/// All the entity's records of the field's type, and blank ones up to the field's line count.
std::vector<DataRecord> block_field_read(const RecordTable& table, int head,
                                         const FieldDescriptor& field) {
    // Padding only adds: with a line count of 5 and two stored records, three blank rows follow.
    // Records beyond the line count are kept too, so that writing the block back does not lose
    // those the window cannot show.
    std::vector<DataRecord> rows;
    for (const DataRecord& record : table.entity(head))
        if (record.is(field.record))
            rows.push_back(record);
    while (std::ssize(rows) < field.line_count)
        rows.emplace_back(field.record);
    return rows;
}

void block_field_write(RecordTable& table, int head, std::vector<DataRecord> rows) {
    // The rows must not be empty, though they may all be blank. The type is copied into a string
    // first, because erasing the blank rows may remove or overwrite the first one.
    const std::string code(rows.front().type());
    const auto in_block = [&](const DataRecord& record) { return record.is(code); };
    std::erase_if(rows, [](const DataRecord& row) { return row.is_blank(DataRecord::body); });

    std::vector<DataRecord> entity = table.entity_read(head);
    // The place is taken before the old block is erased and stays valid, since nothing in front of
    // it belongs to the block. For the types H, A, B, B, C and block B it is 2; erasing leaves H,
    // A, C and the new rows go before C. Without old records the rows go to the end.
    const auto place = std::ranges::find_if(entity, in_block) - entity.begin();
    std::erase_if(entity, in_block);
    entity.insert(entity.begin() + place, rows.begin(), rows.end());
    table.entity_write(head, entity);
}

class BlockEditor {
public:
    explicit BlockEditor(EntryScreen& screen) : screen_(screen), map_(screen.view().map()) {
        // The cursor may have stood on either field of a pair. If entry 4 is current and joined,
        // first_ becomes 3, and the test of the following entry then finds 4 and sets last_side_
        // to 1.
        first_ = map_.entry_find(screen.current_entry().name);
        if (map_.entry(first_).has(LayoutFlag::joined))
            --first_;
        const bool paired =
            first_ + 1 < map_.entry_count() && map_.entry(first_ + 1).has(LayoutFlag::joined);
        last_side_ = paired ? 1 : 0;
        line_count_ = map_.field_of(map_.entry(first_)).line_count;
        // Both sides read and write these same rows, so joined fields must share the record type
        // and the line count.
        rows_ = block_field_read(screen.table(), screen.current_head(), screen.current_field());
    }

    Key run(int list_row) {
        const ListColumns& columns = screen_.view().columns();
        const OpenWindow window(screen_.console().windows(),
                                {.slot = block_window,
                                 .row = list_row + 1,
                                 .column = columns.place(first_),
                                 .height = line_count_,
                                 .width = columns.column_width_compute(first_),
                                 .title = std::string(trimmed(screen_.current_key()))});
        // Starting with Key::enter lets the loop run at least once.
        Key key = Key::enter;
        while (key == Key::enter) {
            block_field_show();
            key = cursor_move(cell_enter());
        }
        // The table is read afresh when the block is written, so a mark toggled in the meantime is
        // not overwritten by an older copy of the entity.
        if (changed_)
            block_field_write(screen_.table(), screen_.current_head(), rows_);
        screen_.field_go_to(map_.entry(first_).name);
        return key;
    }

private:
    FieldSite site_of(int row, int side) const {
        // Positions count from 2 within the window. If the left column is 5 wide, the sides begin
        // at columns 2 and 7.
        const LayoutEntry& entry = map_.entry(first_ + side);
        return {map_.field_of(entry), entry, row + 2,
                2 + side * screen_.view().columns().width(first_)};
    }

    DataRecord& record_of(int row) { return rows_[static_cast<std::size_t>(row)]; }

    void block_field_show() {
        for (int row = 0; row < line_count_; ++row) {
            for (int side = 0; side <= last_side_; ++side) {
                const FieldSite site = site_of(row, side);
                entry_field_show(screen_.workspace(), site, record_of(row).text(site.field.place));
            }
        }
    }

    Key cell_enter() {
        const FieldSite site = site_of(row_, side_);
        screen_.console().field_help_line_show(site.field.label, site.field.help);
        const auto check = [&](DataRecord& record) {
            return field_check(screen_.workspace(), map_, site.field, record);
        };
        const FieldOutcome outcome =
            field_enter(screen_.workspace(), site, record_of(row_), {.check = check});
        // The flag gathers changes over all entries; a later cell left untouched must not reset
        // it.
        changed_ = changed_ || outcome.changed;
        return outcome.key;
    }

    /// Answers `Key::enter` while the cursor stays in the block. It leaves at the left side, and
    /// by the keys that do not move it. Enter, which comes as Right, goes on from the right-hand
    /// column to the next row, so that a run of typed rows stays in the block.
    Key cursor_move(Key key) {
        if (key == Key::right && side_ < last_side_) {
            ++side_;
        } else if (key == Key::right) {
            // On the last row nothing moves and the answer is still Key::enter, so Right does not
            // leave the block.
            if (row_ + 1 < line_count_) {
                ++row_;
                side_ = 0;
            }
        } else if (key == Key::left && side_ > 0) {
            --side_;
        } else if (key == Key::down || key == Key::up) {
            // Up and Down stop at the edges and keep the side: with three lines, Down in row 2
            // gives 3, which is clamped back to 2.
            row_ = std::clamp(row_ + (key == Key::down ? 1 : -1), 0, line_count_ - 1);
        } else if (key == Key::control_plus || key == Key::control_minus) {
            mark_toggle(screen_.console(), screen_.table(), screen_.current_head());
        } else {
            return key;
        }
        return Key::enter;
    }

    EntryScreen& screen_;
    const FieldMap& map_;
    std::vector<DataRecord> rows_;
    int first_ = 0;  ///< the layout entry of the left field
    int last_side_ = 0;
    int line_count_ = 0;
    int row_ = 0;
    int side_ = 0;
    bool changed_ = false;
};

}  // namespace

Key block_field_edit(EntryScreen& screen, const FieldSite& site) {
    return BlockEditor(screen).run(site.row);
}

}  // namespace kadro::records
