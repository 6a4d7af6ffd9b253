// Times one step of a benchmark.
#pragma once

#include <chrono>
#include <cstdio>

namespace kadro {

// Uses the steady clock, which a change of the system time does not move, and drops any result
// that `step` returns.
template <class Step>
double milliseconds_of(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

inline void report(const char* what, double milliseconds) {
    std::printf("%-28s %8.1f ms\n", what, milliseconds);
}

}  // namespace kadro
