/*
 * Runs the optimiser with this object as its host. series_run loads a file, prepares the timetable
 * and takes one step, whose result decides which file is loaded next. Meanwhile the engine calls
 * back into the host methods, which collect its output in public members; run files land in
 * `files`, where load finds them again.
 */
#include "support/headless_optimiser.h"

#include <stdexcept>

#include "engine/grid/room_cells.h"
#include "engine/load/timetable_load.h"
#include "framework/files/file_name.h"

namespace kadro {

using namespace engine;

HeadlessOptimiser::HeadlessOptimiser(Records school) {
    files.emplace(standard_data_file, std::move(school));
    memory_.test_mode = true;
}

// Each call replaces the model, so references from an earlier call become invalid. A name that is
// not in `files` makes at() throw std::out_of_range.
Model& HeadlessOptimiser::load(const std::string& file, StartLetter start_letter) {
    model_ = std::make_unique<Model>(static_cast<EngineHost&>(*this), memory_);
    if (timetable_load(*model_, files.at(file), start_letter) != LoadError::none)
        throw std::runtime_error(file + " holds errors");
    return *model_;
}

Model& HeadlessOptimiser::series_run() {
    for (SeriesStep step = SeriesStep::next_run; step != SeriesStep::done;) {
        if (step == SeriesStep::next_run)
            load(std::string(standard_data_file), StartLetter::optimise);
        else
            load(std::string(best_run_file), StartLetter::interactive);
        optimiser_.run_parameters_load(*model_);
        optimiser_.timetable_prepare(*model_);
        step = optimiser_.run_series_step(*model_);
    }
    return *model_;
}

void HeadlessOptimiser::progress_show(Model& model, int message, const MessageValues& values,
                                      Severity) {
    if (on_progress)
        on_progress(model, message, values);
}

void HeadlessOptimiser::notice_show(Model&, std::initializer_list<int> messages,
                                    const MessageValues&) {
    notices.insert(notices.end(), messages);
}

void HeadlessOptimiser::print_line_send(Model&, std::string_view line) {
    printed.emplace_back(line);
}

bool HeadlessOptimiser::run_file_write(Model& model, std::string_view file_name) {
    // With writes_left at 1, the first write succeeds and the next returns false. Refused writes
    // leave no name in files_written.
    if (writes_left-- <= 0)
        return false;
    files[files_written.emplace_back(file_name)] = model.store.records();
    return true;
}

void HeadlessOptimiser::valuation_window_show(Model&, const ValuationReport& report) {
    reports.push_back(report);
}

std::uint64_t timetable_signature(const Model& model) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    const auto mix = [&hash](int value) {
        hash = (hash ^ static_cast<std::uint64_t>(value)) * 0x100000001B3;
    };
    // The order of lessons and positions affects the hash. A lesson with nothing placed adds only
    // its number, and the product wraps modulo 2^64.
    for (const LessonRecord& lesson : model.lessons) {
        mix(lesson.number);
        for (const PositionEntry& position : lesson.placed()) {
            mix(position.period);
            for (int slot = 1; slot <= lesson.slot_count(); ++slot)
                mix(lesson_room_find(model, lesson.id, position.period, slot).value);
        }
    }
    return hash;
}

}  // namespace kadro
