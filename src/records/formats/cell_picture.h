// The cell of a print format as the user sees and types it: each printed item a run of its letter.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data_format/print_format.h"

namespace kadro::records {

/// A format describes the cell of a single period and, if it likes, that of a double period.
enum class CellView { single_period, double_period };

/// Whether the record is a cell field of that view.
bool is_cell_field(const DataRecord& record, CellView view);

/// Lines and columns count from 1. The letters are the stored ones, not the localised ones.
class CellPicture {
public:
    /// `format` is the format's records from its F0 on. A format without fields for double periods
    /// shows its single-period fields in the middle of the larger cell.
    CellPicture(std::span<const DataRecord> format, CellView view);

    int columns() const { return columns_; }
    int lines() const { return lines_; }

    /// The part of a line that lies within the cell.
    std::string line(int number) const { return text_[number - 1].substr(0, columns_); }
    char at(int line, int column) const { return text_[line - 1][column - 1]; }
    void put(int line, int column, char character) { text_[line - 1][column - 1] = character; }

    /// One record for each run of a letter, including those beyond the edge of a cell that was
    /// made smaller.
    std::vector<DataRecord> fields() const;

    bool operator==(const CellPicture&) const = default;

private:
    void field_draw(const CellField& field, int line_shift, int column_shift);

    CellView view_;
    int columns_;
    int lines_;
    std::vector<std::string> text_;
};

}  // namespace kadro::records
