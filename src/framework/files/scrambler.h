// The scrambling of a data file that has an access key. It keeps out the curious, no more.
#pragma once

#include <optional>
#include <span>

#include "data_format/data_record.h"

namespace kadro {

/// The records before this one stay plain, so that the key and the school's name can be read.
inline constexpr std::size_t first_scrambled_record = 20;

/// Transforms the records of one file, in file order.
class Scrambler {
public:
    /// Nothing when the key in this B8 record does not ask for scrambling.
    static std::optional<Scrambler> for_key(const DataRecord& access);

    /// `text` is a record without its last column.
    void scramble(std::span<char> text);
    void descramble(std::span<char> text);

private:
    explicit Scrambler(int start) : key_(start) {}
    int key_advance();

    int key_;
};

}  // namespace kadro
