// What the engine does when it finds its own state inconsistent.
#pragma once

#include <string_view>

#include "engine/model/run_state.h"

namespace kadro::engine {

struct Model;

/// Reports the fault `tag`, and lets the caller go on. The first ten of a source pass silently
/// unless a trace or test setting asks for them; the trace can also make a fault stop the run.
void program_fault(Model& model, FaultSource source, std::string_view tag);

}  // namespace kadro::engine
