/*
 * Builds bitmap files of two by two pixels in memory and checks that bitmap_decode gives the same
 * pixels for palette, full colour and run-length forms, and none for a file cut short.
 */
#include "framework/files/picture_file.h"

#include <gmock/gmock.h>

namespace kadro {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};

// Lowest byte first: number(40, 4) gives 40, 0, 0, 0.
std::string number(std::size_t value, int size) {
    std::string bytes;
    for (; size > 0; --size, value >>= 8)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string file_of(const std::string& block) {
    // The file header takes 14 bytes, and its pixel offset stays 0.
    return "BM" + number(14 + block.size(), 4) + number(0, 8) + block;
}

/// Two by two pixels, with red and blue as the only colours of a table.
std::string info_header(std::size_t bits, std::size_t coding) {
    // Entries run blue, green, red, zero, so entry 0 is red; the s suffix keeps the zero bytes.
    const std::string colours = bits > 8 ? "" : "\0\0\xFF\0\xFF\0\0\0"s;
    return number(40, 4) + number(2, 4) + number(2, 4) + number(1, 2) + number(bits, 2) +
           number(coding, 4) + number(0, 12) + number(colours.size() / 4, 8) + colours;
}

TEST(PictureFile, EveryFormGivesTheSamePixels) {
    const std::string core_header = number(12, 4) + number(2, 2) + number(2, 2) + number(1, 2) +
                                    number(1, 2) + "\0\0\xFF\xFF\0\0"s;
    // Rows come bottom first: 0xC0 starts with the bits 1 1, the blue pair, and 0x40 with 0 1, red
    // and blue.
    for (const std::string& block : {
             core_header + "\xC0\0\0\0\x40\0\0\0"s,
             info_header(4, 0) + "\x11\0\0\0\x01\0\0\0"s,
             info_header(24, 0) + "\xFF\0\0\xFF\0\0\0\0\0\0\xFF\xFF\0\0\0\0"s,
             info_header(8, 1) + "\2\1\0\0\0\3\0\1\1\0\0\1"s,
             info_header(4, 2) + "\2\x11\0\0\2\x01\0\1"s,
         }) {
        const Picture picture = bitmap_decode(file_of(block));
        ASSERT_TRUE(picture);
        EXPECT_THAT(picture->pixels, ElementsAre(red, blue, blue, blue));
        // The size field is made to fit the cut, so only the missing bytes can give it away.
        for (std::size_t size = 0; size < block.size(); ++size)
            EXPECT_FALSE(bitmap_decode(file_of(block.substr(0, size)))) << "cut at " << size;
    }
}

}  // namespace
}  // namespace kadro
