// The ranked list from which a break gets its teacher.
#pragma once

#include "allocation/supervision/candidates.h"

namespace kadro::allocation {

/// Beside it stands the timetable of the teacher under the cursor. Gives the picked teacher.
std::optional<std::string>
supervision_candidates_list(records::Workspace& workspace,
                            const std::vector<SupervisionCandidate>& candidates);

}  // namespace kadro::allocation
