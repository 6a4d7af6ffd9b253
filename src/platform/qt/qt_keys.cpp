/*
 * Translates a Qt key press by a series of tests in which the first match wins: Alt combinations
 * are refused, then come function keys, named keys, Control with a character, and finally the
 * typed text. The result carries at most one modifier.
 */
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace kadro {
namespace {

// Qt reports Shift+Tab as Key_Backtab, so both codes map to tab and the modifier tells them apart.
constexpr std::pair<Qt::Key, PhysicalKey> named_keys[] = {
    {Qt::Key_Return, PhysicalKey::enter},
    {Qt::Key_Enter, PhysicalKey::enter},
    {Qt::Key_Escape, PhysicalKey::escape},
    {Qt::Key_Tab, PhysicalKey::tab},
    {Qt::Key_Backtab, PhysicalKey::tab},
    {Qt::Key_Backspace, PhysicalKey::backspace},
    {Qt::Key_Insert, PhysicalKey::insert},
    {Qt::Key_Delete, PhysicalKey::delete_forward},
    {Qt::Key_Home, PhysicalKey::home},
    {Qt::Key_End, PhysicalKey::end},
    {Qt::Key_PageUp, PhysicalKey::page_up},
    {Qt::Key_PageDown, PhysicalKey::page_down},
    {Qt::Key_Up, PhysicalKey::up},
    {Qt::Key_Down, PhysicalKey::down},
    {Qt::Key_Left, PhysicalKey::left},
    {Qt::Key_Right, PhysicalKey::right},
    {Qt::Key_Print, PhysicalKey::print_screen},
};

// Control wins when both are held: Ctrl+Shift+Home is reported as control with home.
Modifier modifier_of(const QKeyEvent& event) {
    if (event.modifiers() & Qt::ControlModifier)
        return Modifier::control;
    return event.modifiers() & Qt::ShiftModifier ? Modifier::shift : Modifier::none;
}

}  // namespace

std::optional<KeyPressed> key_pressed_of(const QKeyEvent& event) {
    if (event.modifiers() & Qt::AltModifier)
        return std::nullopt;
    const Modifier modifier = modifier_of(event);
    // For Latin characters Qt's key code is the character itself, with letters in upper case, so
    // Ctrl+A yields 'A' with or without Shift.
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F11)
        return KeyPressed{
            // Relies on both enumerations listing the function keys consecutively: F3 is f1 + 2.
            static_cast<PhysicalKey>(static_cast<int>(PhysicalKey::f1) + key - Qt::Key_F1),
            modifier};
    for (const auto& [named, physical] : named_keys)
        if (named == key)
            return KeyPressed{physical, modifier};

    // Where '+' needs Shift, its key counts without it too.
    if (modifier == Modifier::control && key < Qt::Key_nobreakspace)
        return KeyPressed{PhysicalKey::character, modifier,
                          key == Qt::Key_Equal ? U'+' : static_cast<char32_t>(key)};
    // Modifier keys pressed alone have no text and end here, as do control characters.
    if (event.text().isEmpty() || !event.text().front().isPrint())
        return std::nullopt;
    // The text already reflects Shift and the keyboard layout, unlike the key code used for
    // Control.
    return KeyPressed{PhysicalKey::character, modifier, event.text().front().unicode()};
}

}  // namespace kadro
