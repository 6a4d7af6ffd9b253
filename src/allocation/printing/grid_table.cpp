/*
 * Prints a table as one or more strips, each made of the label column and as many further columns
 * as the line width allows. A strip runs through all rows, turning pages as needed, before the
 * next strip begins at the column where it stopped. Text lines and grid lines are built by the
 * same routine, which sets the joints between columns and lets its caller write over the fill, so
 * the verticals stay aligned.
 */
#include "allocation/printing/grid_table.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/print/print_driver.h"

namespace kadro::allocation {
namespace {

// The values index the piece tables in pieces_of, so their order must match the order there.
enum class LineType { cells, top, inner, bottom };

// The characters of one line: its left end, the filling of a column, the joint before a plain
// column, the joint before a divided one, and its right end.
struct LinePieces {
    char left;
    char fill;
    char crossing;
    char divider;
    char right;
};

LinePieces pieces_of(LineType type, const GridStyle& style) {
    static constexpr std::string_view boxed[] = {"║ │║║"_cp, "╔═══╗"_cp, "├─┼║┤"_cp, "╚═══╝"_cp};
    static constexpr std::string_view plain[] = {"I III", "+---+", "+-+I+", "+---+"};
    const std::string_view pieces = (style.box_characters ? boxed : plain)[static_cast<int>(type)];
    // An 'I' in the plain patterns is a placeholder that gives way to the style's own vertical
    // character.
    const auto piece = [&](int n) { return pieces[n] == 'I' ? style.plain_vertical : pieces[n]; };
    return {piece(0), piece(1), piece(2), piece(3), piece(4)};
}

/// The label column and those beside it that share a line.
class Strip {
public:
    Strip(PrintDriver& printer, const GridTable& table, const GridStyle& style, std::size_t first)
        : printer_(printer), table_(table), style_(style) {
        // The 2 stands for the left and right edges; a further column adds its width and the one
        // joint before it. With labels of 4, columns of 10 and a line of 30, the sums are 6, 17,
        // 28 and 39, so two columns fit.
        int width = table.columns.front().width + 2;
        for (std::size_t column = first; column < table.columns.size(); ++column) {
            width += table.columns[column].width + 1;
            // The strip's first column is taken even if it is too wide. Without that, next_column
            // would not advance and grid_table_print would loop forever.
            if (width > style.line_width && column > first)
                break;
            columns_.push_back(column);
        }
    }

    std::size_t next_column() const { return columns_.back() + 1; }

    void print() {
        // Keeps the header together with the first row; the 1 is the grid line between them.
        if (!table_.rows.empty() && !has_room(table_.header.height + 1 + table_.rows[0].height))
            printer_.page_break_request();
        row_print(table_.header, LineType::top);
        int on_page = 0;
        for (const GridRow& row : table_.rows) {
            LineType above = LineType::inner;
            // A row that is first on its page is printed there whatever its height, since another
            // page would offer no more room. As on_page is above 0 here, a rows_per_page of 0
            // never matches and sets no limit.
            if (on_page > 0 && (on_page == style_.rows_per_page || !has_room(row.height))) {
                above = page_turn();
                on_page = 0;
            }
            row_print(row, above);
            ++on_page;
        }
        rule_print(LineType::bottom);
    }

private:
    bool has_room(int height) const {
        constexpr int rules = 2;
        constexpr int footer = 2;
        return printer_.lines_left() >= height + rules + footer;
    }

    /// Gives the line that stands above the next row.
    LineType page_turn() {
        // The box is closed before the break, while still on the old page. Without a repeated
        // header the next row has to open the new box itself, hence the top line.
        rule_print(LineType::bottom);
        printer_.page_break_request();
        if (!style_.repeats_header)
            return LineType::top;
        row_print(table_.header, LineType::top);
        return LineType::inner;
    }

    void row_print(const GridRow& row, LineType above) {
        rule_print(above, &row);
        for (int line = 0; line < row.height; ++line)
            line_print(LineType::cells, [&](std::size_t column, std::string& text) {
                // Cells are looked up by the table's column number, so a row must have one for
                // each column. A cell with fewer lines than the row is high leaves the rest blank.
                if (const auto& lines = row.cells[column].lines; line < std::ssize(lines))
                    text_place(text, 1, lines[line]);
            });
    }

    void rule_print(LineType type, const GridRow* below = nullptr) {
        line_print(type, [&](std::size_t column, std::string& text) {
            const std::string_view above = below ? below->cells[column].above : std::string_view();
            // The leading blanks only set the position: "  Mo" is written from place 3, and the
            // first two places keep the grid line.
            if (!is_blank(above))
                text_place(text, static_cast<int>(above.find_first_not_of(' ')) + 1,
                           trimmed(above));
        });
    }

    /// `write(column, text)` may write over the line's stretch of each column.
    template <typename Write>
    void line_print(LineType type, Write write) {
        const LinePieces pieces = pieces_of(type, style_);
        std::string line;
        for (const std::size_t column : columns_) {
            const GridColumn& shape = table_.columns[column];
            std::string text(shape.width, pieces.fill);
            write(column, text);
            line += column == 0 ? pieces.left : shape.divided ? pieces.divider : pieces.crossing;
            line += text;
        }
        printer_.print_line_emit(PrintLine().put(1, line + pieces.right));
    }

    PrintDriver& printer_;
    const GridTable& table_;
    const GridStyle& style_;
    // Starts with column 0, so that the labels appear in every strip.
    std::vector<std::size_t> columns_{0};
};

}  // namespace

void grid_table_print(PrintDriver& printer, const GridTable& table, const GridStyle& style) {
    // Begins at 1 because column 0 belongs to the strips themselves; a table with labels alone
    // prints nothing.
    for (std::size_t first = 1; first < table.columns.size() && !printer.stopped();) {
        if (first > 1)
            printer.print_line_emit({});
        Strip strip(printer, table, style, first);
        strip.print();
        first = strip.next_column();
    }
}

}  // namespace kadro::allocation
