/*
 * Counts the faults of each source and decides which are shown and which stop the run.
 */
#include "engine/grid/program_fault.h"

#include "engine/grid/messages.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

constexpr int silent_faults = 10;
constexpr int times_shown = 5;

}  // namespace

void program_fault(Model& model, FaultSource source, std::string_view tag) {
    const DataRecord& trace = model.settings.trace;
    if (!trace.is_blank(trace_settings::stop_on_faults)) {
        model.stopped = true;
        model.settings.print_messages = true;
    } else {
        // Silent faults are counted too: without trace or test mode the tenth of a source still
        // returns below, and the eleventh is the first to be shown.
        const int count = ++model.memory.faults[static_cast<std::size_t>(source)];
        if (count <= silent_faults && trace.is_blank(trace_settings::placement_level) &&
            !model.memory.test_mode)
            return;
    }
    for (int i = 0; i < times_shown; ++i)
        model.progress_show(grid_msg::program_fault, {.text = tag}, Severity::at_once);
}

}  // namespace kadro::engine
