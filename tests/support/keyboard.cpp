#include "support/keyboard.h"

#include "support/turns.h"

#include <string>

namespace kadro {

KeyPressed key_typing(char32_t character) {
    switch (character) {
    case '\n': return {PhysicalKey::enter};
    case '\t': return {PhysicalKey::tab};
    case '\b': return {PhysicalKey::backspace};
    default: return {.character = character};
    }
}

KeyPressed key_giving(KeyCode key) {
    using enum PhysicalKey;
    constexpr Modifier control = Modifier::control;
    constexpr std::pair<int, KeyPressed> keys[] = {{0, {enter}},
                                                   {125, {escape}},
                                                   {1, {right}},
                                                   {-1, {left}},
                                                   {10, {down}},
                                                   {-10, {up}},
                                                   {100, {page_down}},
                                                   {-100, {page_up}},
                                                   {101, {end}},
                                                   {-101, {home}},
                                                   {11, {right, control}},
                                                   {-11, {left, control}},
                                                   {109, {page_down, control}},
                                                   {-109, {page_up, control}},
                                                   {110, {end, control}},
                                                   {-110, {home, control}},
                                                   {50, {character, control, '+'}},
                                                   {51, {character, control, '-'}},
                                                   {121, {insert}},
                                                   {122, {delete_forward}},
                                                   {241, {f11}}};
    for (const auto& [code, pressed] : keys)
        if (code == key.value)
            return pressed;
    if (key.value >= 21 && key.value <= 46)
        return {character, control, static_cast<char32_t>('A' + key.value - 21)};
    if (const int n = key.value - 201; n >= 0 && n < 30)
        return {static_cast<PhysicalKey>(static_cast<int>(f1) + n % 10),
                static_cast<Modifier>(n / 10)};
    throw ScriptFailure("No key gives the code " + std::to_string(key.value) + '.');
}

}  // namespace kadro
