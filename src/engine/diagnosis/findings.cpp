/*
 * Gathers the items that a rule reports, dropping one that repeats its predecessor, and words the
 * day or period at the end of their texts.
 */
#include "engine/diagnosis/findings.h"

namespace kadro::engine {

void Findings::add(DiagnosisItem item) {
    // Blanks go before the comparison, which must see texts in their final form. Equal texts with
    // another item between them both stay.
    std::erase(item.text, ' ');
    if (items_.empty() || items_.back().text != item.text)
        items_.push_back(std::move(item));
}

std::string Findings::detail_text(Detail detail, PeriodIndex period) const {
    // This must come before the lookup, since rules about a whole week pass no_period.
    if (detail == Detail::none)
        return {};
    const PeriodEntry& entry = model.periods[period];
    const std::string day = '/' + entry.day_label;
    return detail == Detail::day
               ? day
               : day + entry.period_label.substr(entry.period_label.starts_with('0') ? 1 : 0);
}

}  // namespace kadro::engine
