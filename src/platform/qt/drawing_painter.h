// Paints a drawing, on the screen or on paper.
#pragma once

#include "platform/drawing.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace kadro {

inline QColor qt_colour(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

/// Its pixel size is the font's height.
QFont qt_font(const Font& font);

/// As large as fits the box, and centred in it.
void svg_paint(QPainter& painter, std::string_view svg, const QRectF& box);

/// Stretched over the target. Texts are centred vertically in their boxes.
void drawing_paint(QPainter& painter, const Drawing& drawing, const QRectF& target);

}  // namespace kadro
