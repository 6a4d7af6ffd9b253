/*
 * Lists the positions of heads by letter and finds a head by its key. The first question after
 * `invalidate` scans all records again, while the key order of a letter is sorted only when one of
 * its keys is sought. That order holds indexes into `heads` and not positions, so it stays right
 * when `shift` moves the positions.
 */
#include "records/table/type_directory.h"

#include "data_format/header_records.h"
#include "data_format/text.h"

#include <algorithm>
#include <numeric>

namespace kadro::records {

TypeDirectory::Entry& TypeDirectory::type_directory_entry(Records records, char letter) {
    if (stale_) {
        for (auto& [_, entry] : entries_)
            entry = {};
        for (std::size_t at = 0; at < records.size(); ++at) {
            // The file's opening record is kept out of the lists, even where it counts as a head.
            if (records[at].is_head() && !records[at].is(file_identity::code))
                entries_[records[at].letter()].heads.push_back(static_cast<int>(at));
        }
        stale_ = false;
    }
    return entries_[letter];
}

const std::vector<int>& TypeDirectory::heads(Records records, char letter) {
    return type_directory_entry(records, letter).heads;
}

int TypeDirectory::key_position(Records records, char letter, Field key_field,
                                std::string_view key) {
    Entry& entry = type_directory_entry(records, letter);
    const auto key_of = [&](std::size_t index) {
        return records[static_cast<std::size_t>(entry.heads[index])].text(key_field);
    };
    if (entry.by_key.empty()) {
        entry.by_key.resize(entry.heads.size());
        std::iota(entry.by_key.begin(), entry.by_key.end(), 0);
        // Stable, so that of several heads with the same key the first in the file is found.
        std::ranges::stable_sort(entry.by_key, {}, key_of);
    }
    const std::string wanted = padded(key, key_field.width);
    const auto found = std::ranges::lower_bound(entry.by_key, std::string_view(wanted), {}, key_of);
    return found != entry.by_key.end() && key_of(*found) == wanted ? entry.heads[*found]
                                                                   : no_record;
}

void TypeDirectory::shift(int position, int count) {
    if (stale_)
        return;
    for (auto& [_, entry] : entries_) {
        const auto end = entry.heads.end();
        for (auto head = std::ranges::lower_bound(entry.heads, position); head != end; ++head)
            *head += count;
    }
}

}  // namespace kadro::records
