/*
 * Draws a row of character cells in two passes: first the paper, merged over neighbours of one
 * colour, then the contents on top. Frame and shade characters become filled rectangles, and the
 * rest is gathered into runs of like cells that are set as text and fitted to their room. Shaped
 * texts are kept for each font, so a repeated text is only drawn again. Columns count from 1 in
 * the geometry but from 0 in the span of cells, hence the many additions of 1.
 */
#include "platform/qt/cell_painter.h"

#include "platform/figures.h"
#include "platform/qt/drawing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace kadro {
namespace {

/// How many lines go from the centre of a cell to each of its edges.
struct BoxPiece {
    char32_t glyph;
    int left, right, up, down;
};

constexpr BoxPiece box_pieces[] = {
    {U'─', 1, 1, 0, 0}, {U'│', 0, 0, 1, 1}, {U'┌', 0, 1, 0, 1}, {U'┐', 1, 0, 0, 1},
    {U'└', 0, 1, 1, 0}, {U'┘', 1, 0, 1, 0}, {U'├', 0, 1, 1, 1}, {U'┤', 1, 0, 1, 1},
    {U'┬', 1, 1, 0, 1}, {U'┴', 1, 1, 1, 0}, {U'┼', 1, 1, 1, 1}, {U'═', 2, 2, 0, 0},
    {U'║', 0, 0, 2, 2}, {U'╔', 0, 2, 0, 2}, {U'╗', 2, 0, 0, 2}, {U'╚', 0, 2, 2, 0},
    {U'╝', 2, 0, 2, 0}, {U'╠', 0, 2, 2, 2}, {U'╣', 2, 0, 2, 2}, {U'╦', 2, 2, 0, 2},
    {U'╩', 2, 2, 2, 0}, {U'╬', 2, 2, 2, 2},
};

/// The halves of the cell's height that it fills: 0 to 2.
struct Block {
    char32_t glyph;
    Rgb colour;
    int from, to;
};

constexpr Block blocks[] = {
    {U'█', {0, 255, 255}, 0, 2},   {U'▄', {0, 255, 255}, 1, 2},  {U'▀', {0, 255, 255}, 0, 1},
    {U'░', {192, 192, 192}, 0, 2}, {U'▒', {80, 180, 180}, 0, 2}, {U'▓', {100, 200, 200}, 0, 2},
};

// Each arm runs from the cell's edge past its centre, so that pieces in neighbouring cells join.
// Thickness grows with the cell: a height of 20 gives 1 pixel, 30 gives 2.
void box_piece_draw(QPainter& painter, const QRect& box, const BoxPiece& piece, QColor ink) {
    const int line = box.height() / 30 + 1;
    const int x = box.x() + box.width() / 2;
    const int y = box.y() + box.height() / 2;
    // A stroke goes on to the far line of a double one that crosses it.
    const int reach_x = std::max(piece.up, piece.down) == 2 ? line : 0;
    const int reach_y = std::max(piece.left, piece.right) == 2 ? line : 0;
    const auto stroke = [&](int count, QPoint from, QPoint to, QPoint apart) {
        // This constructor counts both corners as inside, hence each "- 1" in the calls below.
        const QRect single(from, to);
        if (count == 1)
            painter.fillRect(single, ink);
        // The two strokes lie one thickness to either side of the centre line, which leaves a gap
        // of one thickness. A count of 0 draws nothing.
        for (const QPoint offset : {-apart, apart})
            if (count == 2)
                painter.fillRect(single.translated(offset), ink);
    };
    stroke(piece.left, {box.left(), y}, {x + reach_x + line - 1, y + line - 1}, {0, line});
    stroke(piece.right, {x - reach_x, y}, {box.right(), y + line - 1}, {0, line});
    stroke(piece.up, {x, box.top()}, {x + line - 1, y + reach_y + line - 1}, {line, 0});
    stroke(piece.down, {x, y - reach_y}, {x + line - 1, box.bottom()}, {line, 0});
}

bool continues_run(const Cell& before, const Cell& cell) {
    return !cell.starts_run && cell.ink == before.ink && cell.paper == before.paper &&
           cell.fixed_pitch == before.fixed_pitch;
}

QFont font_sized(Font font, double height) {
    font.height = static_cast<int>(height);
    return qt_font(font);
}

}  // namespace

CellPainter::CellPainter(const CellGeometry& geometry, Font variable_font, Font fixed_font)
    : geometry_(geometry),
      // At these sizes a capital of the one, and every letter of the other, is as wide as a cell.
      variable_font_(font_sized(
          variable_font, std::min(geometry.cell_width() * 1.45, geometry.cell_height() * 0.8))),
      fixed_font_(font_sized(
          fixed_font, std::min(geometry.cell_width() * 1.65, geometry.cell_height() * 0.84))) {
    const QFontMetricsF metrics(variable_font_);
    // Centres the span from ascent to descent: a cell height of 20 with ascent 12 and descent 4
    // gives (20 + 12 - 4) / 2 = 14, with 2 pixels free above and below.
    baseline_ = qRound((geometry.cell_height() + metrics.ascent() - metrics.descent()) / 2);
}

QRect CellPainter::rect_of(const CellArea& area) const {
    const Rect box = geometry_.rect_of(area);
    return {box.x, box.y, box.width, box.height};
}

void CellPainter::row_paint(QPainter& painter, int row, std::span<const Cell> cells) const {
    const int count = static_cast<int>(cells.size());
    for (int start = 0, end = 1; start < count; start = end++) {
        while (end < count && cells[end].paper == cells[start].paper)
            ++end;
        painter.fillRect(rect_of({row, start + 1, 1, end - start}), qt_colour(cells[start].paper));
    }
    // A second pass, because a glyph can reach over its cell and a neighbour's paper filled later
    // would cut it off.
    for (int start = 0, end = 1; start < count; start = end++) {
        if (graphic_draw(painter, rect_of({row, start + 1, 1, 1}), cells[start]))
            continue;
        while (end < count && continues_run(cells[end - 1], cells[end]))
            ++end;
        // Text right after a key's name or a field, set in the fixed font on a paper of its own,
        // keeps off its edge.
        const bool after_field = start > 0 && cells[start - 1].fixed_pitch &&
                                 cells[start - 1].paper != cells[start].paper;
        text_run_draw(painter, row, start + 1, cells.subspan(start, end - start),
                      after_field ? geometry_.cell_width() / 3 : 0);
    }
}

const CellPainter::SetText& CellPainter::text_set(const QFont& font, const QString& text) const {
    // Enough for several screens full of different texts.
    constexpr std::size_t most_texts = 20'000;
    // The font's address picks the cache, so the caller must pass the member itself; a copy of the
    // fixed font would land among the variable texts.
    std::unordered_map<QString, SetText>& texts =
        &font == &fixed_font_ ? fixed_texts_ : variable_texts_;
    if (const auto known = texts.find(text); known != texts.end())
        return known->second;
    // A full cache is dropped whole, and references given out before die with it, so a caller must
    // be done with one text before it asks for the next.
    if (texts.size() >= most_texts)
        texts.clear();

    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Moves the line up by its ascent, which puts the baseline at y 0, where the drawing transform
    // expects it.
    line.setPosition({0, -line.ascent()});
    return texts[text] = {.width = QFontMetricsF(font).horizontalAdvance(text),
                          .glyphs = layout.glyphRuns()};
}

bool CellPainter::graphic_draw(QPainter& painter, const QRect& box, const Cell& cell) const {
    // Box and block characters begin here in Unicode, so ordinary text leaves before the tables
    // are searched.
    if (cell.glyph < U'─')
        return false;
    for (const BoxPiece& piece : box_pieces) {
        if (piece.glyph == cell.glyph) {
            box_piece_draw(painter, box, piece, qt_colour(cell.ink));
            return true;
        }
    }
    for (const Block& block : blocks) {
        if (block.glyph == cell.glyph) {
            // Both edges are taken from the full height, so the halves of an odd one meet: of 15
            // pixels the upper gets 7 and the lower 8.
            const int top = box.height() * block.from / 2;
            painter.fillRect(box.x(), box.y() + top, box.width(), box.height() * block.to / 2 - top,
                             qt_colour(block.colour));
            return true;
        }
    }
    return false;
}

void CellPainter::text_run_draw(QPainter& painter, int row, int column, std::span<const Cell> run,
                                int indent) const {
    QString text;
    for (const Cell& cell : run)
        text += QChar(static_cast<char16_t>(cell.glyph));
    // Joined before the trailing blanks are dropped, as those between the visible part and the
    // covered rest must keep their room.
    const QString whole = text + QString::fromStdU32String(run.back().covered_rest);
    while (text.endsWith(' '))
        text.chop(1);
    if (text.isEmpty())
        return;

    const QFont& font = run.front().fixed_pitch ? fixed_font_ : variable_font_;
    painter.setFont(font);
    painter.setPen(qt_colour(run.front().ink));
    // What is wider than its cells is narrowed: a cut word would be worse to read.
    const auto draw = [&](const QString& piece, int first, int cells, double share_of_room_before) {
        const QRect box = rect_of({row, first, 1, cells});
        const SetText& set = text_set(font, piece);
        const double width = set.width;
        // Text 120 wide in a box of 100 shrinks to 5/6, while text 80 wide stays as it is. The
        // lower bound of 1 keeps a text without width from dividing by zero.
        const double scale = std::min(box.width() / std::max(width, 1.0), 1.0);
        const double room = box.width() - width * scale;
        // The share is the part of the free room that goes before the text: 0 sets it left at the
        // indent, 0.5 centres it, and 0.9 puts it near the right edge.
        const double x = box.x() + (share_of_room_before == 0 ? std::min<double>(indent, room)
                                                              : room * share_of_room_before);
        painter.setTransform(QTransform(scale, 0, 0, 1, qRound(x), box.y() + baseline_));
        for (const QGlyphRun& glyphs : set.glyphs)
            painter.drawGlyphRun({0, 0}, glyphs);
        painter.resetTransform();
    };

    const int length = static_cast<int>(text.size());
    // Set one character to a cell, so that columns line up whatever the font's own advance is.
    if (run.front().fixed_pitch) {
        for (int index = 0; index < length; ++index)
            draw(text.mid(index, 1), column + index, 1, 0.5);
    } else if (!run.back().covered_rest.empty()) {
        // Set as if nothing covered it, and cut at the edge of the window above.
        painter.setClipRect(rect_of({row, column, 1, static_cast<int>(run.size())}));
        draw(whole, column, static_cast<int>(whole.size()), run.front().centred ? 0.5 : 0);
        painter.setClipping(false);
    } else if (run.front().centred) {
        draw(text.trimmed(), column, static_cast<int>(run.size()), 0.5);
    } else if (is_figure(text.toStdU32String())) {
        // The box ends with the last character and not with the run, so trailing blanks still hold
        // a figure off the right.
        draw(text, column, length, 0.9);
    } else if (length == 1) {
        draw(text, column, 1, 0.5);
    } else {
        draw(text, column, static_cast<int>(run.size()), 0);
    }
}

}  // namespace kadro
