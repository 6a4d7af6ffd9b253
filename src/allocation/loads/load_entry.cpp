/*
 * Adds up lesson lines into hours, value and annual total, in integers throughout. Each entry's
 * periods and factors become one fraction, which is turned into thousandths only at the end; with
 * fraction codes, alike entries are added before that division. Hours take a separate path that
 * uses only the factors of lesson and line. Division cuts toward zero, so the order of the steps
 * affects the last digit of a load.
 */
#include "allocation/loads/load_entry.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kadro::allocation {
namespace {

constexpr Load thousand = 1000;
/// In the yearly sums of `load_totals_aggregate`.
constexpr Load units_per_hundredth = 100;

std::int64_t quotient(std::int64_t dividend, std::int64_t divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

void common_factors_cancel(std::span<Factor> factors) {
    for (Factor& above : factors) {
        for (Factor& below : factors) {
            // Every numerator meets every denominator, also those of other factors. 1050/1000
            // beside 1167/1000 becomes 105/1000 beside 1167/100.
            if (above.numerator == below.denominator)
                above.numerator = below.denominator = 1;
            // Zero is kept out, because it divides by 10 without end and would strip the
            // denominators.
            while (above.numerator != 0 && above.numerator % 10 == 0 &&
                   below.denominator % 10 == 0) {
                above.numerator /= 10;
                below.denominator /= 10;
            }
        }
    }
}

/// Large products drop their last two digits on the way. Schools compare their loads from year to
/// year, so the digits that this costs are part of the rule.
Factor product_of(Factor product, std::span<const Factor> factors) {
    // Far beyond any real load; it keeps five absurd factors from overflowing.
    constexpr std::int64_t largest = 100'000'000'000;
    for (const Factor& factor : factors) {
        product = {product.numerator * factor.numerator, product.denominator * factor.denominator};
        // Four periods at 1167/1000 make 3921120/840000, cut to 39211/8400. That gives 4667
        // thousandths, where the full digits would give 4668.
        if (product.numerator > 1'000'000 && product.denominator > 1000)
            product = {product.numerator / 100, product.denominator / 100};
        product = {std::clamp(product.numerator, -largest, largest),
                   std::clamp(product.denominator, -largest, largest)};
    }
    return product;
}

Load thousandths_of(Factor value) {
    return quotient(thousand * value.numerator, value.denominator);
}

Factor periods_of(const LoadEntry& entry) {
    return {entry.units, LoadEntry::units_per_period};
}

Factor value_of(const LoadEntry& entry) {
    std::array factors = entry.factors;
    const bool direct = entry.mark == LoadEntry::Mark::direct;
    // Relies on the slots of class, teacher and subject standing before `of_lesson`. Those of
    // lesson and line hold the value itself.
    if (direct)
        std::fill_n(factors.begin(), LoadEntry::of_lesson, Factor{});
    common_factors_cancel(factors);
    Factor value = product_of(direct ? Factor{} : periods_of(entry), factors);
    value.denominator *= entry.shared_by;
    return value;
}

Load hours_of(const LoadEntry& entry) {
    const auto own_factors = std::span(entry.factors).subspan(LoadEntry::of_lesson);
    return thousandths_of(entry.mark == LoadEntry::Mark::none
                              ? product_of(periods_of(entry), own_factors)
                              : periods_of(entry));
}

struct Valued {
    // Points into the span given to `values_collect`, which must outlive the result; a merged
    // value keeps its first entry.
    const LoadEntry* entry;
    Factor value;
};

std::vector<Valued> values_collect(std::span<const LoadEntry> entries, bool adds_fractions) {
    const auto is_plain = [](const LoadEntry& entry) {
        return entry.mark == LoadEntry::Mark::none && !entry.annual_hundredths;
    };
    std::vector<Valued> values;
    for (const LoadEntry& entry : entries) {
        const Factor value = value_of(entry);
        const auto alike = [&](const Valued& other) {
            return is_plain(*other.entry) && other.entry->days == entry.days &&
                   other.value.denominator == value.denominator;
        };
        const auto first = adds_fractions && is_plain(entry)
                               ? std::find_if(values.begin(), values.end(), alike)
                               : values.end();
        // Three lines of one period at 1/3 are 840/2520 each. Added first they give 1000
        // thousandths, divided first 3 * 333 = 999.
        if (first != values.end())
            first->value.numerator += value.numerator;
        else
            values.push_back({&entry, value});
    }
    return values;
}

/// Of the lines of one subdivision only the longest counts.
Load hours_sum(std::span<const LoadEntry> entries, bool counts_subdivisions) {
    Load sum = 0;
    std::map<int, Load> longest;
    for (const LoadEntry& entry : entries) {
        if (entry.mark == LoadEntry::Mark::added)
            continue;
        // A subdivision of 0 adds nothing. Lines of 2000 and 3000 in subdivision 1 and one of 1000
        // in subdivision 2 make 4000.
        if (!counts_subdivisions || !entry.subdivision)
            sum += hours_of(entry);
        else if (*entry.subdivision != 0)
            longest[*entry.subdivision] = std::max(longest[*entry.subdivision], hours_of(entry));
    }
    for (const auto& [subdivision, hours] : longest)
        sum += hours;
    return sum;
}

}  // namespace

LoadTotals load_totals_aggregate(std::span<const LoadEntry> entries, const LoadRules& rules) {
    LoadTotals totals{.hours = hours_sum(entries, rules.counts_subdivisions)};
    for (const LoadEntry& entry : entries)
        if (entry.is_open)
            totals.open += thousandths_of(value_of(entry));

    // These three count a period's thousandths times tenths of a week, and so a hundredth of a
    // period over the year is a hundred of their units.
    Load over_dates = 0, over_year = 0, annual = 0;
    for (const auto& [entry, value] : values_collect(entries, rules.adds_fractions)) {
        const Load weekly = thousandths_of(value);
        const bool is_dated = entry->days != 0 && entry->days != rules.year_days &&
                              entry->mark != LoadEntry::Mark::direct;
        // 2000 a week for 70 days gives 2000 * 70 * 10 / 7 = 200000. In a year of 380 tenths of
        // weeks the weighted load is then 200000 / 380 = 526.
        const Load total = is_dated ? weekly * entry->days * tenths_per_week / days_of_a_week
                                    : weekly * rules.tenths_of_weeks;
        over_dates += total;
        // A stated annual amount replaces the computed one here, but not in `over_dates`, so a
        // weekly load ignores it.
        annual +=
            entry->annual_hundredths ? units_per_hundredth * *entry->annual_hundredths : total;
        if (entry->mark == LoadEntry::Mark::added)
            totals.added += weekly;
        else
            over_year += weekly * rules.tenths_of_weeks;
    }

    totals.annual = annual / tenths_per_week;
    totals.weighted = rules.annual ? totals.annual : quotient(over_dates, rules.tenths_of_weeks);
    // `back` needs an entry, and the lower bound of 1 avoids dividing by zero when the last entry
    // has less than a period.
    if (!entries.empty())
        totals.line_factor = quotient(over_year, rules.tenths_of_weeks) /
                             std::max<Load>(entries.back().units / LoadEntry::units_per_period, 1);
    return totals;
}

}  // namespace kadro::allocation
