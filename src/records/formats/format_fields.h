// The data dictionary of the print formats.
#pragma once

#include <optional>

#include "data_format/print_formats.h"
#include "records/dictionary/field_map.h"

namespace kadro::records {

/// The map of the list of formats.
FieldMap print_format_field_map();

/// The map of a type's detail form; nothing for a type that has none.
std::optional<FieldMap> print_format_detail_map(FormatType type);

}  // namespace kadro::records
