// The printout of a lesson summary, from its questions to its end.
#pragma once

#include "allocation/summaries/regrouping.h"
#include "allocation/summaries/summary_format.h"

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

void lesson_summary_print(records::Workspace& workspace, const SummaryFormat& format,
                          const Regrouping& regrouping);

}  // namespace kadro::allocation
