#include "framework/files/picture_file.h"

#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdlib>

namespace kadro {
namespace {

constexpr std::size_t file_header_size = 14;
constexpr std::size_t core_header_size = 12;
constexpr std::size_t shortest_info_header = 16;
constexpr std::size_t longest_side = 4096;
constexpr std::size_t longest_name = 8;

/// Little-endian; 0 beyond the end.
std::size_t number_at(std::string_view bytes, std::size_t at, std::size_t size) {
    std::size_t value = 0;
    for (std::size_t index = size; at + size <= bytes.size() && index-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

Rgb colour_at(std::string_view bytes, std::size_t at) {
    const auto part = [&](std::size_t offset) {
        return static_cast<std::uint8_t>(number_at(bytes, at + offset, 1));
    };
    return {part(2), part(1), part(0)};
}

/// What follows the file header.
class BitmapReader {
public:
    /// False when the header describes no picture that can be read.
    bool header_read(std::string_view block) {
        const std::size_t size = number_at(block, 0, 4);
        const bool core = size == core_header_size;
        if ((!core && size < shortest_info_header) || size > block.size())
            return false;
        const std::string_view header = block.substr(0, size);
        const std::int64_t height = core ? static_cast<std::int32_t>(number_at(header, 6, 2))
                                         : static_cast<std::int32_t>(number_at(header, 8, 4));
        width_ = number_at(header, 4, core ? 2 : 4);
        height_ = static_cast<std::size_t>(std::abs(height));
        top_down_ = height < 0;
        bits_ = number_at(header, core ? 10 : 14, 2);
        coding_ = Coding(number_at(header, 16, 4));
        entry_size_ = core ? 3 : 4;

        const std::size_t used = number_at(header, 32, 4);
        const std::size_t colours = used != 0 || bits_ > 8 ? used : std::size_t{1} << bits_;
        if (colours * entry_size_ > block.size() - size)
            return false;
        colours_ = block.substr(size, colours * entry_size_);
        data_ = block.substr(size + colours_.size());
        return width_ - 1 < longest_side && height_ - 1 < longest_side;
    }

    Picture pixels_read() {
        pixels_.assign(width_ * height_, colour_at(colours_, 0));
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
        const std::size_t index = number_at(data_, start + bit / 8, 1) >> (8 - bits_ - bit % 8);
        return colour_at(colours_, index % (std::size_t{1} << bits_) * entry_size_);
    }

    void put(std::size_t x, std::size_t y, Rgb colour) {
        if (x < width_ && y < height_)
            pixels_[(top_down_ ? y : height_ - 1 - y) * width_ + x] = colour;
    }

    bool rows_read() {
        const bool known = bits_ == 1 || bits_ == 4 || bits_ == 8 || bits_ == 24 || bits_ == 32;
        const std::size_t row_size = (width_ * bits_ + 31) / 32 * 4;
        if (!known || coding_ != Coding::plain || row_size * height_ > data_.size())
            return false;
        for (std::size_t y = 0; y < height_; ++y) {
            for (std::size_t x = 0; x < width_; ++x)
                put(x, y, pixel_at(y * row_size, x));
        }
        return true;
    }

    bool runs_read() {
        for (std::size_t at = 0, x = 0, y = 0; at + 2 <= data_.size(); at += 2) {
            const std::size_t length = number_at(data_, at, 1);
            const std::size_t second = number_at(data_, at + 1, 1);
            if (length > 0) {
                for (std::size_t n = 0; n < length; ++n)
                    put(x++, y, pixel_at(at + 1, n % (8 / bits_)));
            } else if (second == end_of_picture) {
                return true;
            } else if (second == end_of_row) {
                x = 0;
                ++y;
            } else if (second == jump) {
                at += 2;
                x += number_at(data_, at, 1);
                y += number_at(data_, at + 1, 1);
            } else {
                for (std::size_t n = 0; n < second; ++n)
                    put(x++, y, pixel_at(at + 2, n));
                at += (second * bits_ + 15) / 16 * 2;
            }
        }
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
    const std::size_t size = number_at(bytes, 2, 4);
    if (!bytes.starts_with("BM") || size < file_header_size || size > bytes.size())
        return nullptr;
    BitmapReader reader;
    return reader.header_read(bytes.substr(file_header_size, size - file_header_size))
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
    if (!file.empty() && (name.starts_with('?') || !file_find(files, file)))
        return picture_file_choose(console);
    return picture_load(files, name);
}

}  // namespace kadro
