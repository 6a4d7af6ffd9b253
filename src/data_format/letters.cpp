/*
 * Maps single bytes between upper and lower case, and between the screen's code page and ANSI,
 * through tables of byte pairs. A character function tries the row of its language first and the
 * general pairs after it, and a byte that neither holds comes back unchanged. The text functions
 * run one of these over a copy, byte by byte, so a text keeps its length. The frame test uses the
 * same kind of row, there as a list of exceptions to a range.
 */
#include "data_format/letters.h"

#include "data_format/code_page.h"

#include <span>

namespace kadro {
namespace {

// Each letter in languages selects this row, so several languages can share one. The letters are
// case-sensitive: 'P' and 'p' have different rows.
struct LanguageBytes {
    std::string_view languages;
    std::string_view bytes;
};

// Pairs of (upper, lower). The general pairs are tried when the language's own change nothing.
// Ø pairs with ø only, and Ý with ý: a pair of two different letters would turn the one into
// the other.
constexpr std::string_view general_case_pairs =
    "\x8F\x86\x8E\x84\x99\x94\x9A\x81\x92\x91\xED\xEC\x80\x87\xA5\xA4\x90\x82\x9D\x9B";
constexpr LanguageBytes case_pairs[] = {
    {"cBL", "\xB5\xA0\xAC\x9F\x8F\x86\xD2\xD4\xD0\xD1\xB7\xD8\xD6\xA1\x91\x92\x95\x96\xD5\xE5"
            "\xE0\xA2\xE2\x93\xFC\xFD\xE8\xEA\xE6\xE7\x86\x9C\xE9\xA3\xDE\x85\xED\xEC\xA6\xA7"},
    {"C", "\x8F\xA0\x85\x83\x89\x88\x8B\xA1\x8A\x8D\x9C\x8C\x95\xA2\xA7\x93\x9E\xA9\xAB\xAA"
          "\x9B\xA8\x86\x9F\x97\xA3\xA6\x96\x9D\x98"},
    {"N", "\x9D\x9B"},
    {"P", "\xC7\xC6\xE5\xE4\xB5\xA0\xB7\x85\xB6\x83\xD2\x88\xD6\xA1\xE0\xA2\xE2\x93\xE9\xA3"
          "\xD4\x8A\xD3\x89\xDE\x8D\xD7\x8C\xD8\x8B\xE3\x95\xEB\x97\xEA\x96\xED\xEC"},
    {"p", "\xA4\xA5\x8F\x86\xA8\xA9\x9D\x88\xE3\xE4\xE0\xA2\x97\x98\x8D\xAB\xBD\xBE"},
    {"q", "\x95\x8D\x90\x91\x9C\x92\xA3\xA2\x98\x9E\xA1\xA6\xA0\xA7"},
    {"TK", "\xB5\xA0\xB7\x85\x80\x87\xD4\x8A\x90\x82\xD6\xA1\xE0\xF3\xE3\x95\xE9\xA3\xEB\x97"},
};

// Pairs of (screen, ANSI), tried in the same way.
constexpr std::string_view general_ansi_pairs =
    "\x91\xE6\x92\xC6\x8F\xC5\x86\xE5\x83\xE2\x93\xF4\x87\xE7\x80\xC7\x88\xEA\x89\xEB"
    "\xE1\xDF\xF8\xB0\x8C\xEE\x8B\xEF\xA4\xF1\xA5\xD1\x22\x92\x8E\xC4\x84\xE4\x99\xD6"
    "\x94\xF6\x9A\xDC\x81\xFC\x98\xFF\x96\xFB\xA0\xE1\x82\xE9\x90\xC9\xA1\xED\xA2\xF3"
    "\xA3\xFA\x85\xE0\x8A\xE8\x8D\xEC\x95\xF2\x97\xF9\xA7\xBA\xAB\xBD\x9B\xF8\x9D\xD8"
    "\xB3\x7C\xB4\x7C\xB9\x7C\xBA\x7C\xC3\x7C\xCC\x7C\xBB\xAD\xBC\xAD\xBF\xAD\xC0\xAD"
    "\xC1\xAD\xC2\xAD\xC4\xAD\xC5\xAD\xC8\xAD\xC9\xAD\xCA\xAD\xCB\xAD\xCD\xAD\xCE\xAD"
    "\xD9\xAD\xDA\xAD";
constexpr LanguageBytes ansi_pairs[] = {
    {"cBL", "\xB5\xC1\x9F\xE8\xAC\xC8\x86\xE6\x8F\xC6\xD4\xEF\xD2\xCF\xD0\xF0\xD1\xD1\xD8\xEC"
            "\xB7\xCC\xD6\xCD\x92\xE5\x91\xC5\x96\xBE\x95\xBC\xE5\xF2\xD5\xD2\xE0\xD3\xE2\xD4"
            "\xFD\xF8\xFC\xD8\xEA\xE0\xE8\xC0\xE7\x9A\xE6\x8A\x9C\x9D\x9B\x8D\xE9\xDA\x85\xF9"
            "\xDE\xD9\xEC\xFD\xED\xDD\xA7\x9E\xA6\x8E"},
    {"C", "\x8F\xC1\x87\xE8\x80\xC8\x83\xEF\x85\xCF\x88\xEC\x89\xCC\x8B\xCD\x8D\xE5\x8A\xC5"
          "\x8C\xBE\x9C\xBC\xA4\xF2\xA5\xD2\x95\xD3\xA7\xD4\xA9\xF8\x9E\xD8\xAA\xE0\xAB\xC0"
          "\xA8\x9A\x9B\x8A\x9F\x9D\x86\x8D\x97\xDA\x96\xF9\xA6\xD9\x98\xFD\x9D\xDD\x91\x9E"
          "\x92\x8E"},
    {"N", "\x9B\xF8\x9D\xD8"},
    {"P", "\xC6\xE3\xC7\xC3\xE4\xF5\xE5\xD5\xB5\xC1\xB7\xC0\xB6\xC2\xD2\xCA\xD6\xCD\xE0\xD3"
          "\xE2\xD4\xE9\xDA\xD4\xC8\xD3\xCB\xDE\xCC\xD7\xCE\xD8\xCF\xE3\xD2\xEB\xD9\xEA\xDB"
          "\xED\xDD\xEC\xFD\xA6\xAA"},
    {"p", "\xA4\xA5\xA8\xCA\xA5\xB9\xA9\xEA\x9D\xA3\x88\xB3\x8F\xC6\xE3\xD1\xE0\xD3\x97\x8C"
          "\x8D\x8F\x86\xE6\xE4\xF1\x98\x9C\xAB\x9F\xBD\xAF\xBE\xBF"},
    {"q", "\x8F\xA5\x90\xCA\x86\xB9\x91\xEA\x9C\xA3\x92\xB3\x95\xC6\xA5\xD1\xA3\xD3\x98\x8C"
          "\xA1\x8F\x8D\xE6\xA4\xF1\x9E\x9C\xA6\x9F\xA0\xAF\xA7\xBF"},
    {"TK", "\xB5\xC1\xA0\xE1\xB7\xC0\x85\xE0\xA6\xAA\x80\xC7\x87\xE7\xD4\xC8\x8A\xE8\x90\xC9"
           "\x82\xE9\xD6\xCD\xA1\xED\xE0\xD3\xA2\xF3\xE3\xD2\x95\xF2\xA7\xBA\xE9\xDA\xA3\xFA"
           "\xEB\xD9\x97\xF9\xA8\xBF\xAD\xA1"},
};

// Letters that lie among the frame pieces.
constexpr LanguageBytes letters_among_frames[] = {
    {"c", "\xB5\xB7\xD2\xD4\xD5\xD6\xD8"},
    {"p", "\xBD\xBE"},
    {"P", "ãÃÁÂÀÊËÈÍÎÏ"_cp},
};

enum class Member { first, second };

// The first row that lists the language decides. Without such a row the result is empty, so a
// search in it finds nothing and only the general rule applies.
std::string_view bytes_of(std::span<const LanguageBytes> table, char language) {
    for (const LanguageBytes& row : table)
        if (row.languages.find(language) != std::string_view::npos)
            return row.bytes;
    return {};
}

/// The partner of the first pair whose given member is the character, else the character.
char partner(char character, Member member, std::string_view pairs) {
    // Starting at 0 or 1 and stepping by 2 compares one side of the pairs only, since the same
    // byte may stand on the other side of another pair. i ^ 1 gives the neighbour, 5 for 4 and 4
    // for 5, so a table must hold an even number of bytes.
    for (std::size_t i = member == Member::first ? 0 : 1; i < pairs.size(); i += 2)
        if (pairs[i] == character)
            return pairs[i ^ 1];
    return character;
}

// An unchanged byte counts as not found, so a row that pairs a byte with itself does not keep the
// general pairs from being tried.
char partner(char character, Member member, std::string_view own, std::string_view general) {
    const char found = partner(character, member, own);
    return found != character ? found : partner(character, member, general);
}

bool is_ascii(char character) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    return static_cast<unsigned char>(character) < 0x80;
}

// A function pointer carries no default arguments, so the edition's language is passed explicitly.
std::string converted(std::string_view text, char (*convert)(char, char)) {
    std::string result(text);
    for (char& character : result)
        character = convert(character, language_letter);
    return result;
}

}  // namespace

// ASCII letters shift by a fixed distance and do not reach the tables: 'b' gives 98 - 97 + 65 =
// 66, which is 'B'. For the other bytes the lower-case letter is the second member of its pair.
char char_upper(char character, char language) {
    if (is_ascii(character))
        return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                    : character;
    return partner(character, Member::second, bytes_of(case_pairs, language), general_case_pairs);
}

char char_lower(char character, char language) {
    if (is_ascii(character))
        return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                    : character;
    return partner(character, Member::first, bytes_of(case_pairs, language), general_case_pairs);
}

char char_to_ansi(char character, char language) {
    return partner(character, Member::first, bytes_of(ansi_pairs, language), general_ansi_pairs);
}

// Not an exact inverse of char_to_ansi: several screen bytes share one ANSI byte, and the way back
// takes the first pair listed. Reordering the pairs can therefore change this result.
char char_to_oem(char character, char language) {
    return partner(character, Member::second, bytes_of(ansi_pairs, language), general_ansi_pairs);
}

std::string text_upper(std::string_view text) {
    return converted(text, char_upper);
}

std::string text_to_ansi(std::string_view text) {
    return converted(text, char_to_ansi);
}

std::string words_capitalise(std::string_view text) {
    constexpr std::string_view separators = " ,/│║─"_cp;
    std::string result(text);
    bool word_start = true;
    // The rest of a word is lowered, not just left alone. In "ANA/RUI" the first 'A' stays, "NA"
    // becomes "na", and the '/' sets word_start again for the 'R'. A digit is no separator and
    // uses up the start, so "1A" becomes "1a".
    for (char& character : result) {
        character = word_start ? char_upper(character) : char_lower(character);
        word_start = separators.find(character) != std::string_view::npos;
    }
    return result;
}

bool frame_char_classify(char character, char language) {
    const auto code = static_cast<unsigned char>(character);
    // Both ends belong to the range, and the comparison is unsigned because these bytes lie above
    // 0x7F. A language without a row of exceptions has the whole range as frame pieces.
    return code >= static_cast<unsigned char>(U'│'_cp) &&
           code <= static_cast<unsigned char>(U'┌'_cp) &&
           bytes_of(letters_among_frames, language).find(character) == std::string_view::npos;
}

}  // namespace kadro
