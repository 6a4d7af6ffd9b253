// Colours as screens ask for them: by role, to be resolved by the window they are written in.
#pragma once

#include <cstdint>

namespace kadro {

struct Colour {
    /// The four attributes of a window's colour set. The values are the classic colour codes.
    enum class Role : std::uint8_t { normal = 0, highlight = 1, selected = 7, accent = 9 };

    Role role = Role::normal;
    /// A colour-code character, '0' to '9' or 'A' to 'M': one fixed attribute in place of the
    /// window's set. Anything else is ignored.
    char code = 0;
    bool inverse = false;

    static const Colour normal;     ///< Colour 0.
    static const Colour highlight;  ///< Colour 1: titles and headings.
    static const Colour selected;   ///< Colour 7: the cursor, key names, warnings.
    static const Colour accent;     ///< Colour 9.

    /// `Colour::normal.coded('3')`.
    constexpr Colour coded(char character) const { return {role, character, inverse}; }
    constexpr Colour inverted() const { return {role, code, true}; }

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour Colour::normal{Role::normal};
inline constexpr Colour Colour::highlight{Role::highlight};
inline constexpr Colour Colour::selected{Role::selected};
inline constexpr Colour Colour::accent{Role::accent};

/// How a text is set in the variable font, whose letters are narrower than the cells.
enum class TextFlow {
    words,  ///< Each word starts at its own cell, so that columns line up.
    prose,  ///< Words follow each other; only two blanks or more start anew at a cell.
    cells,  ///< The fixed font, each character in its cell.
};

}  // namespace kadro
