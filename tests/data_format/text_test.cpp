/*
 * Compares the number, text, letter and code page helpers, and then the columns of a DataRecord,
 * with fixed results. The tests share no state, so each can run alone.
 */
#include "data_format/code_page.h"
#include "data_format/data_record.h"
#include "data_format/letters.h"
#include "data_format/text.h"

#include <gtest/gtest.h>

namespace kadro {
namespace {

TEST(Numbers, KeepTheirWidthAndPutTheSignBehind) {
    EXPECT_EQ(decimal_format(7, 3), "007");
    // Here the sign comes on top of the three digits, while the blanked form counts it within its
    // width: -5 in width 4 fills exactly four places.
    EXPECT_EQ(decimal_format(-7, 3), "007-");
    EXPECT_EQ(decimal_format(12345, 3), "345");
    EXPECT_EQ(decimal_format_blanked(0, 3), "  0");
    EXPECT_EQ(decimal_format_blanked(-5, 4), "  5-");
    EXPECT_EQ(number_left_format(7, 3), "7  ");
}

TEST(Numbers, AreReadFromTheirDigitsAlone) {
    EXPECT_EQ(decimal_parse("1 2x3"), 123);
    EXPECT_EQ(decimal_parse(""), 0);
    // The result wraps at 65536, so 65537 leaves 1.
    EXPECT_EQ(decimal_parse("65537"), 1);
}

TEST(Text, SqueezingKeepsTheLength) {
    EXPECT_EQ(blanks_squeeze(" a b  c"), "abc    ");
    EXPECT_EQ(double_blanks_squeeze("a  b  "), "a b   ");
}

TEST(Text, PlacingNeverLeavesTheLine) {
    std::string line = ".....";
    // Columns count from 1, so from column -1 the a and b fall before the line and c and d take
    // its first two places.
    text_place(line, -1, "abcd");
    text_place(line, 5, "xyz");
    text_place(line, 9, "q");
    EXPECT_EQ(line, "cd..x");
}

TEST(Letters, EveryPortugueseLetterHasBothCasesAndAnAnsiForm) {
    constexpr std::string_view lower = "áàâãçéêíóôõúü"_cp;
    constexpr std::string_view upper = "ÁÀÂÃÇÉÊÍÓÔÕÚÜ"_cp;
    EXPECT_EQ(text_upper(lower), upper);
    for (const char letter : std::string(lower) + std::string(upper)) {
        EXPECT_EQ(static_cast<unsigned char>(char_to_ansi(letter)), to_unicode(letter));
        EXPECT_EQ(char_to_oem(char_to_ansi(letter)), letter);
        EXPECT_FALSE(frame_char_classify(letter));
    }
    EXPECT_TRUE(frame_char_classify(U'┼'_cp));
    EXPECT_EQ(words_capitalise("JOÃO SÁ/ÓSCAR"_cp), "João Sá/Óscar"_cp);
}

TEST(Letters, NorthernLettersKeepTheirOwnPartnerInBothCases) {
    EXPECT_EQ(words_capitalise("BJØRN ÝR"_cp), "Bjørn Ýr"_cp);
    EXPECT_EQ(text_upper("bjørn ýr"_cp), "BJØRN ÝR"_cp);
    EXPECT_EQ(text_upper("BJØRN ÝR"_cp), "BJØRN ÝR"_cp);
}

TEST(CodePage, ConvertsBothWaysAndMarksWhatItLacks) {
    EXPECT_EQ(to_utf8(from_utf8("Física ─►")), "Física ─►");
    // The euro sign's three bytes become one question mark, and so does the lead byte that lacks
    // its continuation.
    EXPECT_EQ(from_utf8("a€\xC3"), "a??");
}

TEST(DataRecord, AFieldStaysWithinItsColumns) {
    DataRecord record("K0");
    record.set({.column = 3, .width = 2}, "abc").set_number({.column = 5, .width = 2}, -7);
    // The line ends at column 30, so z and q, both due at 31, are dropped.
    record.set({.column = 29, .width = 9}, "xyz").set({.column = 31, .width = 1}, 'q');
    EXPECT_EQ(record.line(), "K0ab07                      xy");
}

}  // namespace
}  // namespace kadro
