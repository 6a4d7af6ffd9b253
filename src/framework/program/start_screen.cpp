/*
 * Draws the logo screen and waits on it, and fills the home screen with a version text and up to
 * two pictures. The logo is drawn again while its wait is interrupted without a command that ends
 * the module. The home screen is drawn once and does not wait; its text is written into the whole
 * screen, and its pictures are laid over the left and the right half as overlays.
 */
#include "framework/program/start_screen.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/picture_file.h"
#include "framework/program/signals.h"
#include "framework/screen/header_line.h"

namespace kadro {
namespace {

namespace msg {
/// Each module brings its own.
constexpr int logo = 701;
}  // namespace msg

constexpr int logo_width = 80;
constexpr int logo_wait_row = 21;
constexpr CellPosition version_place{-7, 15};
/// ZO.BMP in the data folder.
constexpr std::string_view school_picture = "ZO";

void logo_draw(Console& console) {
    console.key_bar().function_key_bar_show({});
    screen_heading_show(console, 0, {});
    // Row 1 belongs to the header line, which screen_heading_show has just written after clearing
    // the screen.
    for (int row = 2; const std::string& line : console.texts().lines(msg::logo))
        console.field_show(line, row++, 1, logo_width, Colour::normal.coded('0'), TextFlow::cells);
}

/// A school's own picture, if it has put one into the data folder.
void start_picture_show(Console& console) {
    const Picture picture = picture_load(console.platform().files(), school_picture);
    if (!picture)
        return;
    const BitmapShape shape{{0, 0, picture->width, picture->height}, picture};
    // With 25 rows and 80 columns this is 12 rows by 27 columns, from column 4 to 30; the
    // program's picture begins at column 41.
    console.windows().overlay_add(
        {.area = {.row = 4,
                  .column = 4,
                  .height = console.rows() - 13,
                  .width = console.columns() / 2 - 13},
         .drawing = {.width = picture->width, .height = picture->height, .shapes = {shape}}});
}

void program_picture_show(Console& console) {
    constexpr int side = 256;
    const int middle = console.columns() / 2;
    const SvgShape symbol{{0, 0, side, side}, symbol_svg(console.identity().icon)};
    console.windows().overlay_add(
        {.area = {.row = 5, .column = middle + 1, .height = 7, .width = middle - 4},
         .drawing = {.width = side, .height = side, .shapes = {symbol}},
         .keeps_proportions = true});
}

}  // namespace

void logo_screen_show(Console& console) {
    if (!console.texts().logo_wanted())
        return;
    // A window that settles on its size interrupts the wait without bringing a command.
    CommandQueue& commands = console.commands();
    while (!command::ends_module(commands.pending)) {
        // Cleared before the wait, so that a flag found set afterwards was raised in this pass and
        // calls for another drawing; left unset, it ends the loop.
        commands.waiting = false;
        logo_draw(console);
        console.key_read(logo_wait_row, 1, {.passes_help_keys = true});
        if (!commands.waiting)
            break;
    }
}

void start_screen_show(Console& console) {
    const WindowScope scope(console.windows(), whole_screen);
    console.window_text_show(trimmed_right(console.identity().version_text), version_place.row,
                             version_place.column, Colour::normal.coded('3'));
    tone_play(console, Tone::brief);
    start_picture_show(console);
    program_picture_show(console);
}

}  // namespace kadro
