/*
 * Decodes BMP pictures from bytes, and finds the file for a picture's name or lets the user choose
 * one. A decode checks the file header, then has a reader take in the bitmap header and palette,
 * and only then the pixels, since sizes, depth and coding must be known and limited before memory
 * is set aside. The reader keeps views into the caller's bytes, which must outlive it; the
 * finished picture owns its pixels. Whatever cannot be decoded gives a null picture.
 */
#include "framework/files/picture_file.h"

#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdlib>

namespace kadro {
namespace {

constexpr std::size_t longest_side = 4096;
constexpr std::size_t longest_name = 8;

/// A little-endian number in a header: its offset and its size in bytes.
struct HeaderField {
    std::size_t at;
    std::size_t size;
};

namespace file_header {
constexpr std::size_t size = 14;
constexpr HeaderField file_size{2, 4};
}  // namespace file_header

/// The old header of 12 bytes, whose palette has three bytes a colour.
namespace core_header {
constexpr std::size_t size = 12;
constexpr std::size_t palette_entry = 3;
constexpr HeaderField width{4, 2};
constexpr HeaderField height{6, 2};
constexpr HeaderField bits{10, 2};
}  // namespace core_header

/// The later headers, of 16 bytes or more, whose palette has four bytes a colour. A negative
/// height stands for rows from the top down.
namespace info_header {
constexpr std::size_t shortest = 16;
constexpr std::size_t palette_entry = 4;
constexpr HeaderField size{0, 4};
constexpr HeaderField width{4, 4};
constexpr HeaderField height{8, 4};
constexpr HeaderField bits{14, 2};
constexpr HeaderField coding{16, 4};
constexpr HeaderField colours_used{32, 4};
}  // namespace info_header

/// Little-endian; 0 beyond the end.
std::size_t number_at(std::string_view bytes, std::size_t at, std::size_t size) {
    std::size_t value = 0;
    // Goes from the highest byte down, so the bytes 36 04 (hex) give 0x0436. A number that lies
    // even partly beyond the end is 0 as a whole; the readers below rely on this instead of
    // checking each access.
    for (std::size_t index = size; at + size <= bytes.size() && index-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

std::size_t number_at(std::string_view bytes, HeaderField field) {
    return number_at(bytes, field.at, field.size);
}

/// The bytes that so many bits take up when they fill whole words of `word_size` bytes.
constexpr std::size_t word_padded(std::size_t bits, std::size_t word_size) {
    // Rounds up to whole words: three pixels of 24 bits are 72 bits, which take three words of
    // four bytes, so 12 bytes.
    const std::size_t word_bits = 8 * word_size;
    return (bits + word_bits - 1) / word_bits * word_size;
}

/// A row of pixels fills whole words of four bytes; an uncoded run inside a coded one, of two.
constexpr std::size_t row_word = 4;
constexpr std::size_t run_word = 2;

Rgb colour_at(std::string_view bytes, std::size_t at) {
    const auto part = [&](std::size_t offset) {
        return static_cast<std::uint8_t>(number_at(bytes, at + offset, 1));
    };
    // The file stores blue first, then green and red, hence the reversed offsets.
    return {part(2), part(1), part(0)};
}

/// What follows the file header.
class BitmapReader {
public:
    /// False when the header describes no picture that can be read.
    bool header_read(std::string_view block) {
        const std::size_t size = number_at(block, info_header::size);
        const bool core = size == core_header::size;
        if ((!core && size < info_header::shortest) || size > block.size())
            return false;
        // Fields are read from the header alone, so those that a short header lacks come out as 0,
        // meaning plain coding and no stated palette size, and are not taken from the palette
        // behind it.
        const std::string_view header = block.substr(0, size);
        // Held in 64 bits, so that `std::abs` cannot overflow on the lowest 32-bit height.
        const std::int64_t height =
            core ? static_cast<std::int32_t>(number_at(header, core_header::height))
                 : static_cast<std::int32_t>(number_at(header, info_header::height));
        width_ = number_at(header, core ? core_header::width : info_header::width);
        height_ = static_cast<std::size_t>(std::abs(height));
        top_down_ = height < 0;
        bits_ = number_at(header, core ? core_header::bits : info_header::bits);
        coding_ = Coding(number_at(header, info_header::coding));
        entry_size_ = core ? core_header::palette_entry : info_header::palette_entry;

        const std::size_t used = number_at(header, info_header::colours_used);
        // A count of 0 means a full palette up to 8 bits, so 16 colours at 4 bits, and no palette
        // at higher depths. The test of `bits_` also keeps the shift small.
        const std::size_t colours = used != 0 || bits_ > 8 ? used : std::size_t{1} << bits_;
        if (colours * entry_size_ > block.size() - size)
            return false;
        colours_ = block.substr(size, colours * entry_size_);
        data_ = block.substr(size + colours_.size());
        // The subtraction is unsigned, so a side of 0 wraps round to a huge number and fails too;
        // sides from 1 to 4096 pass. This bounds the memory that `pixels_read` sets aside.
        return width_ - 1 < longest_side && height_ - 1 < longest_side;
    }

    Picture pixels_read() {
        // Coded pictures may skip pixels by a jump or an early end of row; those keep the first
        // palette colour. Without a palette this is black.
        pixels_.assign(width_ * height_, colour_at(colours_, 0));
        // A run coding that does not fit the depth goes to `rows_read`, which refuses anything not
        // plain.
        const bool coded = (coding_ == Coding::runs_of_8 && bits_ == 8) ||
                           (coding_ == Coding::runs_of_4 && bits_ == 4);
        if (!(coded ? runs_read() : rows_read()))
            return nullptr;
        return std::make_shared<Bitmap>(
            Bitmap{static_cast<int>(width_), static_cast<int>(height_), std::move(pixels_)});
    }

private:
    enum class Coding : std::size_t { plain, runs_of_8, runs_of_4 };
    /// What follows a run of length 0; anything higher counts uncoded pixels.
    enum Escape { end_of_row, end_of_picture, jump };

    /// The n-th pixel of those that begin at a byte.
    Rgb pixel_at(std::size_t start, std::size_t n) const {
        const std::size_t bit = n * bits_;
        if (bits_ > 8)
            return colour_at(data_, start + bit / 8);
        // The first pixel sits in the highest bits. At 4 bits, pixel 0 is shifted by 4 and pixel 1
        // by 0; the remainder in the next line then drops the bits of the pixels before it.
        const std::size_t index = number_at(data_, start + bit / 8, 1) >> (8 - bits_ - bit % 8);
        return colour_at(colours_, index % (std::size_t{1} << bits_) * entry_size_);
    }

    void put(std::size_t x, std::size_t y, Rgb colour) {
        // Runs and jumps can lead past the edges, so anything outside is dropped here and
        // `runs_read` need not check. Rows count from the bottom unless the height was negative.
        if (x < width_ && y < height_)
            pixels_[(top_down_ ? y : height_ - 1 - y) * width_ + x] = colour;
    }

    bool rows_read() {
        const bool known = bits_ == 1 || bits_ == 4 || bits_ == 8 || bits_ == 24 || bits_ == 32;
        const std::size_t row_size = word_padded(width_ * bits_, row_word);
        // The size is checked once for all rows, so a picture with missing rows is refused rather
        // than filled up.
        if (!known || coding_ != Coding::plain || row_size * height_ > data_.size())
            return false;
        for (std::size_t y = 0; y < height_; ++y) {
            for (std::size_t x = 0; x < width_; ++x)
                put(x, y, pixel_at(y * row_size, x));
        }
        return true;
    }

    bool runs_read() {
        // Each step reads a pair of bytes, a length and a value. `x` does not wrap at the right
        // edge; only an end-of-row mark or a jump leads to another row.
        for (std::size_t at = 0, x = 0, y = 0; at + 2 <= data_.size(); at += 2) {
            const std::size_t length = number_at(data_, at, 1);
            const std::size_t second = number_at(data_, at + 1, 1);
            if (length > 0) {
                // At 8 bits the remainder is always 0 and one colour repeats. At 4 bits the two
                // halves of the byte alternate: length 5 with the value 0x12 gives 1 2 1 2 1.
                // Other depths do not get here.
                for (std::size_t n = 0; n < length; ++n)
                    put(x++, y, pixel_at(at + 1, n % (8 / bits_)));
            } else if (second == end_of_picture) {
                return true;
            } else if (second == end_of_row) {
                x = 0;
                ++y;
            } else if (second == jump) {
                // Moves on to the two bytes that hold the distances; the loop's own step then
                // passes over them.
                at += 2;
                x += number_at(data_, at, 1);
                y += number_at(data_, at + 1, 1);
            } else {
                for (std::size_t n = 0; n < second; ++n)
                    put(x++, y, pixel_at(at + 2, n));
                // Uncoded pixels are padded to an even number of bytes: three at 8 bits take up 4.
                // Without the padding the next pair would be read one byte off.
                at += word_padded(second * bits_, run_word);
            }
        }
        // The data ended without an end-of-picture mark, so the picture counts as cut short and is
        // refused.
        return false;
    }

    std::size_t width_ = 0;
    std::size_t height_ = 0;
    std::size_t bits_ = 0;
    std::size_t entry_size_ = 0;
    bool top_down_ = false;
    Coding coding_ = Coding::plain;
    std::string_view colours_;
    std::string_view data_;
    std::vector<Rgb> pixels_;
};

/// Empty for a blank name. No name leads out of the working folder.
Path picture_path(std::string_view name) {
    // The length 3 is given because the set contains a NUL, which would otherwise end it.
    // "LOGO.BMP" gives "LOGO", and a longer name keeps its first eight characters; a name that
    // begins with one of the three is blank.
    name = name.substr(0, std::min(name.find_first_of(std::string_view(". \0", 3)), longest_name));
    return name.empty() ? Path() : path_from_text(std::string(name) + ".BMP").filename();
}

Picture picture_file_choose(Console& console) {
    Platform& platform = console.platform();
    const std::optional file = platform.dialogs().file_choose(
        {.title = {}, .preset = platform.files().working_folder(), .extension = "BMP"});
    return file ? bitmap_decode(file_load(platform.files(), *file).bytes) : nullptr;
}

}  // namespace

Picture bitmap_decode(std::string_view bytes) {
    const std::size_t size = number_at(bytes, file_header::file_size);
    // The stated size must cover at least the file header and no more than the bytes at hand;
    // bytes beyond it are ignored.
    if (!bytes.starts_with("BM") || size < file_header::size || size > bytes.size())
        return nullptr;
    BitmapReader reader;
    return reader.header_read(bytes.substr(file_header::size, size - file_header::size))
               ? reader.pixels_read()
               : nullptr;
}

Picture picture_load(Files& files, std::string_view name) {
    const Path file = picture_path(name);
    return file.empty() ? nullptr : bitmap_decode(file_load(files, file).bytes);
}

Picture picture_load(Console& console, std::string_view name) {
    Files& files = console.platform().files();
    const Path file = picture_path(name);
    // The user is asked when the name begins with a question mark or its file is not found. A
    // blank name asks nothing and gives no picture, and so does a file that is found but cannot be
    // decoded.
    if (!file.empty() && (name.starts_with('?') || !file_find(files, file)))
        return picture_file_choose(console);
    return picture_load(files, name);
}

}  // namespace kadro
