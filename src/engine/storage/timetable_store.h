// Writes the timetable back into the records of the data file.
#pragma once

namespace kadro::engine {

struct Model;

/// Brings the header fields and every lesson's placement records in `model.store` up to date. The
/// weeks that the user chose are selected again afterwards. No file is written.
void timetable_store(Model& model);

}  // namespace kadro::engine
