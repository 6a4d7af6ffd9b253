// A page of the graphic printer: its rows of characters, and the drawing that they become.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/print/graphic_printer.h"
#include "framework/print/print_line.h"

namespace kadro {

struct PageLine {
    PrintLine line;  ///< cut to the width of the page
    Emphasis emphasis = Emphasis::none;
};

struct PageRow {
    int top = 0;  ///< in dots below the top of the printable area
    int height = 0;
    std::vector<PageLine> lines;  ///< several when they overprint

    int bottom() const { return top + height; }
};

/// What holds for a whole page, even if the set-up changes while it is being filled.
struct PageStyle {
    PageMetrics metrics;
    bool graphic_symbols = true;
    bool colour = false;
    std::optional<PagePicture> picture;
};

/// Adds the picture, shades, texts and frames of adjacent rows; `origin` is where the top left
/// corner of the printable area falls in the drawing.
void rows_draw(Drawing& drawing, std::span<const PageRow> rows, const PageStyle& style,
               Point origin);

}  // namespace kadro
