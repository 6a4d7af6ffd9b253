// DRUCK.KZO as a record table beside the data file.
#pragma once

#include <optional>

#include "records/table/record_table.h"

namespace kadro::records {

class Workspace;

/// The default formats when there is no file; nothing, after telling the user, when there is one
/// that cannot be read.
std::optional<RecordTable> print_formats_load(Workspace& workspace);

/// False when the file could not be written and the user gave up trying.
[[nodiscard]] bool print_formats_save(Workspace& workspace, RecordTable& formats);

}  // namespace kadro::records
