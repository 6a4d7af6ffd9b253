#include "framework/print/page_frames.h"

#include <algorithm>

#include "data_format/code_page.h"
#include "data_format/letters.h"

namespace kadro {
namespace {

enum class Stroke : char { none, single, twin };

/// The frame characters that reach from their centre towards the start or the end of an axis.
struct Axis {
    std::string_view backward;
    std::string_view forward;
    bool horizontal;
};

constexpr Axis across{"─┤┐┘┬┴┼═╣╗╝╦╩╬"_cp, "─├┌└┬┴┼═╠╔╚╦╩╬"_cp, true};
constexpr Axis down{"│┤├┘└┴┼║╣╠╝╚╩╬"_cp, "│┤├┐┌┬┼║╣╠╗╔╦╬"_cp, false};
constexpr std::string_view twin_characters = "═║╣╠╗╔╝╚╦╩╬"_cp;

bool has(std::string_view characters, char character) {
    return characters.find(character) != characters.npos;
}

Stroke arm_of(char character, std::string_view reaching) {
    if (!has(reaching, character))
        return Stroke::none;
    return has(twin_characters, character) ? Stroke::twin : Stroke::single;
}

/// Two strokes for each cell of a row or column: before its centre and behind it. A stroke that
/// runs into the side of another frame character goes on to that one's centre.
std::vector<Stroke> half_cell_strokes(std::string_view cells, const Axis& axis) {
    std::vector<Stroke> strokes;
    for (const char cell : cells) {
        strokes.push_back(arm_of(cell, axis.backward));
        strokes.push_back(arm_of(cell, axis.forward));
    }
    for (std::size_t next = 1; next < cells.size(); ++next) {
        Stroke& leaving = strokes[2 * next - 1];
        Stroke& arriving = strokes[2 * next];
        if (cells[next - 1] == ' ' || cells[next] == ' ')
            continue;
        if (leaving == Stroke::none)
            leaving = arriving;
        else if (arriving == Stroke::none)
            arriving = leaving;
    }
    return strokes;
}

struct Pen {
    Drawing& drawing;
    int width;

    /// `stops` holds the edges and centres of the cells in turn; `at` lies on the other axis.
    void strokes_draw(std::string_view cells, const Axis& axis, const std::vector<int>& stops,
                      int at) const {
        const std::vector<Stroke> strokes = half_cell_strokes(cells, axis);
        for (std::size_t first = 0, end = 0; first < strokes.size(); first = end) {
            while (end < strokes.size() && strokes[end] == strokes[first])
                ++end;
            if (strokes[first] == Stroke::single) {
                line_draw(axis, stops[first], stops[end], at);
            } else if (strokes[first] == Stroke::twin) {
                for (const int side : {at - width, at + width})
                    line_draw(axis, stops[first] - width, stops[end] + width, side);
            }
        }
    }

    void line_draw(const Axis& axis, int from, int to, int at) const {
        drawing.shapes.emplace_back(axis.horizontal ? LineShape{{from, at}, {to, at}, width}
                                                    : LineShape{{at, from}, {at, to}, width});
    }
};

/// The frame characters of a row, with blanks for everything else.
std::string frame_cells(const PageRow& row, int columns) {
    std::string cells(columns, ' ');
    for (const PageLine& line : row.lines) {
        const std::string_view text = line.line.printed(columns);
        for (std::size_t column = 0; column < text.size(); ++column)
            if (frame_char_classify(text[column]))
                cells[column] = text[column];
    }
    return cells;
}

}  // namespace

void frames_draw(Drawing& drawing, std::span<const PageRow> rows, const PageMetrics& metrics,
                 Point origin) {
    if (rows.empty())
        return;
    const int columns = metrics.chars_per_line;
    std::vector<int> xs;
    for (int half = 0; half <= 2 * columns; ++half)
        xs.push_back(origin.x + half * metrics.char_width / 2);
    std::vector<int> ys{origin.y + rows.front().top};

    const Pen pen{drawing, metrics.pen_width};
    std::vector<std::string> column_cells(columns);
    for (const PageRow& row : rows) {
        const std::string cells = frame_cells(row, columns);
        const int middle = origin.y + row.top + row.height / 2;
        pen.strokes_draw(cells, across, xs, middle);
        ys.insert(ys.end(), {middle, origin.y + row.bottom()});
        for (int column = 0; column < columns; ++column)
            column_cells[column] += cells[column];
    }
    for (int column = 0; column < columns; ++column)
        pen.strokes_draw(column_cells[column], down, ys, xs[2 * column + 1]);
}

}  // namespace kadro
