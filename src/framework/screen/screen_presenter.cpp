/*
 * Composes the text windows into one picture of the screen and passes on to the platform's window
 * the parts that differ from last time. Each kind of content, from rows and title to buttons,
 * scroll bars and overlays, has a shown_ member that records what was handed over last; replace
 * compares with it and updates it. Windows are laid in their stacking order, and the running input
 * comes on top. Pictures and scroll bars are not cells, so they are left out where a higher window
 * covers them.
 */
#include "framework/screen/screen_presenter.h"

#include "data_format/code_page.h"
#include "data_format/text.h"

#include <algorithm>

namespace kadro {
namespace {

constexpr std::string_view fallback_symbol = "function";

/// Replaces what is shown, and tells whether that changed it.
template <typename State>
bool replace(State& shown, State wanted) {
    if (shown == wanted)
        return false;
    shown = std::move(wanted);
    return true;
}

/// The run that is about to be covered from a column on keeps the text it loses.
void covered_rest_keep(std::vector<TextCell>& row, std::size_t column) {
    // Columns count from 1, so the cell before the covered one is at column - 2; at the left edge
    // there is none to keep the text.
    if (column < 2)
        return;
    // If "Hello" is one run in columns 1 to 5 and is covered from column 3, the cell of 'e' keeps
    // "llo". Text that a covered cell was itself keeping is taken along, so that several layers do
    // not lose it.
    for (std::size_t at = column - 1; at < row.size() && !row[at].starts_run; ++at)
        row[column - 2].covered_rest += row[at].character + row[at].covered_rest;
}

/// Copies cells into a row from a column on, as far as the row goes.
void cells_lay(std::vector<TextCell>& row, int column, const std::vector<TextCell>& cells) {
    const int width = static_cast<int>(row.size());
    const int end = column + static_cast<int>(cells.size());
    // Must come before the copying, which overwrites the characters to be kept.
    covered_rest_keep(row, std::max(column, 1));
    // Cells left of column 1 or beyond the row are skipped, while at - column still finds the
    // matching cell: from column -1 on, the first one laid is cells[2].
    for (int at = std::max(column, 1); at < std::min(end, width + 1); ++at)
        row[at - 1] = cells[at - column];
    // What remains to the right has lost the head of its run, and must start one of its own rather
    // than continue the text just laid.
    if (end >= 1 && end <= width)
        row[end - 1].starts_run = true;
}

std::vector<TextCell> field_cells(std::string_view text, Attribute attribute) {
    std::vector<TextCell> cells;
    for (const char character : text)
        cells.push_back({.character = character, .attribute = attribute, .fixed_pitch = true});
    return cells;
}

char32_t glyph_of(char character) {
    constexpr char32_t soft_hyphen = U'\u00AD';  // It has no width in any font.
    const char32_t glyph = to_unicode(character);
    return glyph == soft_hyphen ? U'-' : glyph;
}

Cell cell_of(const TextCell& cell) {
    std::u32string covered_rest;
    for (const char character : cell.covered_rest)
        covered_rest += glyph_of(character);
    return {.glyph = glyph_of(cell.character),
            .ink = Palette::ink(cell.attribute),
            .paper = Palette::paper(cell.attribute),
            .starts_run = cell.starts_run,
            .fixed_pitch = cell.fixed_pitch,
            .centred = cell.centred,
            .covered_rest = std::move(covered_rest)};
}

// The window must have a scroll bar, as the range is read unchecked. A row count of 0 means all
// rows but the first and the last: a window at row 5 with height 10 gets rows 6 to 13. Otherwise
// first_row counts within the window: 3 with a count of 4 gives rows 7 to 10.
CellArea scroll_bar_area(const TextWindow& window) {
    constexpr int width = 2;
    const ScrollRange& range = *window.scroll_bar;
    const bool whole_height = range.row_count == 0;
    // In a framed window it takes the frame's column and no column of text.
    return {.row = window.area.row + (whole_height ? 1 : range.first_row - 1),
            .column = window.area.last_column() - (window.framed() ? 0 : width - 1),
            .height = whole_height ? window.area.height - 2 : range.row_count,
            .width = window.framed() ? 1 : width};
}

}  // namespace

ScreenPresenter::ScreenPresenter(Console& console, const Palette& palette)
    : console_(console), window_(console.platform().window()), palette_(palette) {}

void ScreenPresenter::present(const InputState& input) {
    console_.menus().present();
    rows_present(input);
    window_.caret_set(input.caret);
    // Comes before the title, which looks for the hint among the tool buttons built here.
    button_bar_build();
    title_present();
    push_buttons_present();
    scroll_bars_update();
    overlays_present();
}

// Builds the picture from nothing and leaves the shown state alone, so rows_as_text can use it at
// any time.
std::vector<ScreenPresenter::Row> ScreenPresenter::rows_compose(const InputState& input) const {
    const TextWindows& windows = console_.windows();
    std::vector<Row> rows(windows.rows(), Row(windows.columns()));
    // Later windows overwrite earlier ones, so this order decides which is in front.
    for (const int slot : windows.order()) {
        const TextWindow& window = windows.text_window_record_get(slot);
        const Attribute frame =
            slot == input.moving_window ? palette_.moving_frame() : window.attribute();
        for (int row = 1; row <= window.area.height; ++row) {
            Row cells = window.row_shown(row, frame, palette_.window_title(),
                                         console_.identity().version_text);
            // The slot number goes over the frame's bottom line, just after the corner.
            if (window.framed() && row == window.area.height && console_.texts().numbers_shown())
                cells_lay(cells, 2, field_cells(std::to_string(slot), frame));
            // Both rows count from 1, hence the 2: row 1 of a window at row 5 goes to index 4.
            // Columns are clipped in cells_lay but rows are not, so a window must lie within the
            // screen's rows.
            cells_lay(rows[window.area.row + row - 2], window.area.column, cells);
        }
    }
    // Laid last, so that the input is in front of every window.
    if (!input.text.empty() && input.field.row >= 1 && input.field.row <= windows.rows())
        cells_lay(rows[input.field.row - 1], input.field.column,
                  field_cells(input.text, palette_.input_field()));
    return rows;
}

void ScreenPresenter::rows_present(const InputState& input) {
    std::vector<Row> rows = rows_compose(input);
    // After screen_invalidate_all this makes empty rows, which differ from the composed ones and
    // so are sent again.
    shown_rows_.resize(rows.size());
    std::vector<Cell> cells;
    // Row 1 is passed over, because the header line is shown as the window's title instead.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (!replace(shown_rows_[index], std::move(rows[index])))
            continue;
        // The composed row has been moved from by now, so the cells are made from shown_rows_.
        cells.resize(shown_rows_[index].size());
        std::transform(shown_rows_[index].begin(), shown_rows_[index].end(), cells.begin(),
                       cell_of);
        window_.row_set(static_cast<int>(index) + 1, cells);
    }
}

std::vector<std::string> ScreenPresenter::rows_as_text() const {
    std::vector<std::string> lines;
    for (const Row& row : rows_compose({})) {
        std::string& line = lines.emplace_back();
        for (const TextCell& cell : row)
            line += cell.character;
    }
    return lines;
}

void ScreenPresenter::title_present() {
    const std::string version(trimmed(console_.identity().version_text));
    const std::string header = console_.windows().text_window_record_get(whole_screen).row_text(1);
    std::string title = to_utf8(is_blank(header) ? version : underscores_blanked(trimmed(header)));
    for (const ToolButton& button : shown_tool_buttons_)
        if (button.id == hinted_button_)
            title = version + ' ' + button.hint;
    if (replace(shown_title_, title))
        window_.title_set(shown_title_);
}

void ScreenPresenter::button_bar_build() {
    const FunctionKeyBar& bar = console_.key_bar();
    const std::vector<int>& suppressed = console_.status().suppressed_buttons;
    std::vector<ButtonFace> faces;
    for (const KeyFunction& function : bar.functions())
        if (std::find(suppressed.begin(), suppressed.end(), function.text) == suppressed.end())
            faces.push_back({function.key, function.text, bar.is_marked(function.key)});
    // Key, text number and mark decide whether the bar is built again; icons and hints are looked
    // up only after one of these has changed.
    if (!replace(shown_faces_, std::move(faces)))
        return;

    shown_tool_buttons_.clear();
    for (const ButtonFace& face : shown_faces_) {
        const std::optional<Icon> icon = console_.texts().icon(face.text);
        std::string hint(trimmed(console_.message_line(face.text)));
        // A function without an icon gets the common symbol, and its hint names the text by
        // number: 701 gives "(ZO00701)".
        if (!icon)
            hint += " (ZO" + decimal_format(face.text, 5) + ')';
        shown_tool_buttons_.push_back({.id = command::first_function + function_number(face.key),
                                       .icon = icon.value_or(Icon{symbol_svg(fallback_symbol)}),
                                       .hint = to_utf8(hint),
                                       .marked = face.marked});
    }
    window_.tool_buttons_set(shown_tool_buttons_);
}

void ScreenPresenter::button_show(const ScreenButton& button) {
    // Showing an id again replaces its button, so that ids stay unique for button_find.
    button_remove(button.id);
    buttons_.push_back(button);
}

void ScreenPresenter::button_remove(int id) {
    std::erase_if(buttons_, [id](const ScreenButton& button) { return button.id == id; });
}

Key ScreenPresenter::button_key(int id) const {
    const ScreenButton* const button = button_find(id);
    return button != nullptr ? button->key : Key::none;
}

const ScreenButton* ScreenPresenter::button_find(int id) const {
    const auto found = std::ranges::find(buttons_, id, &ScreenButton::id);
    // Points into buttons_, so it holds only until the next button_show or button_remove.
    return found != buttons_.end() ? &*found : nullptr;
}

void ScreenPresenter::push_buttons_present() {
    std::vector<PushButton> buttons;
    for (const ScreenButton& button : buttons_) {
        const auto [row, column] = button.position;
        // Negative places count from the far edge, and the button's width is allowed for: column
        // -1 with width 10 on 80 columns gives 71, so that the button ends in column 80. Row -1 is
        // the last row.
        const int left = column < 0 ? console_.columns() + column - button.width + 2 : column;
        buttons.push_back(
            {.id = button.id,
             .label = to_utf8(button.label),
             .position = {row < 0 ? console_.rows() + row + 1 : row, std::max(left, 1)},
             .width = button.width});
    }
    if (replace(shown_push_buttons_, std::move(buttons)))
        window_.push_buttons_set(shown_push_buttons_);
}

void ScreenPresenter::scroll_bars_update() {
    const TextWindows& windows = console_.windows();
    std::vector<ScrollBar> bars;
    for (const int slot : windows.order()) {
        const TextWindow& window = windows.text_window_record_get(slot);
        if (!window.scroll_bar || windows.is_covered(slot, scroll_bar_area(window)))
            continue;
        const ScrollRange& range = *window.scroll_bar;
        bars.push_back(
            {slot, scroll_bar_area(window), range.minimum, range.maximum, range.position});
    }
    if (replace(shown_scroll_bars_, std::move(bars)))
        window_.scroll_bars_set(shown_scroll_bars_);
}

/// A picture hides the cells under it, so it gives way to any window above its own.
void ScreenPresenter::overlays_present() {
    const TextWindows& windows = console_.windows();
    std::vector<PlacedOverlay> placed;
    for (const int slot : windows.order()) {
        const TextWindow& window = windows.text_window_record_get(slot);
        for (const auto& overlay : window.overlays) {
            // A copy, as the overlay's own area stays relative to its window: row 4 in a window at
            // row 5 becomes row 8 of the screen.
            CellArea area = overlay->area;
            area.row += window.area.row - 1;
            area.column += window.area.column - 1;
            if (!windows.is_covered(slot, area))
                placed.push_back({overlay, area});
        }
    }
    // Overlays are compared by pointer and place, not by content, so a changed drawing needs a new
    // overlay object. The shared pointers kept here also prevent a new overlay from getting the
    // address of one still recorded as shown.
    if (!replace(shown_overlays_, std::move(placed)))
        return;
    std::vector<Overlay> overlays;
    for (const PlacedOverlay& shown : shown_overlays_)
        overlays.emplace_back(*shown.overlay).area = shown.area;
    window_.overlays_set(overlays);
}

}  // namespace kadro
