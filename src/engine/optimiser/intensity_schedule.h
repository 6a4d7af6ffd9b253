// How much work each of the ten intensity levels spends on a timetable.
#pragma once

#include <array>
#include <cstdint>

namespace kadro::engine {

/// What one sweep step does, in this order.
namespace sweep {
inline constexpr std::uint8_t singles = 0x80;
inline constexpr std::uint8_t couplings = 0x40;
inline constexpr std::uint8_t doubles = 0x20;
inline constexpr std::uint8_t free_days = 0x08;
inline constexpr std::uint8_t day_weights_off = 0x04;  ///< for the rest of the run
inline constexpr std::uint8_t closing = 0x01;          ///< now and after every later step
}  // namespace sweep

struct IntensityLevel {
    int round_factor;                   ///< the first round's share of the periods, in 1/256
    int growth;                         ///< from round to round, in 1/256
    int cap_factor;                     ///< the largest round's share, in 1/256
    int sweep_budget;                   ///< the first
    std::array<std::uint8_t, 9> steps;  ///< of `sweep` bits; 0 ends them
};

inline constexpr std::array<IntensityLevel, 10> intensity_schedule{{
    {14, 512, 80, 1200, {0x01}},
    {12, 410, 55, 1200, {0xE0, 0x01}},
    {10, 357, 40, 1200, {0xE9, 0x80}},
    {8, 338, 30, 1200, {0xC9, 0x8C, 0x80}},
    {6, 322, 24, 1000, {0xC8, 0x8D, 0xE0, 0x80}},
    {5, 308, 19, 900, {0xE8, 0x88, 0x8D, 0xE0, 0x80}},
    {4, 297, 15, 700, {0xE8, 0x88, 0xE8, 0x8D, 0xE0, 0x80}},
    {3, 286, 11, 480, {0xE0, 0x88, 0xE8, 0x88, 0x8D, 0xE0, 0x80}},
    {2, 276, 9, 300, {0xE0, 0x88, 0xE0, 0x88, 0xE0, 0x8D, 0xE0, 0x80}},
    {1, 267, 7, 240, {0xE0, 0x88, 0xE0, 0x88, 0xE0, 0x88, 0xED, 0x28, 0x80}},
}};

struct RoundRules {
    int hours = 0;        ///< that the rounds are to place
    int total_hours = 0;  ///< of the whole timetable
    int variation = 0;    ///< of the run within its series
    bool careful = false;
    bool capped = true;
};

/// The quotas of the placement rounds: small while the hardest lessons are placed, then growing.
class RoundQuotas {
public:
    RoundQuotas(const IntensityLevel& level, const RoundRules& rules);

    int quota() const;
    void advance();

private:
    int growth_;
    RoundRules rules_;
    int size_;
    int cap_;
    int alternation_ = 0;
};

/// The most that a period may cost where an exchange takes it; it grows with every sweep step.
int next_sweep_budget(int budget);

}  // namespace kadro::engine
