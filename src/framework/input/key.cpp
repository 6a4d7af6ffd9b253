/*
 * Turns a physical key and its modifier into a key code. key_translate passes characters to
 * character_translate, works out F1 to F10 by arithmetic and looks up the other keys in key_table.
 * A combination that none of these covers comes out as Key::none, which callers take as no input.
 */
#include "framework/input/key.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"

namespace kadro {
namespace {

struct KeyRow {
    PhysicalKey physical;
    Key plain;
    Key with_shift;
    Key with_control;
};

// A key without a row, such as Backspace, gives Key::none. F11 has the same code in each column,
// so its modifiers make no difference.
constexpr KeyRow key_table[] = {
    {PhysicalKey::home, Key::home, Key::none, Key::control_home},
    {PhysicalKey::page_up, Key::page_up, Key::none, Key::control_page_up},
    {PhysicalKey::up, Key::up, Key::none, Key::none},
    {PhysicalKey::left, Key::left, Key::none, Key::control_left},
    {PhysicalKey::right, Key::right, Key::right, Key::control_right},
    {PhysicalKey::down, Key::down, Key::none, Key::none},
    {PhysicalKey::page_down, Key::page_down, Key::none, Key::control_page_down},
    {PhysicalKey::end, Key::end, Key::none, Key::control_end},
    {PhysicalKey::f11, Key::f11, Key::f11, Key::f11},
    {PhysicalKey::enter, Key::enter, Key::none, Key::none},
    {PhysicalKey::escape, Key::escape, Key::none, Key::none},
    {PhysicalKey::tab, Key::right, Key::left, Key::none},
    {PhysicalKey::insert, Key::insert, Key::none, Key::none},
    {PhysicalKey::delete_forward, Key::delete_forward, Key::none, Key::none},
};

Key key_with_modifier(const KeyRow& row, Modifier modifier) {
    if (modifier == Modifier::none)
        return row.plain;
    // A modifier that is neither none nor Shift is taken for Ctrl.
    return modifier == Modifier::shift ? row.with_shift : row.with_control;
}

/// The row that F1 to F10 would have in `key_table`.
KeyRow function_key_table_row(PhysicalKey key) {
    enum { plain, with_shift, with_control };
    // Needs F1 to F10 to be consecutive in PhysicalKey. Shift+F3 has number 3 in row 1, which is
    // function 13 and so code 213, Key::shift_f3.
    const int number = static_cast<int>(key) - static_cast<int>(PhysicalKey::f1) + 1;
    return {key, function_key_in_row(plain, number), function_key_in_row(with_shift, number),
            function_key_in_row(with_control, number)};
}

Key control_character_key(char character) {
    constexpr std::string_view letters_with_a_code = "ABDEFGHIJKLMNOPQRSTUWYZ";
    if (character == '+')
        return Key::control_plus;
    if (character == '-')
        return Key::control_minus;
    // Capitals and small letters share a code: Ctrl+u and Ctrl+U both give 'U' - 'A' + 21 = 41.
    const char letter = char_upper(character);
    return letters_with_a_code.find(letter) != std::string_view::npos ? control_key(letter)
                                                                      : Key::none;
}

KeyPress character_translate(const KeyPressed& pressed) {
    const std::optional<char> character = from_unicode(pressed.character);
    // The cast matters where char is signed: characters above 127 would be negative there, and
    // would be dropped along with the control characters.
    if (!character || static_cast<unsigned char>(*character) < ' ')
        return {};
    // Ctrl turns the character into a code or into nothing, so it does not arrive as typed text.
    if (pressed.modifier == Modifier::control)
        return {control_character_key(*character)};
    return {Key::character, *character};
}

}  // namespace

KeyPress key_translate(const KeyPressed& pressed) {
    if (pressed.key == PhysicalKey::character)
        return character_translate(pressed);
    if (pressed.key >= PhysicalKey::f1 && pressed.key <= PhysicalKey::f10)
        return {key_with_modifier(function_key_table_row(pressed.key), pressed.modifier)};
    for (const KeyRow& row : key_table)
        if (row.physical == pressed.key)
            return {key_with_modifier(row, pressed.modifier)};
    return {};
}

}  // namespace kadro
