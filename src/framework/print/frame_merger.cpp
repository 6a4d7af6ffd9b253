#include "framework/print/frame_merger.h"

#include <algorithm>
#include <utility>

#include "data_format/code_page.h"
#include "data_format/letters.h"

namespace kadro {
namespace {

constexpr char vertical = U'│'_cp;
constexpr char double_vertical = U'║'_cp;
constexpr char horizontal = U'─'_cp;

/// Each character of `from` becomes the one in the same place of `to`.
struct Replacement {
    std::string_view from;
    std::string_view to;

    char operator()(char character) const {
        const std::size_t at = from.find(character);
        return at == from.npos ? character : to[at];
    }
};

constexpr Replacement outer_row{"┤┐└┴┬├─┼┌┘"_cp, "║╗╚══║═║╔╝"_cp};
constexpr Replacement outer_row_at_double_column{"│┬┴"_cp, "║╦╩"_cp};
constexpr Replacement inner_row_at_double_column{"│┤├┼┐└┌┘┬┴"_cp, "║║║║╗╚╔╝──"_cp};
/// A rule drawn double. Bytes 182, 207, 209, 199 and 215 are the junctions of a single rule with
/// double verticals in the printers' graphic sets; they become double junctions, unless the
/// language reads them as letters.
constexpr Replacement double_rule{"\xC4\xC5\xC2\xC1\xB6\xCF\xD1\xC7\xD7",
                                  "\xCD\xCD\xCD\xCD\xB9\xCA\xCB\xCC\xCE"};

bool is_frame(char character) {
    return character == '|' || frame_char_classify(character);
}

bool is_vertical(char character) {
    return character == '|' || character == vertical || character == double_vertical;
}

bool is_horizontal(char character) {
    return character == horizontal || character == U'═'_cp;
}

bool has_frames(std::string_view line) {
    return std::ranges::any_of(line, is_frame);
}

/// A blank outside the line, also for the column before the first.
char at(std::string_view line, std::size_t column) {
    return column < line.size() ? line[column] : ' ';
}

/// The columns of a line, and of its neighbours where no empty line lies between.
struct Rows {
    std::string_view above;
    std::string_view line;
    std::string_view below;
};

char joined(const Rows& rows, std::size_t column) {
    const char self = rows.line[column];
    const char up = at(rows.above, column);
    const char down = at(rows.below, column);
    // Verticals that stand side by side are parallel lines, not a ladder.
    const auto beside = [&](std::size_t neighbour) {
        const char other = at(rows.line, neighbour);
        return is_vertical(self) && is_vertical(other) ? ' ' : other;
    };
    const char left = beside(column - 1);
    const char right = beside(column + 1);
    const auto by_sides = [&](std::string_view both_left_right, char neither) {
        if (is_frame(left))
            return both_left_right[is_frame(right) ? 0 : 1];
        return is_frame(right) ? both_left_right[2] : neither;
    };

    if (is_frame(up) && is_frame(down)) {
        const bool beside_one_vertical =
            is_frame(left) != is_frame(right) && (is_vertical(left) || is_vertical(right));
        return beside_one_vertical ? vertical : by_sides("┼┤├"_cp, vertical);
    }
    if (is_frame(up))
        return is_horizontal(self) && is_horizontal(up) ? horizontal : by_sides("┴┘└"_cp, self);
    if (is_frame(down))
        return is_horizontal(self) && is_horizontal(down) ? horizontal : by_sides("┬┐┌"_cp, self);
    if (is_horizontal(self))
        return horizontal;
    if (!has_frames(rows.above))
        return U'┬'_cp;
    return has_frames(rows.below) ? U'┼'_cp : horizontal;
}

}  // namespace

std::optional<PrintLine> FrameMerger::push(PrintLine line, FrameMode mode) {
    const bool adjacent = line.carriage() == carriage::next_line;
    std::optional<PrintLine> released = release(adjacent ? line.printed() : "", mode);
    if (!adjacent)
        above_.clear();
    held_ = std::move(line);
    return released;
}

std::optional<PrintLine> FrameMerger::flush(FrameMode mode) {
    std::optional<PrintLine> released = release("", mode);
    above_.clear();
    return released;
}

std::optional<PrintLine> FrameMerger::release(std::string_view below, FrameMode mode) {
    if (!held_)
        return std::nullopt;
    PrintLine line = *std::exchange(held_, std::nullopt);
    const std::string as_sent(line.printed());
    if (mode != FrameMode::off)
        for (std::size_t column = 0; column < as_sent.size(); ++column)
            if (is_frame(as_sent[column]))
                line.text[column + 1] = joined({above_, as_sent, below}, column);
    if (mode == FrameMode::double_outer && has_frames(as_sent))
        outer_frame_double(line, above_, below);
    above_ = as_sent;
    return line;
}

void FrameMerger::outer_frame_double(PrintLine& line, std::string_view above,
                                     std::string_view below) {
    const std::string_view columns = line.printed();
    const bool top = !has_frames(above);
    const bool inner = !top && has_frames(below);
    if (top)
        double_columns_ = {
            static_cast<std::size_t>(std::ranges::find_if(columns, is_frame) - columns.begin())};
    if (columns.back() == U'┐'_cp)
        double_columns_.insert(columns.size() - 1);
    for (std::size_t column = 0; column < below.size(); ++column)
        if (below[column] == double_vertical)
            double_columns_.insert(column);

    for (std::size_t column = 0; column < columns.size(); ++column) {
        char& character = line.text[column + 1];
        if (double_columns_.contains(column))
            character =
                (inner ? inner_row_at_double_column : outer_row_at_double_column)(character);
        if (!inner)
            character = outer_row(character);
        else if (line.double_rule && is_frame(character))
            character = double_rule(character);
    }
}

}  // namespace kadro
