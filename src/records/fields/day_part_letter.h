// The letters by which the user knows the parts of the day.
#pragma once

#include <optional>

#include "data_format/time_requests.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// A blank for `DayPart::none`.
char day_part_letter(Console& console, DayPart part);

/// The part that a capital letter stands for.
std::optional<DayPart> day_part_of_letter(Console& console, char letter);

}  // namespace kadro::records
