// Main menu II without a screen: loads a school, runs its series, and keeps the files in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/model.h"
#include "engine/optimiser/optimiser.h"

namespace kadro {

class HeadlessOptimiser : private engine::EngineHost, private engine::OptimiserHost {
public:
    using Records = std::vector<DataRecord>;

    explicit HeadlessOptimiser(Records school);

    /// Loads one of `files` as the model. Throws when that fails.
    engine::Model& load(const std::string& file, StartLetter start_letter);
    /// Optimises the school until its series is over.
    engine::Model& series_run();

    engine::Model& model() { return *model_; }
    engine::Optimiser& optimiser() { return optimiser_; }

    std::map<std::string, Records> files;
    std::vector<std::string> files_written;
    int writes_left = 1000;  ///< every further one fails
    std::vector<engine::ValuationReport> reports;
    std::vector<std::string> printed;
    std::vector<int> notices;  ///< the messages of every notice, one after another
    /// Hears every progress message.
    std::function<void(engine::Model&, int message, const engine::MessageValues&)> on_progress;

private:
    void progress_show(engine::Model& model, int message, const engine::MessageValues& values,
                       engine::Severity) override;
    void notice_show(engine::Model&, std::initializer_list<int> messages,
                     const engine::MessageValues&) override;
    void print_line_send(engine::Model&, std::string_view line) override;
    bool run_file_write(engine::Model& model, std::string_view file_name) override;
    void valuation_window_show(engine::Model&, const engine::ValuationReport& report) override;

    engine::EngineMemory memory_;
    std::unique_ptr<engine::Model> model_;
    engine::Optimiser optimiser_{*this};
};

/// A hash of every period and room of every lesson.
std::uint64_t timetable_signature(const engine::Model& model);

}  // namespace kadro
