/*
 * Shows printouts on the screen and lets the user leave them early. Both devices draw through a
 * PreviewWindow, which keeps the texts of the current page so that it can rebuild a window closed
 * in the meantime. CharacterPreview places characters as lines arrive and waits at a form feed,
 * while PagePreview is handed whole pages and waits after each piece of one. Escape during such a
 * wait sets the state to left, after which neither waits again.
 */
#include "framework/print/previews.h"

#include <algorithm>
#include <utility>

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/stop_button_aside.h"
#include "framework/print/messages.h"

namespace kadro {
namespace {

constexpr int preview_layout = 5;
constexpr int preview_slot = 20;
constexpr int rows_around_preview = 6;
constexpr Rgb paper_white{255, 255, 255};

/// A cell of the screen is about this much higher than wide.
constexpr double cell_proportion = 1.6;

/// The colour characters that show the attributes 1 to 7.
constexpr std::string_view attribute_colours = "1463F25";
constexpr char black_on_white = '7';

// Attribute 0 is plain text, 1 to 7 pick from the table, so 5 gives 'F', and any other value is
// taken as a colour code already and passes unchanged.
char colour_code_of(char attribute) {
    const bool is_code = attribute >= 1 && attribute <= length_of(attribute_colours);
    if (attribute == 0)
        return black_on_white;
    return is_code ? attribute_colours[attribute - 1] : attribute;
}

}  // namespace

PreviewWindow::PreviewWindow(Console& console) : console_(console) {
    open();
}

PreviewWindow::~PreviewWindow() {
    const WindowScope scope(console_.windows());
    console_.windows().text_window_close(preview_slot);
}

int PreviewWindow::height(const Console& console) {
    return console.rows() - rows_around_preview;
}

int PreviewWindow::width(const Console& console) {
    return console.columns() - 2;
}

void PreviewWindow::open() {
    const WindowScope scope(console_.windows());
    console_.windows().window_layout_open(preview_layout, {.slot = preview_slot,
                                                           .row = 2,
                                                           .column = 1,
                                                           .height = height(console_),
                                                           .width = width(console_)});
}

void PreviewWindow::reopen() {
    if (console_.windows().text_window_is_open(preview_slot))
        return;
    open();
    // The paper comes first, because it fills every row and would cover the texts.
    if (paper_)
        paper_draw();
    for (const Shown& shown : page_)
        draw(shown.text, shown.row, shown.column, shown.colour_code);
}

void PreviewWindow::draw(std::string_view text, int row, int column, char colour_code) {
    const WindowScope scope(console_.windows(), preview_slot);
    console_.window_text_show(text, row + 1, column + 1, Colour::normal.coded(colour_code),
                              TextFlow::cells);
}

void PreviewWindow::paper_draw() {
    for (int row = 1; row <= height(console_); ++row)
        draw(padded("", width(console_)), row, 1, black_on_white);
}

void PreviewWindow::text_show(std::string_view text, int row, int column, char colour_code) {
    // Comes before the text is recorded, since a rebuilt window draws all recorded texts and would
    // show this one twice.
    reopen();
    page_.push_back({std::string(text), row, column, colour_code});
    draw(text, row, column, colour_code);
}

void PreviewWindow::paper_show() {
    reopen();
    paper_ = true;
    paper_draw();
}

void PreviewWindow::drawing_show(Drawing drawing) {
    reopen();
    const WindowScope scope(console_.windows(), preview_slot);
    console_.windows().overlay_add({.area = {2, 2, page_height(console_), width(console_)},
                                    .drawing = std::move(drawing),
                                    .keeps_proportions = true});
}

bool PreviewWindow::page_wait() {
    reopen();
    const WindowScope scope(console_.windows(), preview_slot);
    console_.windows().text_window_raise(preview_slot);
    // On the window's last line, below the page: on the frame it would break the line.
    const std::string prompt = console_.message_line(print_msg::press_enter);
    const int prompt_row = height(console_) + 1;
    console_.window_text_show(prompt, prompt_row, 3, Colour::selected, TextFlow::cells);
    // The stop button of the work that prints stands over the page's last lines. While the page
    // waits, Escape is the way out, and the button is back for the work that goes on.
    const StopButtonAside stop_button(console_);
    const Key key = console_.key_read(prompt_row, 3 + length_of(prompt)).key;
    console_.windows().text_window_blank(preview_slot);
    // Emptied together with the window, or the next reopen could bring back the page just left.
    page_.clear();
    paper_ = false;
    return key != Key::escape;
}

void CharacterPreview::text_put(const PrintLine& line, const LineStyle& style) {
    const std::string_view text =
        line.printed(std::min(style.width, PreviewWindow::width(console_)));
    if (text.empty())
        return;
    // Line feeds only count up, so the page turns when text arrives beyond the last row. That text
    // then lands on row 1, however far the count had run on.
    if (row_ > PreviewWindow::page_height(console_))
        form_feed();
    if (!std::exchange(has_text_, true))
        window_.paper_show();
    for (int column = 1; column <= length_of(text); ++column) {
        const char attribute = style.emphasis == Emphasis::none ? '\0' : line.attribute_at(column);
        // Blanks without an attribute are left out, so a line printed over another does not wipe
        // out what stands there.
        if (text[column - 1] != ' ' || attribute != 0)
            window_.text_show(columns_of(text, column, 1), row_, column, colour_code_of(attribute));
    }
}

void CharacterPreview::form_feed() {
    row_ = 1;
    // The flag falls in any case, so a finish right after a form feed finds no text and does not
    // ask a second time.
    if (std::exchange(has_text_, false) && state_ == State::working && !window_.page_wait())
        state_ = State::left;
}

void PagePreview::page_deliver(std::span<const PageRow> rows, const PageStyle& style) {
    const PageMetrics& metrics = style.metrics;
    const int border = metrics.char_width;
    const int width = metrics.printable.width + 2 * border;
    // Gives the piece the shape of the window. A printable width of 960 with characters 10 wide
    // makes 980; in a window of 78 columns and 18 page rows, 980 * 1.6 * 18 / 78 is cut to 361.
    const auto height =
        static_cast<int>(width * cell_proportion * PreviewWindow::page_height(console_) /
                         PreviewWindow::width(console_));

    while (!rows.empty() && state_ == State::working) {
        const int top = rows.front().top;
        // The search starts at the second row, so each piece takes at least one row and the loop
        // moves on even if that row alone is too high.
        const auto beyond = std::find_if(rows.begin() + 1, rows.end(), [&](const PageRow& row) {
            return row.bottom() - top > height - 2 * border;
        });
        Drawing piece{width, height, {FillShape{{0, 0, width, height}, paper_white}}};
        // Moves the piece's first row to just below the border: with a border of 10 and a top of
        // 700 the shift is -690.
        rows_draw(piece, {rows.begin(), beyond}, style, {border, border - top});
        window_.drawing_show(std::move(piece));
        if (!window_.page_wait())
            state_ = State::left;
        rows = {beyond, rows.end()};
    }
}

}  // namespace kadro
