/*
 * Draws a resolution-independent drawing through any QPainter. drawing_paint maps the drawing's
 * own units onto the target rectangle and then hands the shapes one by one to ShapePainter, which
 * has an overload for each kind. Fonts and SVG images go through qt_font and svg_paint, which
 * other code can also call directly.
 */
#include "platform/qt/drawing_painter.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace kadro {
namespace {

QRectF qt_rect(const Rect& box) {
    return QRectF(box.x, box.y, box.width, box.height);
}

struct ShapePainter {
    QPainter& painter;

    void operator()(const TextShape& shape) const {
        painter.setFont(qt_font(shape.font));
        painter.setPen(qt_colour(shape.colour));
        // Text that does not fit its box is cut at the box's edges, since Qt::TextDontClip is not
        // given.
        painter.drawText(qt_rect(shape.box), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(shape.text));
    }

    void operator()(const LineShape& shape) const {
        // The square cap extends each end by half the thickness, so lines that meet at a corner
        // leave no notch. A thickness of 0 gives Qt's cosmetic pen, one pixel wide at any scale.
        painter.setPen(
            QPen(qt_colour(shape.colour), shape.thickness, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(shape.from.x, shape.from.y, shape.to.x, shape.to.y);
    }

    void operator()(const FillShape& shape) const {
        painter.fillRect(qt_rect(shape.box), qt_colour(shape.colour));
    }

    void operator()(const BitmapShape& shape) const {
        static_assert(sizeof(Rgb) == 3);
        const Bitmap& bitmap = *shape.bitmap;
        // The image borrows the bitmap's memory. The row length is passed because Qt otherwise
        // expects rows padded to four bytes: 5 pixels take 15 bytes here, not 16.
        const QImage image(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width,
                           bitmap.height, bitmap.width * sizeof(Rgb), QImage::Format_RGB888);
        painter.drawImage(qt_rect(shape.box), image.convertToFormat(QImage::Format_RGB32));
    }

    void operator()(const SvgShape& shape) const {
        svg_paint(painter, shape.svg, qt_rect(shape.box));
    }
};

}  // namespace

QFont qt_font(const Font& font) {
    // The Liberation faces have the measures of the two that the defaults are named after.
    QStringList faces = font.fixed_pitch ? QStringList{"Courier New", "Liberation Mono"}
                                         : QStringList{"Arial", "Liberation Sans"};
    // The requested face goes first, so the defaults remain as fallbacks when it is not installed.
    if (!font.face.empty())
        faces.prepend(QString::fromStdString(font.face));
    QFont result(faces);
    result.setStyleHint(font.fixed_pitch ? QFont::TypeWriter : QFont::SansSerif);
    // Qt rejects a pixel size of 0 or less, hence the minimum of 1.
    result.setPixelSize(std::max(font.height, 1));
    result.setKerning(false);
    // A weight of 0 or less keeps QFont's normal weight; 1000 is the largest that Qt accepts.
    if (font.weight > 0)
        result.setWeight(static_cast<QFont::Weight>(std::min(font.weight, 1000)));
    return result;
}

void svg_paint(QPainter& painter, std::string_view svg, const QRectF& box) {
    if (svg.empty())
        return;
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, box);
}

void drawing_paint(QPainter& painter, const Drawing& drawing, const QRectF& target) {
    if (drawing.width <= 0 || drawing.height <= 0)
        return;
    painter.save();
    // Clipping comes before the translation and scaling because the target is given in the
    // caller's coordinates.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    // The axes scale independently: a 400 by 200 drawing on an 800 by 600 target is stretched by 2
    // across and 3 down. The check above keeps zero sizes out of these divisions.
    painter.scale(target.width() / drawing.width, target.height() / drawing.height);
    for (const Shape& shape : drawing.shapes)
        std::visit(ShapePainter{painter}, shape);
    painter.restore();
}

}  // namespace kadro
