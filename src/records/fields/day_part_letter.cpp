/*
 * Translates between parts of the day and their letters, both ways through one table of message
 * numbers, so the letters follow the message texts.
 */
#include "records/fields/day_part_letter.h"

#include <array>

#include "framework/console.h"

namespace kadro::records {
namespace {

/// A part's letter is the first of its text.
struct DayPartText {
    DayPart part;
    int text;
};

constexpr std::array<DayPartText, 4> day_part_texts{{
    {DayPart::morning, 402},
    {DayPart::afternoon, 403},
    {DayPart::whole_day, 404},
    {DayPart::half_day, 405},
}};

}  // namespace

char day_part_letter(Console& console, DayPart part) {
    for (const DayPartText& entry : day_part_texts)
        if (entry.part == part)
            return (console.message_text_copy(entry.text) + ' ').front();
    return ' ';
}

std::optional<DayPart> day_part_of_letter(Console& console, char letter) {
    // Compares exactly; if two texts began alike, the earlier entry would win.
    for (const DayPartText& entry : day_part_texts)
        if (day_part_letter(console, entry.part) == letter)
            return entry.part;
    return std::nullopt;
}

}  // namespace kadro::records
