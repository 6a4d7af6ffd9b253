/*
 * Compares keys padded with blanks, with or without wildcards, and tells which keys name nothing.
 */
#include "records/table/keys.h"

#include "data_format/letters.h"
#include "data_format/text.h"

namespace kadro::records {

// Only the length of `text` counts: pattern characters beyond it are not looked at, so "ABC"
// matches "AB".
bool key_matches(std::string_view pattern, std::string_view text, Compare compare) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char wanted = at < pattern.size() ? pattern[at] : ' ';
        if (wanted == text[at])
            continue;
        if (compare == Compare::exact)
            return false;
        if (wanted == '*')
            return true;
        if (wanted == '?' && text[at] != ' ')
            continue;
        if (compare == Compare::wildcards || char_upper(wanted) != char_upper(text[at]))
            return false;
    }
    return true;
}

bool keys_equal(std::string_view a, std::string_view b) {
    // Keys of equal length need no trimming, as their trailing blanks must agree anyway.
    return a.size() == b.size() ? a == b : trimmed_right(a) == trimmed_right(b);
}

bool key_blank_test(std::string_view key) {
    const std::string_view text = trimmed_right(key);
    return text.empty() || text == "." || text == "?";
}

}  // namespace kadro::records
