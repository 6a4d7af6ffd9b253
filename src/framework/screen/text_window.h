// One rectangle of the character screen, with the text that was written into it.
#pragma once

#include "framework/screen/palette.h"
#include "platform/window.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadro {

struct TextCell {
    char character = ' ';
    Attribute attribute = 0;
    bool starts_run = true;
    bool fixed_pitch = false;
    bool centred = false;
    std::string covered_rest;  ///< As in `Cell`; set only when the windows are put together.

    bool operator==(const TextCell&) const = default;
};

struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    /// The rows of the window that the bar stands beside; 0 for all rows inside the frame. The
    /// screen itself has no frame and needs them.
    int first_row = 0;
    int row_count = 0;
};

/// Rows and columns count from 1 at the frame, so the inside begins at row 2, column 2.
class TextWindow {
public:
    TextWindow(CellArea area, bool framed, Attribute attribute);

    /// Cut at the right frame. The left frame takes no text either, but the bottom frame does, and
    /// what is written into the top frame joins the title.
    void write(std::string_view text, int row, int column, Attribute attribute, TextFlow flow);
    void blank();
    /// Keeps what fits.
    void resize(int height, int width);

    const TextCell& cell(int row, int column) const;
    std::string row_text(int row) const;
    /// A row as it shows: with its frame, and the title if it is the top row.
    std::vector<TextCell> row_shown(int row, Attribute frame, Attribute title_attribute,
                                    std::string_view default_title) const;

    bool framed() const { return framed_; }
    Attribute attribute() const { return attribute_; }
    int inner_width() const { return framed_ ? area.width - 2 : area.width; }
    int inner_height() const { return framed_ ? area.height - 2 : area.height; }

    CellArea area;  ///< On the screen, with the frame.
    /// A title that begins with '=' hides what was written into the top frame.
    std::string title;
    /// 0 centres the title. Otherwise the title is a header line that stands in the top frame from
    /// this column on, its blanks showing as the frame.
    int title_column = 0;
    int layout = 0;  ///< The layout it was opened from, or 0.
    std::optional<ScrollRange> scroll_bar;
    /// Its own place, while it stands aside for a field.
    std::optional<CellPosition> pushed_from;
    /// Pictures, placed in the window's own rows and columns.
    std::vector<std::shared_ptr<const Overlay>> overlays;

private:
    std::size_t index(int row, int column) const;
    std::string title_shown(std::string_view default_title) const;

    bool framed_;
    Attribute attribute_;
    std::vector<TextCell> cells_;
};

}  // namespace kadro
