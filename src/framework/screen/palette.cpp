/*
 * Resolves a role, a colour code and a window number to an attribute, and an attribute to the two
 * colours that are drawn. The constructor settles the table of attributes once: defaults, then a
 * scheme for the window sets, then single changes from the configuration. Lookups afterwards read
 * that table, or a fixed one for colour codes, and change nothing. The last step, to ink and
 * paper, needs no configuration and is therefore static.
 */
#include "framework/screen/palette.h"

#include "framework/screen/text_windows.h"

namespace kadro {
namespace {

// clang-format off
constexpr Rgb colour_table[16] = {
    {  0,   0,   0}, {  0,   0, 192}, {  0, 128,   0}, {  0, 128, 128},
    {192,   0,   0}, {192,   0, 192}, {192, 192,   0}, {224, 224, 224},
    {192, 192, 192}, {  0,   0, 255}, {  0, 255,   0}, {  0, 255, 255},
    {255,   0,   0}, {255,   0, 255}, {255, 255,   0}, {255, 255, 255},
};

// Five sets of four, then five single attributes. A set's entry is found at set * 4 + role place,
// so the order here must agree with Place and place_in_set.
constexpr std::array<Attribute, Configuration::attribute_count> default_attributes = {
    // normal, highlight, selected, accent
    0x70, 0x3F, 0x3E, 0x30,  // the screen
    0x17, 0x1F, 0x3E, 0x3F,  // windows 1, 5, 9, 13, 17, 21, 22, 23, 25
    0x60, 0x6F, 0x70, 0x71,  // windows 2, 6, 10, 14, 18
    0x30, 0x3F, 0x1E, 0x1F,  // windows 3, 7, 11, 15, 19, 24
    0x20, 0x2F, 0x70, 0x71,  // windows 4, 8, 12, 16, 20
    0x7C, 0xF0, 0xF0, 0xC1, 0x81,
};
// clang-format on

enum Place {
    roles = 4,
    // Counted from 0, so each place is one less than its number in the configuration: 20 to 24 for
    // the attributes 21 to 25.
    moving_frame_place = 20,
    input_field_place,
    title_place,
    inverse_dark,
    inverse_light
};

using ColourSet = std::array<Attribute, roles>;
constexpr ColourSet black_and_white = {0x07, 0x0F, 0x70, 0x07};
constexpr ColourSet one_for_all = {0x60, 0x47, 0x17, 0x60};

// Paired with coded_attributes by position, so both must keep the same length and order: 'A' is at
// 10 and gives 0x24.
constexpr std::string_view colour_codes = "0123456789ABCDEFGHIJKLM";
constexpr Attribute coded_attributes[] = {0x07, 0x47, 0x20, 0x60, 0x17, 0x30, 0x57, 0x70,
                                          0x70, 0x04, 0x24, 0x64, 0x14, 0x47, 0x54, 0x74,
                                          0x02, 0x42, 0x62, 0x12, 0x32, 0x52, 0x72};

enum Ink {
    blue = 1,
    teal = 3,
    last_dark = 5,
    light_grey = 7,
    grey = 8,
    bright_blue = 9,
    bright_red = 12,
    bright_magenta = 13,
    yellow = 14,
    white = 15
};

constexpr Rgb pale_grey = colour_table[grey];
constexpr Rgb darker_grey{160, 160, 160};

/// Windows 1 to 20 take the four window sets in turn.
constexpr int cycling_windows = 20;
constexpr int window_sets = 4;
constexpr int screen_set = 0;
constexpr int first_window_set = 1;
constexpr int notice_set = 3;

constexpr int ink_of(Attribute attribute) {
    return attribute & 0x0F;
}

constexpr int paper_of(Attribute attribute) {
    return attribute >> 4;
}

constexpr Attribute attribute_of(int ink, int paper) {
    return static_cast<Attribute>((paper & 0x0F) << 4 | (ink & 0x0F));
}

int colour_set_of(int window) {
    if (window == whole_screen)
        return screen_set;
    // Windows above 20 leave the cycle and share the first window set, except for the notice.
    // Within the cycle, window 6 gives 5 % 4 + 1, which is set 2.
    if (window > cycling_windows)
        return window == window_slot::notice ? notice_set : first_window_set;
    return (window - 1) % window_sets + first_window_set;
}

int place_in_set(Colour::Role role) {
    switch (role) {
    case Colour::Role::highlight: return 1;
    case Colour::Role::selected: return 2;
    case Colour::Role::accent: return 3;
    case Colour::Role::normal: break;
    }
    return 0;
}

/// A colour code fixes the paper; the role shows in the ink.
Attribute coded_attribute(Attribute base, Colour colour) {
    const int paper = paper_of(base);
    if (colour.role == Colour::Role::normal)
        return base;
    // Code '3' stands for 0x60: highlight turns it into 0x61, selected and accent into 0x63.
    if (colour.role == Colour::Role::highlight)
        return attribute_of(colour.code == '3' ? blue : yellow, paper);
    if (colour.code == '3')
        return attribute_of(teal, paper);
    if (colour.code == '8')
        return base;
    // Accent swaps the two halves: code '4', 0x17, becomes 0x71.
    return colour.role == Colour::Role::selected ? attribute_of(yellow, paper)
                                                 : attribute_of(paper, ink_of(base));
}

}  // namespace

Palette::Palette(const Configuration& configuration) : attributes_(default_attributes) {
    const char scheme = configuration.window_colour_letter;
    // Both schemes also switch the colour codes off, so that coded texts fall back to the window's
    // set. The five single attributes keep their defaults.
    if (scheme == '1' || scheme == '3') {
        colour_codes_apply_ = false;
        for (int place = 0; place < moving_frame_place; ++place)
            attributes_[place] = (scheme == '1' ? black_and_white : one_for_all)[place % roles];
    }
    // Runs after the scheme, so that configured values win over it. Ink and paper are replaced
    // independently: 0x17 with only an ink of 14 configured becomes 0x1E.
    for (std::size_t place = 0; place < attributes_.size(); ++place) {
        const ColourPair& pair = configuration.attributes[place];
        Attribute& attribute = attributes_[place];
        attribute = attribute_of(pair.ink.value_or(ink_of(attribute)),
                                 pair.paper.value_or(paper_of(attribute)));
    }
}

Attribute Palette::attribute(int window, Colour colour) const {
    // A code of 0 is not among the characters, so an uncoded colour is not found and takes the
    // window's set.
    const std::size_t code =
        colour_codes_apply_ ? colour_codes.find(colour.code) : std::string_view::npos;
    const Attribute attribute =
        code != std::string_view::npos
            ? coded_attribute(coded_attributes[code], colour)
            : attributes_[colour_set_of(window) * roles + place_in_set(colour.role)];
    if (!colour.inverse)
        return attribute;
    // Inverse does not swap ink and paper but picks one of two attributes by the ink: 0x70 has ink
    // 0 and takes inverse_dark, 0x17 has ink 7 and takes inverse_light.
    return attributes_[ink_of(attribute) > last_dark ? inverse_light : inverse_dark];
}

Attribute Palette::moving_frame() const {
    return attributes_[moving_frame_place];
}

Attribute Palette::input_field() const {
    return attributes_[input_field_place];
}

Attribute Palette::window_title() const {
    return attributes_[title_place];
}

Rgb Palette::ink(Attribute attribute) {
    // Light grey is drawn as white when it is ink, but stays light grey as paper: 0x17 shows white
    // on dark blue.
    return colour_table[ink_of(attribute) == light_grey ? white : ink_of(attribute)];
}

Rgb Palette::paper(Attribute attribute) {
    // Bright blue, red and magenta would be too loud behind text, and show as greys.
    const int paper = paper_of(attribute);
    if (paper == grey || paper == bright_blue)
        return pale_grey;
    if (paper == bright_red || paper == bright_magenta)
        return darker_grey;
    return colour_table[paper];
}

}  // namespace kadro
