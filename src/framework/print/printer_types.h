// The printers that are driven by control codes, and the codes that each understands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kadro {

/// The letter that stands for the graphic printer, in record D2 and in CONFIG.ZO.
inline constexpr char graphic_printer_letter = 'W';
inline constexpr char other_printers_letter = ' ';

namespace sequence_name {
inline constexpr std::string_view initialise = "INIT";
inline constexpr std::string_view compressed = "COMP1";
inline constexpr std::string_view normal = "NORM1";
inline constexpr std::string_view twelve_inch_page = "PAG12";
inline constexpr int width = 5;
}  // namespace sequence_name

enum class ColourCodes { generic, hewlett_packard, canon };

struct PrinterType {
    char letter;
    int menu_id;
    int name_text;
    std::string_view compressed;
    std::string_view initialise;
    std::string_view normal;
    std::string_view twelve_inch_page;
    std::string_view highlight_on;  ///< empty when the printer highlights by striking twice
    std::string_view highlight_off;
    ColourCodes colour_codes = ColourCodes::generic;

    bool is_colour_printer() const { return colour_codes != ColourCodes::generic; }
};

/// "Other printers" for a letter or menu item that names no type.
const PrinterType& printer_type_of(char letter);
const PrinterType& printer_type_of_menu_item(int menu_id);

/// The bytes of a built-in sequence, which may be none; nothing for an unknown name.
std::optional<std::string_view> built_in_sequence(const PrinterType& type, std::string_view name);

struct PrintColour {
    char code;                 ///< 1 to 7; 0 is black
    std::string_view letters;  ///< the colour characters of elements that select it
    std::string_view hp_digits;
    char canon_byte;
    int screen_colour;  ///< its place in the screen's colour table
};

/// The colour of an attribute: a code from 1 to 7, or a colour character.
const PrintColour& print_colour_of(char attribute);

std::string colour_sequence(const PrinterType& type, const PrintColour& colour);

/// What must be sent once before the first colour.
std::string_view colour_preamble(const PrinterType& type);

}  // namespace kadro
