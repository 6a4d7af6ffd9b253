// The columns of the file that defines the extra fields of master-data records, and the names of
// that file and of the file that holds their values.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// Both files have the data file's base name.
inline constexpr std::string_view extra_field_definition_extension = "SDD";
inline constexpr std::string_view extra_field_value_extension = "SDF";

/// A head record of the kind (K0, L0, ...) defines a field; the record that follows holds its help.
namespace extra_field_definition {
inline constexpr Field name{.column = 3, .width = 12};
inline constexpr Field width{.column = 15, .width = 2};
/// The digit of the kind's record that holds the value, and where in it.
inline constexpr Field record_digit{.column = 18, .width = 1};
inline constexpr Field column{.column = 19, .width = 2};
}  // namespace extra_field_definition

}  // namespace kadro
