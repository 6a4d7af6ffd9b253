// What the optimiser needs of its module, beyond the `EngineHost` of the model.
#pragma once

#include <string_view>

#include "engine/optimiser/valuation.h"

namespace kadro::engine {

struct Model;

enum class SummaryPrint { normal, compressed };

/// How the end of a run is announced.
struct RunEnd {
    bool tune = false;    ///< after the two beeps
    bool prompt = false;  ///< the user is to press Enter
    int series = 0;       ///< that ran, when a series was repeated; 0 says nothing
};

/// The defaults show nothing, so a host that can write files runs the optimiser headless.
class OptimiserHost {
public:
    virtual ~OptimiserHost() = default;

    /// Writes `model.store`, which is up to date, under that name beside the data file. Returns
    /// false when the write failed or is not allowed; the user has then been told.
    virtual bool run_file_write(Model& model, std::string_view file_name) = 0;

    virtual void valuation_window_show(Model& /*model*/, const ValuationReport&) {}
    /// Follows the last valuation window of a series or request.
    virtual void run_end_announce(Model& /*model*/, RunEnd) {}
    /// A trace setting asks for the summary timetable.
    virtual void timetable_summary_print(Model& /*model*/, SummaryPrint) {}
    /// A lesson is impossible to place: advises to cancel, without waiting.
    virtual void impossible_lesson_show(Model& /*model*/, LessonId) {}
};

}  // namespace kadro::engine
