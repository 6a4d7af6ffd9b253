// The data file in memory, as main menu II holds it.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/header_records.h"
#include "engine/model/ids.h"

namespace kadro::engine {

/// A head record and the records that continue it.
using RecordGroup = std::span<DataRecord>;
using ConstRecordGroup = std::span<const DataRecord>;

/// Records are changed in place, and never added or removed.
class RecordStore {
public:
    explicit RecordStore(std::vector<DataRecord> records = {});

    const std::vector<DataRecord>& records() const { return records_; }
    DataRecord& operator[](RecordIndex index) { return records_[static_cast<std::size_t>(index)]; }
    const DataRecord& operator[](RecordIndex index) const {
        return records_[static_cast<std::size_t>(index)];
    }

    /// No header record is missing. Nothing else may be asked of a store that lacks one.
    bool has_header_block() const;
    /// A header record by its code ("B5"), or by its position in a regular header block.
    DataRecord& header(std::string_view code) { return header(header_position(code)); }
    const DataRecord& header(std::string_view code) const { return header(header_position(code)); }
    DataRecord& header(int position) {
        return (*this)[headers_[static_cast<std::size_t>(position)]];
    }
    const DataRecord& header(int position) const {
        return (*this)[headers_[static_cast<std::size_t>(position)]];
    }

    /// The head records of all entities, in file order.
    const std::vector<RecordIndex>& heads() const { return heads_; }
    RecordGroup group(RecordIndex head);
    ConstRecordGroup group(RecordIndex head) const;

private:
    std::size_t group_size(RecordIndex head) const;

    std::vector<DataRecord> records_;
    std::array<RecordIndex, header_record_count> headers_;
    std::vector<RecordIndex> heads_;
};

/// The group's first record with that code; an empty one when it has none.
const DataRecord& record_in(ConstRecordGroup group, std::string_view code);

}  // namespace kadro::engine
