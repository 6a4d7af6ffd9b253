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

bool is_key_name(std::string_view text) {
    return text.size() >= 2 && text[0] == 'F' && text[1] >= '0' && text[1] <= '9';
}

/// The label of the slot, when it does not end within the slot.
std::vector<std::string> spilt_labels(std::string_view line) {
    std::vector<std::string> spilt;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const std::size_t end = (slot + 1) * slot_width;
        if (end >= line.size())
            break;
        const std::string_view after = line.substr(end, slot + 1 < slots ? 1 : std::string::npos);
        if (after.find_first_not_of(' ') != std::string_view::npos &&
            !is_key_name(line.substr(end)))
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
            if (lines.size() < 3 || !lines[1].starts_with("F1") || !lines[2].starts_with("F2"))
                continue;
            ++bars;
            for (const std::string_view line : {lines[1], lines[2]})
                EXPECT_THAT(spilt_labels(line), testing::IsEmpty()) << name << ' ' << number;
        }
    }
    EXPECT_GT(bars, 20);
}

}  // namespace
}  // namespace kadro
