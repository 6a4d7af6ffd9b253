// The data dictionary of the summary formats.
#pragma once

#include "records/dictionary/field_map.h"

namespace kadro::allocation {

/// The map of the list of formats.
records::FieldMap summary_format_field_map();

/// The map of the detail form of a list format or of a matrix format.
records::FieldMap summary_format_detail_map(bool is_matrix);

}  // namespace kadro::allocation
