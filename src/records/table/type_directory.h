// Where the entities of each kind lie in a record table, by position and by key.
#pragma once

#include "data_format/data_record.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace kadro::records {

/// What a search answers when it finds nothing.
inline constexpr int no_record = -1;

/// An index that is built when it is first asked, and again after a head came, went or got another
/// key. It is handed the records each time, because it does not own them.
class TypeDirectory {
public:
    using Records = std::span<const DataRecord>;

    /// The positions of the letter's heads in file order, separators included.
    const std::vector<int>& heads(Records records, char letter);

    /// The first head of the letter that holds exactly this text in `key_field`.
    int key_position(Records records, char letter, Field key_field, std::string_view key);

    void invalidate() { stale_ = true; }

    /// Records without a head among them were inserted (or, when negative, deleted).
    void shift(int position, int count);

private:
    struct Entry {
        std::vector<int> heads;
        std::vector<std::size_t> by_key;  ///< Indexes into `heads`; empty until a key is sought.
    };

    Entry& type_directory_entry(Records records, char letter);

    std::map<char, Entry> entries_;
    bool stale_ = true;
};

}  // namespace kadro::records
