/*
 * Indexes the records once, at construction, into header positions and entity heads; the lookups
 * then work by index. A group has no stored length and is measured on demand, up to the next head.
 */
#include "engine/storage/record_store.h"

#include <algorithm>
#include <utility>

namespace kadro::engine {
namespace {

/// Header records are looked for this far into the file.
constexpr RecordIndex header_search_limit = 50;

}  // namespace

RecordStore::RecordStore(std::vector<DataRecord> records) : records_(std::move(records)) {
    headers_.fill(no_record);
    for (RecordIndex index = 0; index < std::ssize(records_); ++index) {
        const DataRecord& record = (*this)[index];
        const int position = header_position(record.type());
        // A header type is never listed as a head, even when it is a duplicate or lies beyond the
        // limit.
        if (position < 0) {
            if (record.is_head())
                heads_.push_back(index);
        } else if (RecordIndex& found = headers_[static_cast<std::size_t>(position)];
                   found == no_record && index < header_search_limit) {
            // The first record of a type wins, and only indexes 0 to 49 are considered.
            found = index;
        }
    }
}

bool RecordStore::has_header_block() const {
    return std::ranges::find(headers_, no_record) == headers_.end();
}

RecordGroup RecordStore::group(RecordIndex head) {
    return {&(*this)[head], group_size(head)};
}

ConstRecordGroup RecordStore::group(RecordIndex head) const {
    return {&(*this)[head], group_size(head)};
}

std::size_t RecordStore::group_size(RecordIndex head) const {
    // The last group runs to the end of the file. Heads at 10 and 14 give a size of 4.
    const auto first = records_.begin() + head;
    return static_cast<std::size_t>(
        std::ranges::find_if(first + 1, records_.end(), &DataRecord::is_head) - first);
}

const DataRecord& record_in(ConstRecordGroup group, std::string_view code) {
    // Static, so the returned reference stays valid when nothing is found.
    static const DataRecord empty;
    const auto found = std::ranges::find(group, code, &DataRecord::type);
    return found == group.end() ? empty : *found;
}

}  // namespace kadro::engine
