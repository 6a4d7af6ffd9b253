// What the configuration file sets for all modules, and what each keeps in its status file.
#pragma once

#include "data_format/data_record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kadro {

/// The halves of an attribute that the configuration gives, each an index into the colour table.
struct ColourPair {
    std::optional<int> ink;
    std::optional<int> paper;
};

enum class Beeps { normal, brief, silent };

/// CONFIG.ZO. It is only read.
struct Configuration {
    static constexpr int attribute_count = 25;

    bool printer_status_asked = true;
    char printer_letter = ' ';
    bool print_highlighting = true;
    /// 'C' offers colour for any printer.
    char print_option_letter = ' ';
    std::string print_destination;  ///< Empty for none.
    /// The records P0 and PX in file order: the printers' control sequences.
    std::vector<DataRecord> printer_sequences;

    /// What each one colours is told in screen/palette.h.
    std::array<ColourPair, attribute_count> attributes;
    char mode_letter = ' ';
    /// '1' is black and white, '3' one colour set for all windows.
    char window_colour_letter = ' ';

    Beeps beeps = Beeps::normal;
    bool lower_case_input = true;
    bool view_only = false;
    bool capitalises_words = false;
    int autosave_minutes = 30;
    int save_copies = 3;
    /// The school whose teaching loads keep the first scale of weights, whatever its code says.
    std::string exempt_school_code;
};

struct ScreenFont {
    std::string face;  ///< Empty for the default face.
    int weight = 0;
    unsigned char character_set = 0;
};

/// Where the window of a layout opens, by the rules of `WindowRequest`.
struct WindowPlace {
    int layout = 0;
    int row = 0;
    int column = 0;
};

/// STATUSn.ZO. It is written when the module ends.
struct ScreenStatus {
    static constexpr int standard_columns = 80;
    /// Of a width that the user chooses.
    static constexpr int fewest_columns = 81;
    static constexpr int most_columns = 120;

    int columns = standard_columns;
    ScreenFont variable_font;
    ScreenFont fixed_font;
    std::vector<WindowPlace> window_places;
    /// The numbers of the function texts whose buttons the user has taken off the bar.
    std::vector<int> suppressed_buttons;
};

}  // namespace kadro
