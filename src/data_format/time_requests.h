// The columns of a time-request line: three slots, each a wish about periods or parts of the day.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// Z1 holds time requests; Y1 a teacher's requests for supervised breaks.
namespace request_line {
inline constexpr std::string_view code = "Z1";
inline constexpr std::string_view break_code = "Y1";
inline constexpr int slot_count = 3;
inline constexpr int slot_width = 9;

/// A field of slot 0, as stated below, moved to slot 0, 1 or 2.
constexpr Field in_slot(Field field, int slot) {
    return {.column = field.column + slot * slot_width, .width = field.width};
}

inline constexpr Field whole_slot{.column = 3, .width = 9};
inline constexpr Field kind{.column = 3, .width = 1};
inline constexpr Field weight{.column = 4, .width = 1};  ///< a weight code; blank = empty slot
inline constexpr Field day{.column = 5, .width = 1};     ///< '1'-'7', every_day or any_day

inline constexpr char every_day = '*';
inline constexpr char any_day = '0';  ///< parts of the day only
}  // namespace request_line

/// A slot about a range of periods, or about two single ones.
namespace period_request {
inline constexpr char kind = '1';
inline constexpr Field first_period{.column = 6, .width = 2};  ///< from 1, left-aligned
/// '-' when second_period ends a range.
inline constexpr Field range_mark{.column = 8, .width = 1};
inline constexpr Field second_day{.column = 9, .width = 1};
inline constexpr Field second_period{.column = 10, .width = 2};
}  // namespace period_request

/// A slot with one or two requests about parts of the day.
namespace day_part_request {
inline constexpr char kind = '2';
inline constexpr Field count{.column = 6, .width = 1};  ///< with any_day
inline constexpr Field part{.column = 7, .width = 1};   ///< see DayPart
inline constexpr Field second_weight{.column = 8, .width = 1};
inline constexpr Field second_day{.column = 9, .width = 1};
inline constexpr Field second_count{.column = 10, .width = 1};
inline constexpr Field second_part{.column = 11, .width = 1};
}  // namespace day_part_request

/// The letters by which the files name the parts of a day.
enum class DayPart : char {
    none = ' ',  ///< in the week grid: there is no such period
    morning = 'V',
    afternoon = 'N',
    whole_day = 'T',
    half_day = 'H',  ///< either half
};

/// The weight of the absolute block.
inline constexpr int absolute_request_weight = 99;
/// Code '1': the period, or the part of the day, must stay free.
inline constexpr int lowest_request_weight = -3;
/// Code 'J'.
inline constexpr int highest_request_weight = 16;

/// The codes of the weights from the lowest to the highest: '1'-'3' are -3 to -1, blank is 0,
/// '4'-'9' and 'A'-'J' are +1 to +16.
inline constexpr std::string_view request_weight_codes = "123 456789ABCDEFGHIJ";
static_assert(request_weight_codes.size() == highest_request_weight - lowest_request_weight + 1);
inline constexpr char absolute_request_code = 'X';

/// Anything unknown is 0.
constexpr int request_weight_decode(char code) {
    if (code == absolute_request_code)
        return absolute_request_weight;
    const std::size_t at = request_weight_codes.find(code);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + lowest_request_weight;
}

/// Blank for 0 and for a weight that has no code.
constexpr char request_weight_encode(int weight) {
    if (weight == absolute_request_weight)
        return absolute_request_code;
    return weight >= lowest_request_weight && weight <= highest_request_weight
               ? request_weight_codes[static_cast<std::size_t>(weight - lowest_request_weight)]
               : ' ';
}
}  // namespace kadro
