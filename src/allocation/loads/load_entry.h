// What one lesson line adds to a load, and the sum of many.
#pragma once

#include "allocation/loads/load_code.h"

#include <array>
#include <span>

namespace kadro::allocation {

/// Thousandths of a period.
using Load = std::int64_t;

/// Days as `LoadEntry::days` counts them, seven to a week.
inline constexpr int days_of_a_week = 7;
/// The measure of `LoadRules::tenths_of_weeks`.
inline constexpr int tenths_per_week = 10;

/// Half away from zero.
constexpr std::int64_t thousandths_to_hundredths(Load value) {
    return (value + (value < 0 ? -5 : 5)) / 10;
}

constexpr Load hundredths_to_thousandths(std::int64_t hundredths) {
    return 10 * hundredths;
}

struct LoadEntry {
    /// A period in these units divides evenly by every cycle of up to eight weeks.
    static constexpr int units_per_period = 840;

    enum Slot { of_class, of_teacher, of_subject, of_lesson, of_line, slot_count };
    enum class Mark {
        none,
        direct,      ///< The code is the value itself, whatever the periods and the other factors.
        value_only,  ///< The code weighs the value, but not the hours.
        added,       ///< An amount on top, which counts no hours.
    };

    std::int64_t units = 0;
    std::array<Factor, slot_count> factors;
    Mark mark = Mark::none;
    /// Lines of one number run side by side. 0 counts no hours.
    std::optional<int> subdivision;
    bool is_open = false;
    std::optional<std::int64_t> annual_hundredths;
    /// The days for which the lesson is valid; 0 for the whole year.
    int days = 0;
    /// The classes among which the value is divided.
    int shared_by = 1;
};

struct LoadTotals {
    Load hours = 0;     ///< Periods a week, times the factors of lesson and line.
    Load weighted = 0;  ///< With all factors and dates; in annual mode the annual total.
    Load open = 0;      ///< Of the lines that have no teacher yet.
    Load added = 0;
    Load annual = 0;
    /// What one period of the last line is worth.
    Load line_factor = 0;
};

struct LoadRules {
    int tenths_of_weeks = 0;  ///< In the school year.
    int year_days = 0;        ///< In the measure of `LoadEntry::days`.
    bool annual = false;
    /// Fractions are added before they are divided out, so that three thirds make one.
    bool adds_fractions = false;
    bool counts_subdivisions = false;
};

LoadTotals load_totals_aggregate(std::span<const LoadEntry> entries, const LoadRules& rules);

}  // namespace kadro::allocation
