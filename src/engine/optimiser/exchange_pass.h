// One sweep of exchanges over all classes.
#pragma once

#include <array>

#include "engine/optimiser/exchange_rounds.h"

namespace kadro::engine {

enum class SweepVariant {
    single_periods,  ///< of each class alone
    couplings,       ///< of the classes that have a lesson together
    double_periods,
};

enum class SweepSteps { all, first_only };

class ExchangePass {
public:
    explicit ExchangePass(const Run& run) : run_(run), model_(run.model), rounds_(run) {}

    /// `budget`: the most that a period may cost where it goes. A variant whose last sweep of this
    /// run found nothing is not tried again.
    void exchange_pass_run(SweepVariant variant, int budget, SweepSteps steps = SweepSteps::all);

private:
    void thresholds_smooth();
    void step_trace(const SweepStep& step, bool first) const;
    bool qualifies(const LessonRecord& lesson, SweepVariant variant) const;
    /// Returns whether it made an exchange.
    bool step_run(SweepVariant variant, const SweepStep& step, bool first);

    const Run& run_;
    Model& model_;
    ExchangeRounds rounds_;
    std::array<bool, 3> exhausted_{};  ///< by variant
};

}  // namespace kadro::engine
