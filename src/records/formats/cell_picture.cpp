/*
 * Turns the cell fields of a print format into a grid of characters and back. The constructor
 * sizes the grid and has field_draw write each field as a run of its letter, with its number
 * inside; fields() scans the grid line by line and makes a record of each run. Numbers that do not
 * fit are left out of the picture, so a field may come back with another number than it had.
 */
#include "records/formats/cell_picture.h"

#include <algorithm>
#include <map>

#include "data_format/entity.h"
#include "data_format/print_formats.h"
#include "data_format/text.h"
#include "records/formats/print_format.h"

namespace kadro::records {
namespace {

constexpr int max_cell_columns = 70;
constexpr int max_cell_lines = 16;
constexpr int max_item_width = 18;
constexpr int max_text_width = 28;
constexpr int max_two_digits = 99;

constexpr char text_item = 'X';
constexpr std::string_view unnumbered_items = "=XZ";

/// What stands in a field's second place, if it fits.
std::string number_text(char item, int number, int width) {
    // A number below 10 is not shown for these items: X with 3 gives no digits. X with 12 gives
    // "12" at width 3 but nothing at width 2, since the letter needs a place too.
    if (number == 0 || (number == 1 && item == letter_of(ElementKind::lesson)) ||
        (number < 10 && unnumbered_items.find(item) != std::string_view::npos))
        return {};
    const std::string digits = std::to_string(number);
    // This one number is shown even without room for it; field_draw then makes the run longer than
    // the field's width.
    const bool always =
        item == letter_of(ElementKind::school_class) && number == CellField::all_classes;
    return always || length_of(digits) < width ? digits : "";
}

}  // namespace

// Whatever has the letter of the cell fields but not the code for double periods counts as single,
// so each cell field belongs to exactly one view.
bool is_cell_field(const DataRecord& record, CellView view) {
    return record.letter() == cell_field::single_code.front() &&
           record.is(cell_field::double_code) == (view == CellView::double_period);
}

CellPicture::CellPicture(std::span<const DataRecord> format, CellView view) : view_(view) {
    const DataRecord cell = format_record(format, format_cell::code);
    const FormatType type = format_type(format);
    columns_ = std::clamp(cell.number(format_cell::columns), 1, max_cell_columns);
    lines_ = std::clamp(cell.number(format_cell::lines), 1, max_cell_lines);

    int line_shift = 0;
    int column_shift = 0;
    if (view == CellView::double_period) {
        const bool periods_across =
            type == FormatType::line_per_day || type == FormatType::summary_line_per_element;
        int& size = periods_across ? columns_ : lines_;
        // Two periods and one line or column between them: a size of 5 becomes 11.
        size = 2 * size + 1;
        if (std::none_of(format.begin(), format.end(),
                         [&](const DataRecord& record) { return is_cell_field(record, view); })) {
            // Changes the parameter only. view_ stays double_period, so fields() stores the
            // borrowed picture as double-period fields.
            view = CellView::single_period;
            // Centres the single cell: for a size of 11 the shift is 11 / 4 + 1 = 3, so columns 1
            // to 5 move to 4 to 8, with three free on either side.
            if (type != FormatType::week_summary)
                (periods_across ? column_shift : line_shift) = size / 4 + 1;
        }
    }

    text_.assign(lines_, std::string(columns_, ' '));
    for (const CellField& field : cell_fields_of(format))
        if (field.of_double_period == (view == CellView::double_period) && field.width != 0)
            field_draw(field, line_shift, column_shift);
}

void CellPicture::field_draw(const CellField& field, int line_shift, int column_shift) {
    const char item = field.item;
    const int width = field.width;
    const int number = field.number;
    const int line = std::max(field.line, 1) + line_shift;
    const int column = std::max(field.column, 1) + column_shift;

    std::string run = item + number_text(item, number, width);
    run.resize(std::max(width, length_of(run)), item);

    // The grid grows for a field outside the cell, but lines_ and columns_ do not. Such a field
    // stays out of sight and is still there when fields() collects the runs.
    if (line > std::ssize(text_))
        text_.resize(line);
    std::string& text = text_[line - 1];
    text.resize(std::max(length_of(text), column - 1 + length_of(run)), ' ');
    text_place(text, column, run);
}

std::vector<DataRecord> CellPicture::fields() const {
    std::vector<DataRecord> fields;
    std::map<char, int> runs_of;
    for (int line = 0; line < std::ssize(text_); ++line) {
        const std::string& text = text_[line];
        // A run is a letter with the same letters and digits after it. "KK2 F" gives K in column 1
        // with width 3 and number 2, then F in column 5 with width 1 and number 1.
        for (int first = 0, end = 1; first < length_of(text); first = end++) {
            const char item = text[first];
            // A digit with no letter before it starts no run. A run that starts beyond column 99
            // is dropped, as its column would need three digits.
            if (item == ' ' || is_digit(item) || first >= max_two_digits)
                continue;
            std::string digits;
            for (; end < length_of(text) && (text[end] == item || is_digit(text[end])); ++end)
                if (text[end] != item && digits.size() < 2)
                    digits += text[end];

            // Counts the runs of a letter over all lines, those with digits included: "K5 K" gives
            // the numbers 5 and 2.
            const int run = ++runs_of[item];
            const int widest = item == text_item ? max_text_width : max_item_width;
            fields
                .emplace_back(view_ == CellView::double_period ? cell_field::double_code
                                                               : cell_field::single_code)
                .set(cell_field::item, item)
                .set_number(cell_field::column, first + 1)
                .set_number(cell_field::line, line + 1)
                .set_number(cell_field::width, std::min(end - first, widest))
                .set_number(cell_field::number, digits.empty() ? run : decimal_parse(digits));
        }
    }
    return fields;
}

}  // namespace kadro::records
