// What every module's menu sweep must show, whatever the school.
#pragma once

#include "support/menu_sweep.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kadro {

/// Nothing failed, and every step that changed nothing is one of those that may, since nothing was
/// there for it to do.
inline void sweep_expect_clean(const SweepResult& result, const std::vector<std::string>& may_idle,
                               const std::vector<std::string>& may_also_idle = {}) {
    using testing::AnyOf;
    using testing::AnyOfArray;
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_THAT(result.idle_steps,
                testing::Each(AnyOf(AnyOfArray(may_idle), AnyOfArray(may_also_idle))));
}

}  // namespace kadro
