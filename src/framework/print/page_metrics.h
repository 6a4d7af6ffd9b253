// How the characters of a printout fall on the graphic printer's paper.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data_format/letters.h"
#include "framework/print/page_setup.h"

namespace kadro {

/// A font with the width of every character of the code page.
class MeasuredFont {
public:
    MeasuredFont() = default;
    MeasuredFont(Printers& printers, Font font);

    const Font& font() const { return font_; }
    int line_height() const { return line_height_; }
    double width_of(std::string_view text) const;

    /// The width of one column: the wider the pitch, the nearer to the widest letter.
    int pitch_char_width(int pitch) const;

private:
    Font font_;
    int line_height_ = 1;
    std::vector<double> widths_;
};

/// Lengths are in dots unless they say otherwise.
struct PageMetrics {
    Paper paper;
    Margins least_margins;
    Rect printable;
    int char_width = 1;
    int line_height = 1;
    int band_height = 1;  ///< of a line in the large font
    int pen_width = 1;
    int chars_per_line = 1;
    int lines_per_page = 1;
    MeasuredFont normal;
    MeasuredFont bold;
    MeasuredFont large;
};

/// About 8 points, until the first set-up has fitted the font to the paper.
inline constexpr int default_font_height = 33;

/// Margins that leave less than a quarter of the paper are narrowed.
PageMetrics page_metrics_compute(Printers& printers, const PageSetup& setup);

/// The face that a language's letters need, which the first set-up stores and a printer font that
/// names no face takes.
std::optional<std::string_view> language_printer_face(char language = language_letter);
Font printer_font_of(const PageSetup& setup, char language = language_letter);
int millimetres_of(int dots);

}  // namespace kadro
