/*
 * Checks the conversions between typed text and fixed-width fields, and the list of distinct keys,
 * by calling them directly without a screen. Parsers that can refuse return an optional, which the
 * tables turn into the word "refused" so that results and refusals fit in one column.
 */
#include <gtest/gtest.h>

#include "records/fields/date_text.h"
#include "records/fields/fraction_text.h"
#include "records/fields/key_list.h"
#include "records/fields/number_text.h"

namespace kadro::records {
namespace {

TEST(NumberText, OverlongNumbersAreCutTheWayTheFilesExpect) {
    EXPECT_EQ(number_right_format(34, 3), " 34");
    EXPECT_EQ(number_right_format(1234, 3), "234");
    // The result is the last three of the first four digits, 1234, whereas the zero-filled form
    // below keeps the last three of all, 345.
    EXPECT_EQ(number_right_format(12345, 3), "234");
    EXPECT_EQ(number_zero_format(7, 3), "007");
    EXPECT_EQ(number_zero_format(12345, 3), "345");
    EXPECT_EQ(long_text_compact(0, 3), "   ");
}

TEST(NumberText, FixedPointPutsTheSignBeforeTheFirstDigitThatCounts) {
    EXPECT_EQ(fixed_point_format(123, 5, 2), " 1.23");
    // The width is a minimum here: "-0.05" takes five columns although three were asked for.
    EXPECT_EQ(fixed_point_format(-5, 3, 2), "-0.05");
    EXPECT_EQ(fixed_point_format(0, 5, 2, ','), " 0,00");
    // With five columns taken by "12.34" no room is left for the sign, and it is dropped.
    EXPECT_EQ(fixed_point_format(-1234, 5, 2), "12.34");
    EXPECT_EQ(fixed_point_format(12345, 5, 2), "23.45");
    EXPECT_EQ(long_fixed_point_format(-123456, 10, 3), "  -123.456");
}

TEST(NumberText, ParsingAndChecking) {
    // Letters before the number, the blank and the point are passed over, but the "a" after the
    // digits ends it, so the 3 does not count.
    EXPECT_EQ(number_parse("x- 1.20a3"), -120);
    EXPECT_EQ(number_parse("12-"), 12);
    for (const char* valid : {"", "   ", " 12 ", "-12", "1-2"})
        EXPECT_FALSE(number_text_invalid(valid)) << valid;
    // The check is stricter than the parser: "1.5" is refused, though number_parse reads across a
    // point.
    for (const char* invalid : {"1 2", "-1", "1a ", "1.5"})
        EXPECT_TRUE(number_text_invalid(invalid)) << invalid;
    EXPECT_EQ(wildcard_compare("AB* ", "ABCD"), 0);
    EXPECT_EQ(wildcard_compare("A?C", "AXC"), 0);
    // Zero means a match; here D meets C in the last place.
    EXPECT_EQ(wildcard_compare("A?D", "AXC"), 1);
}

TEST(DateText, CompletesWhatIsTypedAndRefusesWhatCannotBe) {
    const struct {
        const char* typed;
        const char* stored;
        const char* result;
    } cases[] = {
        {"5.3", "260901", "270305"},      {"5.10", "260901", "261005"},
        {"5.3", "      ", "270305"},      {"7", "260301", "260307"},
        {"1.9.2026", "      ", "260901"}, {"29-2-28", "      ", "280229"},
        {"29.2.27", "      ", "refused"}, {"1.13.26", "260901", "refused"},
        {"0.1.26", "260901", "refused"},  {"amanha", "260901", "refused"},
    };
    // A lone "7" takes month and year from the stored 260301. 29 February passes for 2028 but not
    // for 2027, which is no leap year.
    for (const auto& [typed, stored, result] : cases)
        EXPECT_EQ(date_text_parse(typed, stored, "260914").value_or("refused"), result) << typed;
    EXPECT_EQ(date_text_format("270305"), "05.03.27");
}

TEST(FractionText, StoresDigitsWithoutTheirPointAndFractionsAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"3.5   ", "00350"},   {"12,345", "01234"},   {"7     ", "00700"},   {"     7", "  700"},
        {"1/3   ", "1/3  "},   {"TH12  ", "TH12 "},   {"      ", "     "},   {"x1.5  ", "x0150"},
        {"0012.5", "01250"},   {"1234.5", "refused"}, {"123456", "refused"}, {"5A    ", "refused"},
        {"1.5b  ", "refused"}, {"X1A   ", "refused"}, {" 2 c  ", "refused"}, {"1.2.3 ", "refused"},
        {"-1.5  ", "-0150"},   {"-.5   ", "-0050"},   {"  -1.5", " -150"},   {"-     ", "refused"},
        {"x.    ", "refused"}, {"+     ", "refused"}, {"x0    ", "x0000"},
    };
    // Five columns with two decimals: "3.5" becomes 00350, and a third decimal is cut off.
    // "1234.5" would need the six digits 123450 and is refused, while the zeros leading "0012.5"
    // do not count. Blanks typed in front stay blank: "     7" gives "  700".
    for (const auto& [typed, field] : cases)
        EXPECT_EQ(fraction_text_parse(typed, 5, 2).value_or("refused"), field) << typed;
    // The point adds a column, so fractions and empty fields are also filled up to six.
    EXPECT_EQ(fraction_field_format("00350", 2), "003.50");
    EXPECT_EQ(fraction_field_format("1/3  ", 2), "1/3   ");
    EXPECT_EQ(fraction_field_format("     ", 2), "      ");
    EXPECT_EQ(fraction_largest_text(5, 2), "999.99");
}

TEST(KeyList, KeepsDistinctKeysInOrderUpToItsCapacity) {
    KeyList keys(3);
    for (const char* key : {"A    ", "B", "A", "C"})
        keys.key_list_add(key);
    // The second "A" took no place, so A, B and C fill the list and D is turned away.
    EXPECT_EQ(keys.key_list_add("D"), KeyList::absent);
    // A key already present is still found in a full list, whatever blanks follow it.
    EXPECT_EQ(keys.key_list_add("C    "), 2);

    const KeyList all = keys;
    keys.key_list_remove("A");
    // Removal closes the gap: B moves to 0, C to 1, and the last place becomes blank.
    EXPECT_EQ(keys.key_list_entry(0), "B");
    EXPECT_TRUE(is_blank(keys.key_list_entry(2)));
    EXPECT_TRUE(key_list_contained(keys, all));
    EXPECT_FALSE(key_lists_equal(keys, all));
}

}  // namespace
}  // namespace kadro::records
