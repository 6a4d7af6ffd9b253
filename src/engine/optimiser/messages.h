// The numbers of the optimiser's messages.
#pragma once

namespace kadro::engine::optimiser_msg {

// Titles.
inline constexpr int placement_rounds = 7643;
// The three sweep titles are paired with their variants in the table of sweep kinds.
inline constexpr int double_period_sweep = 7644;
inline constexpr int single_period_sweep = 7717;
inline constexpr int coupling_sweep = 7718;
// Shown once as the exchange phase begins, ahead of the titles of its sweeps.
inline constexpr int exchange_sweeps = 7730;

// Warns of fixed blocks that are costly but not above saturation; beyond that lesson_impossible is
// used.
inline constexpr int lesson_difficult = 8004;
inline constexpr int lesson_placed = 8011;
inline constexpr int worst_period = 8012;
inline constexpr int seeking_priority = 8017;
// Carries the quota and the hours placed so far; trace_round_begins takes its place when placement
// is traced.
inline constexpr int round_begins = 8018;
inline constexpr int checking_periods = 8019;
// Given per class or teacher whose requests fail the check.
inline constexpr int open_request_unmet = 8104;
inline constexpr int lesson_impossible = 8203;
inline constexpr int advice_to_cancel = 8216;
inline constexpr int valuing_lesson = 8428;
inline constexpr int valuing_class = 8429;
inline constexpr int periods_without_room = 8431;

// Its numbers are the lesson's priority and the cost, its letter the tie counter added to '0'.
inline constexpr int trace_hour_placed = 8900;
inline constexpr int trace_sweep_step = 8901;
inline constexpr int trace_exchange = 8902;
inline constexpr int trace_move = 8903;
inline constexpr int trace_period_after = 8904;
inline constexpr int trace_sum_after = 8906;
inline constexpr int trace_repair = 8907;
inline constexpr int trace_undo = 8908;
inline constexpr int trace_worst_period = 8909;
inline constexpr int trace_hour_moved_out = 8912;
inline constexpr int trace_hour_filled_in = 8913;
inline constexpr int trace_round_begins = 8914;

}  // namespace kadro::engine::optimiser_msg
