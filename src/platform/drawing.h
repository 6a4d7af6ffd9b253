// Shapes on a page or in the window: what the character cells cannot show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kadro {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string face;  ///< Empty for the default face.
    int height = 0;    ///< In the drawing's units. The window fits its own fonts.
    int weight = 0;    ///< 400 is regular, 700 bold, 0 the face's own.
    bool fixed_pitch = false;

    bool operator==(const Font&) const = default;
};

/// Pixels row by row, from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

/// One line of text from the left of its box on, clipped to it.
struct TextShape {
    Rect box;
    std::string text;
    Font font;
    Rgb colour;
};

struct LineShape {
    Point from;
    Point to;
    int thickness = 1;
    Rgb colour;
};

struct FillShape {
    Rect box;
    Rgb colour;
};

/// Stretched over its box.
struct BitmapShape {
    Rect box;
    std::shared_ptr<const Bitmap> bitmap;
};

/// A built-in picture, as large as fits its box.
struct SvgShape {
    Rect box;
    std::string_view svg;
};

using Shape = std::variant<TextShape, LineShape, FillShape, BitmapShape, SvgShape>;

/// Shapes from back to front, in units of the drawing's own choosing.
struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<Shape> shapes;
};

}  // namespace kadro
