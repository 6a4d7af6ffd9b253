#include "framework/files/scrambler.h"

namespace kadro {
namespace {

// Stored files depend on every one of these values.
constexpr Field switch_digits{.column = 3, .width = 2};
constexpr Field first_start_digits{.column = 5, .width = 4};
constexpr Field second_start_digits{.column = 9, .width = 4};
/// The start mixes the switch and the two start numbers, the first of them thrice, into one of 64.
constexpr int first_start_weight = 3;
constexpr int start_count = 64;
/// Each record moves the key on by a step, round a ring of sixteen keys.
constexpr int key_step = 7;
constexpr int key_count = 16;
constexpr int range_first = 0x20;
constexpr int range_last = 0x7F;
constexpr int range_size = range_last - range_first + 1;
constexpr int stand_in_for_last = 0x1F;

char shifted(char character, int distance) {
    const int code = static_cast<unsigned char>(character);
    if (code < range_first || code > range_last)
        return character;
    return static_cast<char>(range_first +
                             (code - range_first + distance + range_size) % range_size);
}

char exchanged(char character) {
    if (character == range_last)
        return stand_in_for_last;
    return character == stand_in_for_last ? char{range_last} : character;
}

}  // namespace

std::optional<Scrambler> Scrambler::for_key(const DataRecord& access) {
    const int switch_value = access.number(switch_digits);
    if (switch_value == 0)
        return std::nullopt;
    return Scrambler((switch_value + first_start_weight * access.number(first_start_digits) +
                      access.number(second_start_digits)) %
                     start_count);
}

int Scrambler::key_advance() {
    return key_ = (key_ + key_step) % key_count;
}

void Scrambler::scramble(std::span<char> text) {
    int distance = key_advance() + static_cast<int>(text.size());
    for (char& character : text)
        character = exchanged(shifted(character, distance--));
}

void Scrambler::descramble(std::span<char> text) {
    int distance = key_advance() + static_cast<int>(text.size());
    for (char& character : text)
        character = shifted(exchanged(character), -distance--);
}

}  // namespace kadro
