/*
 * Turns the codes for what a period is worth into exact fractions. The parser sorts a code into
 * fraction, lettered code or plain thousandths; lettered codes go on to the table of weights,
 * whose column depends on the school's code. A suffix on an L code yields the name of a special
 * code, which the caller looks up in a separate step.
 */
#include "allocation/loads/load_code.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "records/fields/number_text.h"

#include <string>

namespace kadro::allocation {
namespace {

constexpr int per_mille = 1000;

struct Weight {
    std::string_view code;
    int first_set;
    int second_set;
};

constexpr Weight weight_table[] = {
    {"L1", 1167, 1342},  {"L2", 1105, 1271},  {"L3", 1050, 1208}, {"L4", 913, 1050},
    {"L4A", 955, 1098},  {"L4B", 977, 1124},  {"L5", 875, 1006},  {"L5A", 825, 1006},
    {"L6", 750, 836},    {"L7", 948, 948},    {"L0", 1290, 1290}, {"L99", 1000, 1000},
    {"LW1", 1105, 1000}, {"LW2", 1050, 1000}, {"LW3", 955, 1000}, {"LW4", 913, 1000},
    {"LW5", 875, 1000},  {"LW6", 825, 1000},  {"LW7", 948, 1000}, {"LW9", 1657, 1000},
    {"L10", 100, 100},   {"L-1", 1000, 1000},
};

struct SpecialCode {
    char suffix;
    std::string_view code;
    Factor factor;
};

constexpr SpecialCode special_codes[] = {
    {'A', "TH12", {14, 10}},
    {'B', "T12", {12, 10}},
    {'C', "TH6", {12, 10}},
    {'D', "T6", {11, 10}},
};

/// Where the name of an L code ends and its suffix may follow.
std::size_t suffix_mark_of(std::string_view code) {
    // The search starts at the third character, so the hyphen of "L-1" stays part of the name,
    // while "L4-A" ends after "L4".
    return code.find_first_of(" -", 2);
}

std::string_view special_of(std::string_view code) {
    const std::size_t mark = suffix_mark_of(code);
    if (!code.starts_with('L') || mark == std::string_view::npos || mark + 1 == code.size())
        return {};
    for (const SpecialCode& special : special_codes)
        if (special.suffix == char_upper(code[mark + 1]))
            return special.code;
    return {};
}

/// "S24": a full post has 21 periods, and this subject's has 24.
int post_size_factor(std::string_view code) {
    constexpr int full_post = 21;
    const int periods = decimal_parse(columns_of(code, 2, 2));
    // "S24" gives 21 * 1000 / 24 = 875. Sizes below 10 count as 1000, which also rules out a
    // division by zero.
    return periods >= 10 ? full_post * per_mille / periods : per_mille;
}

}  // namespace

WeightSet weight_set_of(std::string_view school_code, std::string_view exempt_code) {
    const std::string code = padded(school_code, 6);
    // The sixth column decides; a shorter code ends in padding and gets the first scale.
    const bool second = code.back() >= '1' && code.back() <= '4' && code != exempt_code;
    return second ? WeightSet::second : WeightSet::first;
}

int load_factor_get(std::string_view code, WeightSet set) {
    code = trimmed(code);
    if (code.starts_with('S'))
        return post_size_factor(code);
    // Without a suffix the mark is `npos` and the whole code is the name. Upper case lets "L4a"
    // match "L4A".
    const std::string name = text_upper(code.substr(0, suffix_mark_of(code)));
    for (const Weight& weight : weight_table)
        if (weight.code == columns_of(name, 1, 4))
            return set == WeightSet::first ? weight.first_set : weight.second_set;
    return per_mille;
}

LoadCode load_code_parse(std::string_view code, WeightSet set) {
    if (is_blank(code))
        return {};
    LoadCode parsed;
    const std::string_view text = trimmed(code);
    // `npos` fails this test too, so a code without a slash, or with nothing after it, falls
    // through to the other forms. "2/3" gives 2 over 3.
    if (const std::size_t slash = code.find('/'); slash < code.size() - 1) {
        const std::int64_t below = records::long_parse(code.substr(slash + 1));
        parsed.factor = {records::long_parse(code.substr(0, slash)), below != 0 ? below : 1};
        parsed.is_fraction = true;
    } else if (text.front() >= 'A' && text.front() <= 'Z') {
        parsed.factor = {load_factor_get(text, set), per_mille};
        parsed.is_lettered = true;
        parsed.special = special_of(text);
    } else {
        parsed.factor = {records::long_parse(code), per_mille};
    }
    // Zeros get one form: "0" becomes 0/1, not 0/1000.
    if (parsed.factor.numerator == 0)
        parsed.factor.denominator = 1;
    return parsed;
}

std::optional<Factor> special_factor_get(std::string_view code) {
    for (const SpecialCode& special : special_codes)
        if (special.code == trimmed_right(columns_of(code, 1, 4)))
            return special.factor;
    return std::nullopt;
}

}  // namespace kadro::allocation
