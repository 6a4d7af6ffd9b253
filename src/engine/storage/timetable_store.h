// Writes the timetable back into the records of the data file.
#pragma once

namespace kadro::engine {

struct Model;

/// Brings the header fields and every lesson's placement records in `model.store` up to date. The
/// weeks that the user chose are selected again afterwards. No file is written.
/// False when some positions found no placement record: the user has been told once, and the
/// records hold the positions that fitted.
bool timetable_store(Model& model);

}  // namespace kadro::engine
