#include "framework/print/page.h"

#include <algorithm>

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/print/page_frames.h"
#include "framework/print/printer_types.h"
#include "framework/screen/palette.h"

namespace kadro {
namespace {

constexpr std::string_view shades = "░▒▓█"_cp;
constexpr std::array<int, 4> shade_greys{220, 200, 170, 140};
constexpr int highlight_darkening = 50;
constexpr char red_code = 1;
constexpr int hatch_spacing = 12;

bool is_shade(char character) {
    return shades.find(character) != shades.npos;
}

bool parts_words(char character) {
    return character == ' ' || character == ',';
}

/// Draws the texts and shades of one line. Columns count from 0 here.
class LinePainter {
public:
    LinePainter(Drawing& drawing, const PageStyle& style, const PageLine& line, Point corner,
                int height)
        : drawing_(drawing), style_(style), metrics_(style.metrics), line_(line.line),
          emphasis_(line.emphasis), text_(line_.printed()), corner_(corner), height_(height) {}

    void paint() {
        for (int first = 0, end = 0; first < length_of(text_); first = end) {
            for (end = first + 1; end < length_of(text_) && !starts_run(end, first);)
                ++end;
            run_paint(first, end);
        }
        // What is too wide for its room is set smaller, so that it neither overlaps nor is clipped.
        // The texts of a band shrink together.
        double band_scale = 1;
        for (const Text& text : texts_)
            band_scale = std::min(band_scale, scale_that_fits(text));
        for (const Text& text : texts_)
            text_paint(text, is_band() ? band_scale : scale_that_fits(text));
    }

private:
    struct Text {
        std::string_view characters;
        Rect room;
        char attribute = 0;
        bool centred = false;
    };

    bool is_frame(int column) const {
        return column >= 0 && column < length_of(text_) && frame_char_classify(text_[column]);
    }

    char attribute(int column) const {
        return emphasis_ == Emphasis::none ? '\0' : line_.attribute_at(column + 1);
    }

    bool is_band() const { return line_.kind == LineKind::band && style_.graphic_symbols; }

    /// A band with verticals has one centred text in each cell.
    bool centres_cells() const { return is_band() && text_.find_first_of("│║"_cp) != text_.npos; }

    bool starts_run(int column, int run_start) const {
        const char before = text_[column - 1];
        const char here = text_[column];
        if (is_frame(column) || is_frame(column - 1) ||
            (before != here && (is_shade(before) || is_shade(here))))
            return true;
        if (centres_cells())
            return false;
        if (here != ' ' && attribute(column) != attribute(run_start))
            return true;
        switch (line_.placement) {
        case Placement::words:  // In the large font a single blank is too narrow to align by.
            return parts_words(before) && !parts_words(here) &&
                   (!is_band() || (column > 1 && text_[column - 2] == ' '));
        case Placement::characters: return true;
        case Placement::sections: return std::ranges::count(line_.sections, column + 1) > 0;
        default: return false;
        }
    }

    Rect cells(int first, int end) const {
        return {corner_.x + first * metrics_.char_width, corner_.y,
                (end - first) * metrics_.char_width, height_};
    }

    void run_paint(int first, int end) {
        const std::string_view run = text_.substr(first, end - first);
        if (is_blank(run) || (style_.graphic_symbols && is_frame(first)))
            return;
        if (style_.graphic_symbols && is_shade(run.front()))
            return shade_paint(first, end);

        Rect room = cells(first, end);
        if (centres_cells() && is_frame(first - 1) && is_frame(end)) {
            texts_.push_back({trimmed(run), room, attribute(first), true});
            return;
        }
        first += static_cast<int>(run.find_first_not_of(' '));
        room = cells(first, end == length_of(text_) ? metrics_.chars_per_line : end);
        if (is_frame(end))
            room.width += metrics_.char_width / 4;
        else if (end < length_of(text_) && text_[end - 1] == ' ')
            room.width -= metrics_.char_width / 3;
        texts_.push_back({trimmed(run), room, attribute(first)});
    }

    const MeasuredFont& font_for(char attribute) const {
        if (is_band())
            return metrics_.large;
        return attribute != 0 && emphasis_ == Emphasis::highlight ? metrics_.bold : metrics_.normal;
    }

    double scale_that_fits(const Text& text) const {
        const double width = font_for(text.attribute).width_of(text.characters);
        return width > text.room.width ? text.room.width / width : 1;
    }

    void text_paint(const Text& text, double scale) {
        const MeasuredFont& measured = font_for(text.attribute);
        Font font = measured.font();
        font.height = std::max(static_cast<int>(font.height * scale), 1);
        Rect box = text.room;
        if (text.centred)
            box.x += static_cast<int>(box.width - measured.width_of(text.characters) * scale) / 2;
        box.width += metrics_.char_width;  // for the overhang of the last letter
        drawing_.shapes.emplace_back(
            TextShape{box, to_utf8(text.characters), font, ink_of(text.attribute)});
    }

    Rgb ink_of(char attribute) const {
        if (emphasis_ != Emphasis::colour || !style_.colour)
            return {};
        return Palette::ink(static_cast<Attribute>(print_colour_of(attribute).screen_colour));
    }

    void shade_paint(int first, int end) {
        const bool highlighted = emphasis_ == Emphasis::highlight && attribute(first) != 0;
        const auto grey = static_cast<std::uint8_t>(shade_greys[shades.find(text_[first])] -
                                                    (highlighted ? highlight_darkening : 0));
        const char colour =
            emphasis_ == Emphasis::colour ? print_colour_of(attribute(first)).code : 0;
        if (colour == 0)
            drawing_.shapes.emplace_back(FillShape{cells(first, end), {grey, grey, grey}});
        else if (colour == red_code && style_.colour)
            hatch_paint(cells(first, end), {grey, 0, 0});
        else
            hatch_paint(cells(first, end), {grey, grey, grey});
    }

    /// The lines lie on one grid for the whole page, so that neighbouring hatches meet.
    void hatch_paint(Rect box, Rgb colour) {
        const auto first_line = [](int from) {
            return from + hatch_spacing - 1 - from % hatch_spacing;
        };
        const int right = box.x + box.width;
        const int bottom = box.y + box.height;
        for (int x = first_line(box.x); x < right; x += hatch_spacing)
            drawing_.shapes.emplace_back(LineShape{{x, box.y}, {x, bottom}, 2, colour});
        for (int y = first_line(box.y); y < bottom; y += hatch_spacing)
            drawing_.shapes.emplace_back(LineShape{{box.x, y}, {right, y}, 2, colour});
    }

    Drawing& drawing_;
    const PageStyle& style_;
    const PageMetrics& metrics_;
    const PrintLine& line_;
    Emphasis emphasis_;
    std::string_view text_;
    Point corner_;
    int height_;
    std::vector<Text> texts_;
};

void picture_draw(Drawing& drawing, const PagePicture& picture, const PageMetrics& metrics,
                  Point origin) {
    const CellArea& area = picture.area;
    if (!picture.bitmap || area.width < 1 || area.height < 1)
        return;
    const Rect box{origin.x + (area.column - 1) * metrics.char_width,
                   origin.y + (area.row - 1) * metrics.line_height, area.width * metrics.char_width,
                   area.height * metrics.line_height};
    if (box.y < drawing.height && box.y + box.height > 0)
        drawing.shapes.emplace_back(BitmapShape{box, picture.bitmap});
}

}  // namespace

void rows_draw(Drawing& drawing, std::span<const PageRow> rows, const PageStyle& style,
               Point origin) {
    if (style.picture)
        picture_draw(drawing, *style.picture, style.metrics, origin);
    for (const PageRow& row : rows)
        for (const PageLine& line : row.lines)
            LinePainter(drawing, style, line, {origin.x, origin.y + row.top}, row.height).paint();
    if (style.graphic_symbols)
        frames_draw(drawing, rows, style.metrics, origin);
}

}  // namespace kadro
