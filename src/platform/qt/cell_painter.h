// Paints rows of cells: text in two fonts, frames as lines, and shaded blocks as fills.
#pragma once

#include "platform/cell_geometry.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <QString>

#include <unordered_map>

class QPainter;

namespace kadro {

class CellPainter {
public:
    /// Sizes the fonts to the cells.
    CellPainter(const CellGeometry& geometry, Font variable_font, Font fixed_font);

    const CellGeometry& geometry() const { return geometry_; }
    const QFont& variable_font() const { return variable_font_; }
    QRect rect_of(const CellArea& area) const;

    void row_paint(QPainter& painter, int row, std::span<const Cell> cells) const;

private:
    /// A run set from its left edge starts `indent` pixels in, where it has the room.
    void text_run_draw(QPainter& painter, int row, int column, std::span<const Cell> run,
                       int indent) const;
    /// False for a character that the fonts must draw.
    bool graphic_draw(QPainter& painter, const QRect& box, const Cell& cell) const;
    /// A text shaped into glyphs and measured in one of the fonts.
    struct SetText {
        double width = 0;
        /// Its glyphs stand on the baseline of y 0.
        QList<QGlyphRun> glyphs;
    };
    /// Shaping a text costs more than drawing it, and a screen shows the same texts again and
    /// again, so each font keeps the texts it has set.
    const SetText& text_set(const QFont& font, const QString& text) const;

    CellGeometry geometry_;
    QFont variable_font_;
    QFont fixed_font_;
    /// From the top of a cell; both fonts stand on it.
    int baseline_;
    mutable std::unordered_map<QString, SetText> variable_texts_;
    mutable std::unordered_map<QString, SetText> fixed_texts_;
};

}  // namespace kadro
