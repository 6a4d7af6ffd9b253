/*
 * Translates between the three printer records of the data file and one PageSetup value. Both
 * functions name the same columns, so a setting added to one has to be added to the other, or it
 * is lost on the way to the file or back.
 */
#include "framework/print/page_setup.h"

#include <algorithm>

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/print/printer_types.h"

namespace kadro {
namespace {

char switch_letter(bool on) {
    return on ? '1' : '0';
}

}  // namespace

int pitch_of(char letter) {
    // Works on the distance from '0': '2' gives 2, while a blank gives -16 and so 1, and 'A' gives
    // 17 and so 3. A column without a valid digit still yields a pitch from 1 to 3.
    return std::clamp(letter - '0', 1, 3);
}

PageSetup page_setup_read(const PageSetupRecords& records) {
    using namespace page_settings;
    const DataRecord& page = records.page;
    return {.graphic_path = page.character(print_path) == graphic_printer_letter,
            .options = {.margins = {page.number(left_margin), page.number(right_margin),
                                    page.number(top_margin), page.number(bottom_margin)},
                        .pitch = pitch_of(page.character(pitch)),
                        .graphic_symbols = page.character(graphic_symbols) != '0',
                        .colour = page.character(colour) == '1',
                        .on_screen = page.character(on_screen) == '1'},
            .landscape = page.character(landscape) == '1',
            .font_height = page.number(font_height),
            .font_size = page.number(font_size),
            .font_face = std::string(trimmed(records.font.text(printer_font::face))),
            .character_set = records.layout.character(lesson_table_layout::printer_character_set)};
}

void page_setup_write(const PageSetup& setup, PageSetupRecords& records) {
    using namespace page_settings;
    const PageOptions& options = setup.options;
    // A blank stands for the other path, and on reading any other letter counts the same.
    records.page.set(print_path, setup.graphic_path ? graphic_printer_letter : ' ')
        .set_number(left_margin, options.margins.left)
        .set_number(right_margin, options.margins.right)
        .set_number(top_margin, options.margins.top)
        .set_number(bottom_margin, options.margins.bottom)
        .set_number(pitch, options.pitch)
        .set(graphic_symbols, switch_letter(options.graphic_symbols))
        .set_number(font_height, setup.font_height)
        .set(landscape, switch_letter(setup.landscape))
        .set(on_screen, switch_letter(options.on_screen))
        .set(colour, switch_letter(options.colour))
        .set_number(font_size, setup.font_size);
    records.font.set(printer_font::face, setup.font_face);
    records.layout.set(lesson_table_layout::printer_character_set, setup.character_set);
}

}  // namespace kadro
