// The question before a print by a format that leaves out days or periods holding lessons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kadro {

class Console;

/// A period of the week that holds lessons, as the school names it.
struct LeftOutPeriod {
    std::string day_label;  ///< two letters
    int period = 0;         ///< counted from the school's first period number
};

/// Names them day by day, such as "SG 7; SX 7; SA 1-6", in the order given.
std::string left_out_text(const std::vector<LeftOutPeriod>& periods);

/// True when nothing is left out, or when the user wants the format printed all the same.
/// `format_number` is its list number, as the user types it.
bool left_out_accepted(Console& console, std::string_view format_number,
                       const std::vector<LeftOutPeriod>& periods);

}  // namespace kadro
