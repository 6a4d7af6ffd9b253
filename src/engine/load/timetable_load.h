// Builds the timetable model from the records of a data file.
#pragma once

#include <optional>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/header_records.h"

namespace kadro::engine {

struct Model;

enum class LoadError {
    none,
    master_data,  ///< the model stands, but its lessons contradict one another
    no_model,     ///< header records are missing, or the week has no periods
};

/// Fills a new `model` and puts the stored timetable back into its grids, with the lunch load that
/// it gives the periods. With the start letter "optimise" only what must stay is put back.
/// `start_letter` overrides the letter that the file holds.
[[nodiscard]] LoadError timetable_load(Model& model, std::vector<DataRecord> records,
                                       std::optional<StartLetter> start_letter = {});

/// The same without the restore: every lesson is unplaced.
[[nodiscard]] LoadError model_build(Model& model, std::vector<DataRecord> records,
                                    std::optional<StartLetter> start_letter = {});

/// Takes the day labels of the periods from the host's texts, as after a change of language.
void day_labels_load(Model& model);

}  // namespace kadro::engine
