#include "texts/text_set.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace kadro {
namespace {

// A key bar shows 13 characters of each 15-column slot, after the key's name. A label that runs
// on into the next slot loses its end on the screen.
constexpr std::size_t slot_width = 15;
constexpr std::size_t slots = 5;

/// "F1" to "F9" and "F0" for F10, the odd keys on the upper line and the even ones below.
std::string key_name(std::size_t slot, bool even) {
    return 'F' + std::to_string((2 * slot + (even ? 2 : 1)) % 10);
}

bool names_key(std::string_view line, std::size_t slot, bool even) {
    return line.substr(std::min(slot * slot_width, line.size())).starts_with(key_name(slot, even));
}

/// A line of a key bar names at least two of its keys where they belong.
bool is_bar_line(std::string_view line, bool even) {
    int names = 0;
    for (std::size_t slot = 0; slot < slots; ++slot)
        names += names_key(line, slot, even) ? 1 : 0;
    return names >= 2;
}

/// The labels that do not end within their slots.
std::vector<std::string> spilt_labels(std::string_view line, bool even) {
    std::vector<std::string> spilt;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const std::size_t end = (slot + 1) * slot_width;
        if (end >= line.size())
            break;
        const bool last = slot + 1 == slots;
        const std::string_view after = line.substr(end, last ? std::string::npos : 1);
        if (after.find_first_not_of(' ') != std::string_view::npos &&
            (last || !names_key(line, slot + 1, even)))
            spilt.emplace_back(line.substr(slot * slot_width, slot_width + 4));
    }
    return spilt;
}

TEST(KeyBarTexts, EveryLabelFitsItsSlot) {
    const std::pair<std::string_view, const texts::TextSet*> sets[] = {
        {"common", &texts::common},           {"records", &texts::records},
        {"main_menu_1", &texts::main_menu_1}, {"main_menu_2", &texts::main_menu_2},
        {"allocation", &texts::allocation},
    };
    int bars = 0;
    for (const auto& [name, set] : sets) {
        std::map<int, std::vector<std::string_view>> texts;
        for (const texts::TextLine& line : set->lines)
            texts[line.number].push_back(line.text);
        for (const auto& [number, lines] : texts) {
            // Lines 2 and 3 name the odd and the even keys.
            if (lines.size() < 3 || !is_bar_line(lines[1], false) || !is_bar_line(lines[2], true))
                continue;
            ++bars;
            EXPECT_THAT(spilt_labels(lines[1], false), testing::IsEmpty()) << name << ' ' << number;
            EXPECT_THAT(spilt_labels(lines[2], true), testing::IsEmpty()) << name << ' ' << number;
        }
    }
    EXPECT_GT(bars, 20);
}

}  // namespace
}  // namespace kadro
