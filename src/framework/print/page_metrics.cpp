/*
 * Works out from the paper, margins, font and pitch of a set-up how large a column and a line are
 * in printer dots, and how many fit on a page. page_metrics_compute first settles the printable
 * area, then measures the normal, bold and large fonts, and derives the column and line sizes from
 * the normal one. A MeasuredFont asks the printer for its character widths once, when it is made;
 * later widths are added up from that table.
 */
#include "framework/print/page_metrics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/print/print_line.h"

namespace kadro {
namespace {

constexpr std::string_view default_face = "Arial";
/// For the languages written with the letters of Central Europe.
constexpr std::string_view central_european_face = "Arial CE";
constexpr std::string_view central_european_languages = "cC";
constexpr int regular_weight = 400;
constexpr int bold_weight = 700;
constexpr double millimetres_per_inch = 25.4;
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int code_page_size = 256;

/// How a column's width weighs the average letter against the widest character.
struct PitchBlend {
    // Each share is a part of the sum of both: 12 and 1 make twelve thirteenths average and one
    // thirteenth widest.
    int average_share;
    int widest_share;
};
/// Pitch 1 and below, pitch 2, pitch 3 and above.
constexpr PitchBlend pitch_blends[] = {{12, 1}, {3, 1}, {3, 2}};
constexpr int widest_pitch = std::size(pitch_blends);

int dots_of(int millimetres) {
    return static_cast<int>(
        std::lround(millimetres * printer_dots_per_inch / millimetres_per_inch));
}

struct Span {
    int start = 0;
    int length = 0;
};

/// What two margins, in millimetres, leave of one side of the sheet.
Span between_margins(int sheet, int near_margin, int far_margin) {
    int near = dots_of(near_margin);
    int far = dots_of(far_margin);
    // Margins may take three quarters of the sheet at most and are otherwise shrunk in proportion.
    // On a sheet of 2400 dots, 2000 and 1000 become 1200 and 600. The far margin is the remainder,
    // so rounding cannot push the sum past the limit.
    if (const int most = sheet * 3 / 4; near + far > most) {
        near = near * most / (near + far);
        far = most - near;
    }
    return {near, sheet - near - far};
}

}  // namespace

int millimetres_of(int dots) {
    return static_cast<int>(std::lround(dots * millimetres_per_inch / printer_dots_per_inch));
}

MeasuredFont::MeasuredFont(Printers& printers, Font font) : font_(std::move(font)) {
    std::u32string code_page;
    // The characters go in byte order, so that a byte is also the index of its width.
    for (int byte = 0; byte < code_page_size; ++byte)
        code_page += to_unicode(static_cast<char>(byte));
    FontMeasures measures = printers.font_measure(font_, code_page);
    line_height_ = std::max(measures.line_height, 1);
    widths_ = std::move(measures.widths);
    // Characters that got no width count as 0, and width_of can look up whatever byte it meets.
    widths_.resize(code_page.size());
}

double MeasuredFont::width_of(std::string_view text) const {
    double width = 0;
    // Unsigned, because a negative character would index before the table.
    for (const unsigned char character : text)
        width += widths_[character];
    return width;
}

int MeasuredFont::pitch_char_width(int pitch) const {
    const auto average = static_cast<int>(std::lround(width_of(letters) / length_of(letters)));
    const auto widest = static_cast<int>(std::lround(std::ranges::max(widths_)));
    // Pitches outside 1 to 3 take the nearest blend. With an average of 20 and a widest of 40,
    // pitch 1 gives 287 / 13 = 22 dots, pitch 2 gives 102 / 4 = 25 and pitch 3 gives 143 / 5 = 28.
    const PitchBlend& blend = pitch_blends[std::clamp(pitch, 1, widest_pitch) - 1];
    const int shares = blend.average_share + blend.widest_share;
    // Rounded to the nearest dot; with an odd number of shares, from just below the half.
    const int width =
        (blend.average_share * average + blend.widest_share * widest + (shares + 1) / 2) / shares;
    // At least one dot, since the characters per line are found by dividing by this.
    return std::max(width, 1);
}

std::optional<std::string_view> language_printer_face(char language) {
    if (central_european_languages.find(language) == std::string_view::npos)
        return std::nullopt;
    return central_european_face;
}

Font printer_font_of(const PageSetup& setup, char language) {
    return {.face = to_utf8(setup.font_face.empty()
                                ? language_printer_face(language).value_or(default_face)
                                : setup.font_face),
            .height = setup.font_height > 0 ? setup.font_height : default_font_height,
            .weight = regular_weight};
}

PageMetrics page_metrics_compute(Printers& printers, const PageSetup& setup) {
    PageMetrics metrics{.paper = printers.paper(setup.landscape)};
    const int least_x = millimetres_of(metrics.paper.border_x);
    // The added millimetre more than makes up for the half that rounding down can lose.
    const int least_y = millimetres_of(metrics.paper.border_y) + 1;
    metrics.least_margins = {least_x, least_x, least_y, least_y};

    const Margins& margins = setup.options.margins;
    // The set-up's margins are raised to the least ones but not written back to it.
    const Span across = between_margins(metrics.paper.width, std::max(margins.left, least_x),
                                        std::max(margins.right, least_x));
    const Span down = between_margins(metrics.paper.height, std::max(margins.top, least_y),
                                      std::max(margins.bottom, least_y));
    metrics.printable = {across.start, down.start, across.length, down.length};

    const Font font = printer_font_of(setup);
    metrics.normal = {printers, font};
    metrics.bold = {printers, {font.face, font.height, bold_weight}};
    metrics.large = {printers, {font.face, font.height * 3 / 2, regular_weight}};

    metrics.char_width = metrics.normal.pitch_char_width(setup.options.pitch);
    metrics.line_height = metrics.normal.line_height();
    // Derived from the normal line, not measured from the large font: a line of 36 dots gives a
    // band of 60. Multiplying first keeps the fraction.
    metrics.band_height = metrics.line_height * 30 / 18;
    metrics.pen_width = metrics.line_height / 20 + 1;
    // Even a very narrow area keeps one column, and a very wide one stops at max_print_width.
    metrics.chars_per_line = std::clamp(across.length / metrics.char_width, 1, max_print_width);
    metrics.lines_per_page = std::max(down.length / metrics.line_height, 1);
    return metrics;
}

}  // namespace kadro
