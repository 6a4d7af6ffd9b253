// The lists of the timetables that the last comparison found changed.
#include <algorithm>

#include "engine/diagnosis/findings.h"
#include "engine/diagnosis/rules.h"

namespace kadro::engine {
namespace {

// Gives the period to show for an entry of the list, the earliest marked one. An element without a
// marked cell gives `no_period`.
PeriodIndex first_changed_period(const GridElement& element) {
    const auto found = std::ranges::find_if(
        element.cells, [](const TimetableCell& cell) { return cell.has(CellFlag::changed); });
    // The cells lie in the order of the periods from 0, so the distance from the beginning is the
    // period itself: a hit in the fourth cell gives 3.
    return found == element.cells.end() ? no_period
                                        : static_cast<PeriodIndex>(found - element.cells.begin());
}

template <auto table>
void changed_find(Findings& findings) {
    diagnosed_visit(findings.model.*table, [&](const auto& element) {
        if (element.has(ElementFlag::changed_by_comparison))
            findings.add({.text = element.key,
                          .element = element.id,
                          .period = first_changed_period(element)});
    });
}

constexpr int title = 9413;

// The rows only read the marks that a comparison has left in the model, so they list nothing as
// long as no element is marked.
constexpr Diagnosis change_table[] = {
    {1503, title, item_format::changed_class, changed_find<&Model::classes>},
    {1504, title, item_format::changed_teacher, changed_find<&Model::teachers>},
    {1505, title, item_format::changed_room, changed_find<&Model::rooms>},
};

}  // namespace

std::span<const Diagnosis> change_diagnoses() {
    return change_table;
}

}  // namespace kadro::engine
