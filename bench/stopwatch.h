// Times one step of a benchmark.
#pragma once

#include <chrono>

namespace kadro {

template <class Step>
double milliseconds_of(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace kadro
