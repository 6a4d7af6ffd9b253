// Ranks the teachers or the classes by what the optimiser holds against their timetables.
#pragma once

#include <vector>

#include "engine/model/ids.h"

namespace kadro::engine {

struct Model;

struct PeriodValue {
    PeriodIndex period = no_period;
    int value = 0;

    friend bool operator==(const PeriodValue&, const PeriodValue&) = default;
};

struct GlobalDiagnosisEntry {
    static constexpr int most_worst_periods = 6;

    ElementRef element{};
    int total = 0;                     ///< never below 0
    std::vector<PeriodValue> worst{};  ///< the highest values above 0, in descending order

    /// A negative value is a wish fulfilled, and makes up for faults. Of several values for one
    /// period, the highest is its rank.
    void value_add(PeriodIndex period, int value);
};

/// For the selected weeks, the worst timetable first. `kind` is teacher or class.
std::vector<GlobalDiagnosisEntry> global_diagnosis_compute(Model& model, ElementKind kind);

}  // namespace kadro::engine
