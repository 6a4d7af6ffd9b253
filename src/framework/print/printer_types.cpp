/*
 * Keeps two constant tables, one of printers and one of print colours, and answers lookups from
 * them. A caller turns a letter or a menu item into a `PrinterType` row, then hands that row to
 * the functions that give its control codes and colour codes. A key that no row has gives the
 * first row, so the order of both tables matters. The rows are constants with static storage, so
 * the references and views handed out stay valid for the whole run.
 */
#include "framework/print/printer_types.h"

#include <algorithm>
#include <array>

namespace kadro {
namespace {

using namespace std::string_view_literals;

constexpr auto needle_compressed = "\017"sv;
constexpr auto needle_normal = "\022"sv;
// The `sv` suffix keeps the zero byte inside the sequence: four bytes in all. A view made from the
// plain literal would stop before the zero, after two.
constexpr auto needle_page = "\033C\0\014"sv;

// Leaves the highlight codes empty, which stands for highlighting by striking twice, and the
// colour codes generic.
constexpr PrinterType needle_printer(char letter, int menu_id, int name_text,
                                     std::string_view initialise = {}) {
    return {letter, menu_id, name_text, needle_compressed, initialise, needle_normal, needle_page};
}

constexpr auto pcl_compressed = "\033&k2S\033&l8D"sv;
constexpr auto pcl_normal = "\033&k0S\033&l6D"sv;
constexpr auto pcl_reset = "\033E"sv;
constexpr auto pcl_reset_to_pc8 = "\033E\033(10U"sv;
constexpr auto pcl_bold = "\033(s3B"sv;
constexpr auto pcl_regular = "\033(s0B"sv;
constexpr auto canon_reset = "\033<\033[120;070 G"sv;

// The row for other printers must stay first, as the fallback of both lookups.
constexpr std::array printer_types{
    needle_printer(other_printers_letter, 3821, 311),
    needle_printer('P', 3822, 309),
    needle_printer('E', 3825, 313, "\033C\0\014\0332\033!\0"sv),
    PrinterType{'B', 3828, 385, needle_compressed, "\033@\021\022", needle_normal, needle_page,
                "\033E", "\033F", ColourCodes::canon},
    PrinterType{'L', 3823, 310, pcl_compressed, pcl_reset, pcl_normal, pcl_reset, pcl_bold,
                pcl_regular},
    PrinterType{'D', 3826, 379, pcl_compressed, pcl_reset, pcl_normal, pcl_reset, pcl_bold,
                pcl_regular, ColourCodes::hewlett_packard},
    PrinterType{'3', 3827, 338, "\033&k2S\033&l10D\033(10U", pcl_reset_to_pc8,
                "\033&k0S\033&l6D\033(10U", pcl_reset_to_pc8, pcl_bold, pcl_regular},
    PrinterType{'C', 3824, 312, "\033<\033[(B\033[2 K\033[81 C\033[200;100 B", canon_reset,
                canon_reset, "", "\033[1m", "\033[22m"},
};

// Codes and letters are different keys: the byte 4 finds the row with code 4, but the character
// '4' finds code 2 through "4CJ".
constexpr std::array print_colours{
    PrintColour{0, "", "15", 0, 0},     PrintColour{1, "1HF9", "12", 2, 4},
    PrintColour{2, "4CJ", "06", 1, 1},  PrintColour{3, "6EL", "04", 3, 5},
    PrintColour{4, "3BI", "08", 6, 6},  PrintColour{5, "x", "12", 5, 12},
    PrintColour{6, "2AGM", "10", 4, 2}, PrintColour{7, "5DK", "02", 1, 3},
};

// Gives a reference into the table, so the table must outlive the result and have at least one
// row.
template <class Table, class Test>
const auto& row_or_first(const Table& table, Test test) {
    const auto found = std::ranges::find_if(table, test);
    return found == table.end() ? table.front() : *found;
}

}  // namespace

const PrinterType& printer_type_of(char letter) {
    return row_or_first(printer_types, [=](const auto& type) { return type.letter == letter; });
}

const PrinterType& printer_type_of_menu_item(int menu_id) {
    return row_or_first(printer_types, [=](const auto& type) { return type.menu_id == menu_id; });
}

// An empty result and no result differ: "INIT" for the other printers is known but has no bytes,
// while an unknown name gives `nullopt`.
std::optional<std::string_view> built_in_sequence(const PrinterType& type, std::string_view name) {
    if (name == sequence_name::initialise || name == "INIT1")
        return type.initialise;
    if (name == sequence_name::compressed)
        return type.compressed;
    if (name == sequence_name::normal)
        return type.normal;
    if (name == sequence_name::twelve_inch_page)
        return type.twelve_inch_page;
    return std::nullopt;
}

const PrintColour& print_colour_of(char attribute) {
    return row_or_first(print_colours, [=](const PrintColour& colour) {
        return colour.code == attribute || colour.letters.find(attribute) != colour.letters.npos;
    });
}

// The generic form appends the code as a raw byte, not as a digit.
std::string colour_sequence(const PrinterType& type, const PrintColour& colour) {
    if (type.colour_codes == ColourCodes::hewlett_packard)
        return "\033*v" + std::string(colour.hp_digits) + 'S';
    if (type.colour_codes == ColourCodes::canon)
        return std::string("\033[M\001\0"sv) + colour.canon_byte;
    return std::string("\033r") + colour.code;
}

std::string_view colour_preamble(const PrinterType& type) {
    return type.colour_codes == ColourCodes::hewlett_packard ? "\033*r-4U" : "";
}

}  // namespace kadro
