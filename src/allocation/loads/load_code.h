// The codes in which a school writes what a period is worth: "1.250", "2/3", "L4-A", "S24".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kadro::allocation {

struct Factor {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;

    bool operator==(const Factor&) const = default;
};

/// The lettered codes have two scales; the school's code says which applies.
enum class WeightSet { first, second };

WeightSet weight_set_of(std::string_view school_code, std::string_view exempt_code);

struct LoadCode {
    Factor factor;
    bool is_fraction = false;
    bool is_lettered = false;
    /// The special code that the suffix of an L code stands for; empty for none.
    std::string_view special;
};

/// A blank code is the factor 1. A plain number counts thousandths, whatever '.' it holds.
LoadCode load_code_parse(std::string_view code, WeightSet set);

/// The thousandths that a lettered code stands for; 1000 for one that is not known.
int load_factor_get(std::string_view code, WeightSet set);

/// The factor of a special code such as "TH12".
std::optional<Factor> special_factor_get(std::string_view code);

}  // namespace kadro::allocation
