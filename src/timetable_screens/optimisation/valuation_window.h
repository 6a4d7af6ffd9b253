// The window "Valoração": how good the timetable is, and each run of the series.
#pragma once

#include "engine/optimiser/optimiser_host.h"

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

/// Opens or renews the window, and beside it the list of errors if there are any. The current
/// window does not change.
void valuation_window_show(Console& console, const engine::Model& model,
                           const engine::ValuationReport& report);
void valuation_window_close(Console& console);

/// Sounds the end of the work and, if asked to, leaves the window standing until Enter.
void run_end_announce(Console& console, engine::RunEnd end);

}  // namespace kadro::timetable_screens
