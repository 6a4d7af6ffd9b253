/*
 * Draws letters into the picture of a timetable cell and turns them back into field records, for
 * single and double periods. Records go in through the constructor and come out of fields, so most
 * checks compare the two.
 */
#include "records/formats/cell_picture.h"

#include <gtest/gtest.h>

#include "support/record_text.h"

namespace kadro::records {
namespace {

TEST(CellPicture, EachRunOfALetterBecomesOneField) {
    CellPicture picture(records_of({"F00101K", "F21202"}), CellView::single_period);
    int line = 0;
    for (const std::string_view text : {"FFFFF LLLLL", "K99KKLL R7RR"}) {
        ++line;
        for (std::size_t at = 0; at < text.size(); ++at)
            picture.put(line, static_cast<int>(at) + 1, text[at]);
    }
    // The four pairs are column, line, width and number. "K99KK" carries its own number 99; the
    // second run of L has none and becomes 02.
    EXPECT_EQ(picture.fields(), records_of({"P1F   01010501", "P1L   07010501", "P1K   01020599",
                                            "P1L   06020202", "P1R   09020407"}));
}

TEST(CellPicture, ShowsShortAndLongFieldsAndKeepsThoseBeyondItsEdge) {
    const CellPicture picture(
        records_of({"F00101K", "F20901", "P1F15101", "P1U   07010401", "P1L   01020312"}),
        CellView::single_period);
    // U is four wide from column 7, but the cell ends at column 9; its record still keeps the 04.
    EXPECT_EQ(picture.line(1), "F1FFF UUU");
    EXPECT_EQ(picture.fields(), records_of({"P1F   01010501", "P1U   07010401", "P1L   01020312"}));
}

TEST(CellPicture, TheDoubleCellStartsWithTheSingleFieldsInItsMiddle) {
    std::vector<DataRecord> format = records_of({"F00110K", "F20501", "P1F15101"});
    const CellPicture borrowed(format, CellView::double_period);
    // A double cell is 5 + 1 + 5 = 11 columns wide, which leaves three blanks on each side of the
    // field.
    EXPECT_EQ(borrowed.line(1), "   F1FFF   ");

    format.push_back(borrowed.fields().at(0));
    EXPECT_EQ(CellPicture(format, CellView::double_period), borrowed);
}

}  // namespace
}  // namespace kadro::records
