// The keys by which entities are named, and the ways to compare them.
#pragma once

#include "data_format/data_record.h"
#include "data_format/entity.h"

#include <string_view>

namespace kadro::records {

enum class Compare {
    exact,
    wildcards,  ///< In the pattern '*' matches the rest, and '?' any character but a blank.
    wildcards_any_case,
};

/// Compares over the whole of `text`; a shorter pattern counts as filled with blanks.
bool key_matches(std::string_view pattern, std::string_view text, Compare compare = Compare::exact);

/// Equal but for trailing blanks.
bool keys_equal(std::string_view a, std::string_view b);

/// Whether a key names nothing: blank, or one of the placeholders "." and "?".
bool key_blank_test(std::string_view key);

using kadro::is_separator;

}  // namespace kadro::records
