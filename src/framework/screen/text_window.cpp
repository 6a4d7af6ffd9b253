/*
 * Keeps the cells of one window and adds its frame when a row is asked for. Writing clips a text
 * to the window and marks where runs start, which decides whether a character is set at its own
 * cell or follows the one before. The frame is not stored: row_shown draws it into a copy, taking
 * the title from the title member and from what was written into row 1. Rows and columns count
 * from 1 within the window.
 */
#include "framework/screen/text_window.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"

#include <algorithm>

namespace kadro {
namespace {

/// Frame pieces and shaded blocks are drawn cell by cell.
bool is_graphic(char character) {
    return frame_char_classify(character) || "░▒▓█▄▀"_cp.find(character) != std::string_view::npos;
}

/// Whether the character at a position of a text is set at its own cell.
bool starts_run(std::string_view text, std::size_t position, TextFlow flow) {
    if (position == 0 || flow == TextFlow::cells || is_graphic(text[position]) ||
        is_graphic(text[position - 1]))
        return true;
    // In "Mo  Di" prose starts anew at 'D' alone, after the second blank. Word flow starts at the
    // second blank as well, since a single blank or comma before a character is enough there.
    if (flow == TextFlow::prose)
        return position >= 2 && text.substr(position - 2, 2) == "  ";
    return text[position - 1] == ' ' || text[position - 1] == ',';
}

/// At most three blanks in a row.
std::string gaps_narrowed(std::string_view text) {
    std::string result;
    for (const char character : trimmed(text))
        if (character != ' ' || !result.ends_with("   "))
            result += character;
    return result;
}

}  // namespace

TextWindow::TextWindow(CellArea area, bool framed, Attribute attribute)
    : area(area), framed_(framed), attribute_(attribute) {
    // Needs area and attribute_, which the initialisers have set by now.
    blank();
}

std::size_t TextWindow::index(int row, int column) const {
    // Row by row: with width 20, row 2 and column 3 give 22. The width must therefore match the
    // one cells_ was laid out with.
    return static_cast<std::size_t>(row - 1) * area.width + column - 1;
}

const TextCell& TextWindow::cell(int row, int column) const {
    return cells_[index(row, column)];
}

void TextWindow::blank() {
    cells_.assign(static_cast<std::size_t>(area.height) * area.width, {.attribute = attribute_});
    // Pictures go with the text, so they have to be added again after a clearing.
    overlays.clear();
}

void TextWindow::resize(int height, int width) {
    TextWindow resized({area.row, area.column, height, width}, framed_, attribute_);
    // Copies the top left part that both sizes share; the rest stays blank. The old area must hold
    // until this is done, because cell() computes its index from the old width.
    for (int row = 1; row <= std::min(height, area.height); ++row)
        for (int column = 1; column <= std::min(width, area.width); ++column)
            resized.cells_[resized.index(row, column)] = cell(row, column);
    area = resized.area;
    cells_ = std::move(resized.cells_);
}

void TextWindow::write(std::string_view text, int row, int column, Attribute attribute,
                       TextFlow flow) {
    if (row < 1 || row > area.height)
        return;
    // In a framed window the side columns are kept from texts, but the first and the last row can
    // be written: row_shown uses them for the title and the bottom line.
    const int margin = framed_ ? 1 : 0;
    const int first = std::max(column, 1 + margin);
    const int last = std::min(column + length_of(text) - 1, area.width - margin);
    if (first > last)
        return;
    for (int at = first; at <= last; ++at) {
        // A text cut at the left starts its run at the first cell that is left of it.
        cells_[index(row, at)] = {.character = text[at - column],
                                  .attribute = attribute,
                                  .starts_run = at == first || starts_run(text, at - column, flow),
                                  .fixed_pitch = flow == TextFlow::cells};
    }
    // Keeps older text to the right from being set as a continuation of the new one.
    if (last < area.width)
        cells_[index(row, last + 1)].starts_run = true;
}

std::string TextWindow::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= area.width; ++column)
        text += cell(row, column).character;
    return text;
}

std::string TextWindow::title_shown(std::string_view default_title) const {
    // A title with '=' stands alone, without the text of row 1 or the default. Otherwise "Plan" in
    // row 1 and the title "1a" give "Plan   1a".
    if (title.starts_with('='))
        return gaps_narrowed(title.substr(1));
    std::string written = row_text(1);
    std::replace_if(written.begin(), written.end(), is_graphic, ' ');
    const std::string both = gaps_narrowed(written + "   " + title);
    return both.empty() ? gaps_narrowed(default_title) : both;
}

std::vector<TextCell> TextWindow::row_shown(int row, Attribute frame, Attribute title_attribute,
                                            std::string_view default_title) const {
    std::vector<TextCell> shown(&cell(row, 1), &cell(row, 1) + area.width);
    if (!framed_)
        return shown;

    const auto piece = [frame](char character) { return TextCell{character, frame}; };
    // With a title column the title stands at that place and is not centred; its blanks let the
    // line show through, and it stops before the right corner. Text written into row 1 does not
    // appear.
    if (row == 1 && title_column > 0) {
        std::fill(shown.begin(), shown.end(), piece(U'─'_cp));
        for (int i = 0; i < length_of(title) && title_column + i < area.width; ++i)
            if (title[i] != ' ')
                shown[title_column - 1 + i] = {.character = title[i],
                                               .attribute = title_attribute,
                                               .starts_run = i == 0 || title[i - 1] == ' '};
    } else if (row == 1) {
        std::fill(shown.begin(), shown.end(), piece(U'─'_cp));
        std::string text = title_shown(default_title);
        if (length_of(text) + 2 <= inner_width())
            text = ' ' + text + ' ';
        text.resize(std::min(length_of(text), inner_width()));
        // A title of 5 gets a blank on both sides if there is room; in a window of width 20 these
        // 7 characters start at index 6, which is column 7.
        const int start = (area.width - length_of(text)) / 2;
        for (int i = 0; i < length_of(text); ++i)
            shown[start + i] = {.character = text[i],
                                .attribute = title_attribute,
                                .starts_run = i == 0,
                                .centred = true};
    } else if (row == area.height) {
        // The bottom line gives way to whatever was written into it.
        const std::string text = row_text(row);
        // A blank row gives npos for both, so every position is below first and the whole line is
        // drawn.
        const std::size_t first = text.find_first_not_of(' ');
        const std::size_t last = text.find_last_not_of(' ');
        for (std::size_t at = 0; at < shown.size(); ++at)
            if (at < first || at > last)
                shown[at] = piece(U'─'_cp);
    }

    // A row with a line piece next to both sides counts as a dividing line, and is joined to the
    // frame.
    const bool ruled = shown[1].character == U'─'_cp && shown[area.width - 2].character == U'─'_cp;
    const std::string_view sides = row == 1             ? "┌┐"_cp
                                   : row == area.height ? "└┘"_cp
                                   : ruled              ? "├┤"_cp
                                                        : "││"_cp;
    // Comes last, because the branches above may have put line pieces into the corners.
    shown.front() = piece(sides.front());
    shown.back() = piece(sides.back());
    return shown;
}

}  // namespace kadro
