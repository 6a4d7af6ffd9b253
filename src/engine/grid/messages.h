// The numbered texts that the grids show.
#pragma once

namespace kadro::engine::grid_msg {

// Callers pass these numbers, not texts, to calls such as `warn` and `progress_show`. The lesson,
// element or period concerned travels beside the number in a separate argument.
inline constexpr int fixed_at_forbidden_period = 7003;
inline constexpr int lesson_in_work = 7009;
inline constexpr int seeking_difficult_periods = 7013;
inline constexpr int program_fault = 7202;
inline constexpr int class_group_conflict = 8102;
inline constexpr int class_group_conflict_reason = 8103;
inline constexpr int trace_exchange_search = 8910;
inline constexpr int trace_step = 8916;
inline constexpr int trace_exchange_matrix = 8921;

}  // namespace kadro::engine::grid_msg
