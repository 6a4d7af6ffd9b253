// The numbers of the periods, written downwards over columns of one character.
#pragma once

#include "records/header/header_block.h"

namespace kadro::records {

inline char period_units_digit(const SchoolSettings& settings, int period) {
    return static_cast<char>('0' + settings.period_shown(period) % 10);
}

/// Blank below 10.
inline char period_tens_digit(const SchoolSettings& settings, int period) {
    const int tens = settings.period_shown(period) / 10;
    return tens == 0 ? ' ' : static_cast<char>('0' + tens);
}

}  // namespace kadro::records
