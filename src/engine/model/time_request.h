// The time request in force at a period, a half-day or a day.
#pragma once

#include <cstdint>
#include <vector>

namespace kadro::engine {

/// A combination of the `request` bits.
using Request = std::uint8_t;

namespace request {
inline constexpr Request forbidden = 0x80;          ///< weight -3
inline constexpr Request strongly_unwanted = 0x40;  ///< weight -2
inline constexpr Request unwanted = 0x20;           ///< weight -1
inline constexpr Request negative = 0x10;  ///< accompanies the weights -1 and -2 of the data file
inline constexpr Request strongly_wanted = 0x08;  ///< weight +3
inline constexpr Request wanted = 0x04;           ///< weight +2
inline constexpr Request slightly_wanted = 0x02;  ///< weight +1
inline constexpr Request kept_free = 0x01;        ///< closed by the engine rather than by the user

inline constexpr Request closed = forbidden | kept_free;
inline constexpr Request any_unwanted = strongly_unwanted | unwanted;
inline constexpr Request any_against = closed | any_unwanted;
inline constexpr Request any_wanted = strongly_wanted | wanted | slightly_wanted;
}  // namespace request

/// One request per period of the week, by `PeriodIndex`. Every element and lesson owns its row.
using TimeRequestRow = std::vector<Request>;

}  // namespace kadro::engine
