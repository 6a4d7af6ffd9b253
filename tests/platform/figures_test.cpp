/*
 * Checks which texts is_figure takes for a number, a time or an ordinal, and which it refuses,
 * such as key names, mixed text and the empty string.
 */
#include "platform/figures.h"

#include <gtest/gtest.h>

namespace kadro {
namespace {

TEST(Figures, NumbersTimesAndOrdinalsButNoKeys) {
    struct Case {
        std::u32string_view text;
        bool figure;
    };
    // A lone point is refused, though a digit on either side of it is enough.
    for (const auto [text, figure] :
         {Case{U"12", true}, Case{U"-3", true}, Case{U"+1,50", true}, Case{U"12:30", true},
          Case{U"3.", true}, Case{U".5", true}, Case{U"?-1", false}, Case{U"?-12", false},
          Case{U"*2", false}, Case{U"5A", false}, Case{U"1 2", false}, Case{U"1º", false},
          Case{U"12h", false}, Case{U"", false}, Case{U".", false}})
        EXPECT_EQ(is_figure(text), figure) << std::string(text.begin(), text.end());
}

}  // namespace
}  // namespace kadro
