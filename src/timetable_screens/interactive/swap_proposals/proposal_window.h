// The window that lists the moves of one swap proposal, and what each gains.
#pragma once

#include "engine/editing/swap_search.h"

#include <span>

namespace kadro::timetable_screens {

class Workbench;

inline constexpr int proposal_window_slot = 10;

/// Shows `proposals[shown]`, naming every lesson that it moves.
void proposal_window_show(Workbench& workbench, std::span<const engine::SwapProposal> proposals,
                          std::size_t shown);

/// In place of a proposal when none was found: the teachers who keep their lessons from the
/// target period. Nothing when there are none.
void blockers_window_show(Workbench& workbench, std::span<const engine::SwapBlocker> blockers,
                          engine::PeriodIndex target);

}  // namespace kadro::timetable_screens
