// A file of records held in memory: reading, writing, searching, and its entities.
#pragma once

#include "data_format/data_record.h"
#include "data_format/entity.h"
#include "framework/files/record_file.h"
#include "records/table/keys.h"
#include "records/table/record_flag.h"
#include "records/table/type_directory.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kadro::records {

/// Which file a table holds.
enum class FileLetter : char {
    data = 'U',
    extra_values = 'Q',
    print_formats = 'd',
    summary_formats = 'm',
};

using kadro::max_record_count;

/// Whom a table tells when it refuses something.
class TableAlarms {
public:
    virtual ~TableAlarms() = default;

    /// A write that would break the order of the file: a fault of the program.
    virtual void table_misuse(std::string_view diagnostic, int number) = 0;
    /// An insert beyond `max_record_count`.
    virtual void table_full() = 0;
};

enum class WriteResult { refused, unchanged, changed };

enum class Direction { forward = 1, backward = -1 };

/// What narrows a `record_find`.
struct FindOptions {
    bool skip_separators = false;
    bool within_entity = false;           ///< The next head ends the walk.
    std::optional<RecordFlag> flag = {};  ///< Only records that carry it.
};

/// Where and how a `record_search` compares.
struct SearchOptions {
    std::optional<Field> field = {};  ///< Unless given, the key field of the code's letter.
    Compare compare = Compare::exact;
    Direction direction = Direction::forward;
    bool within_entity = false;  ///< The next head ends the walk.
};

/// Positions count from 0. References and spans into the table last until the next insert, delete
/// or load.
class RecordTable {
public:
    explicit RecordTable(FileLetter letter = FileLetter::data, TableAlarms* alarms = nullptr);
    explicit RecordTable(std::vector<DataRecord> records, FileLetter letter = FileLetter::data);

    FileLetter file_letter() const { return letter_; }
    int count() const { return static_cast<int>(records_.size()); }
    bool contains(int position) const { return position >= 0 && position < count(); }
    std::span<const DataRecord> records() const { return records_; }

    /// A blank record outside the table.
    const DataRecord& record_read(int position) const {
        return contains(position) ? records_[static_cast<std::size_t>(position)] : blank_;
    }
    const DataRecord& operator[](int position) const { return record_read(position); }

    // Writing. Whatever alters a record's text marks the table as changed, except `record_store`.

    /// The guarded write: only to a record that exists, and A records only at the file's start.
    WriteResult TABAUS(const DataRecord& record, int position);
    /// `TABAUS` of one field.
    WriteResult field_write(int position, Field field, std::string_view text);
    WriteResult field_write(int position, Field field, char character);
    /// For the program's own bookkeeping (stamps, counts), which is no change to ask the user
    /// about. True when the text differed.
    bool record_store(const DataRecord& record, int position);

    /// Before `position`. False, after telling the user, when the file would grow too large.
    bool records_insert(int position, std::span<const DataRecord> records);
    bool record_insert(int position, const DataRecord& record);
    /// Refused for a file's A0 record.
    void records_delete(int position, int count = 1);
    /// Puts `records` in the place of `count` records, all or nothing.
    bool records_replace(int position, int count, std::span<const DataRecord> records);
    /// New contents, as after a load: not changed.
    void assign(std::vector<DataRecord> records);

    /// The run-time bytes, which are no change of the data.
    void flag_set(int position, RecordFlag flag, bool on = true);
    void count_byte_set(int position, int value);

    /// Whether there is something that the file on disk lacks.
    bool changed() const { return changed_; }
    void changed_set(bool changed) { changed_ = changed; }
    /// Grows with every alteration of text, so that what is derived from it can tell its age.
    std::uint64_t revision() const { return revision_; }

    // Searching. Every search answers `no_record` when it finds nothing.

    /// Step 0: the first record of the code at or after `start`. Step n: the n-th after it.
    /// Step -n: the n-th before it.
    int record_find(std::string_view code, int step = 0, int start = 0,
                    const FindOptions& options = {}) const;
    /// The first record of the code, from `start` on, whose field matches the key.
    int record_search(std::string_view code, std::string_view key, int start = 0,
                      const SearchOptions& options = {}) const;

    // Entities: a head and the records behind it up to the next head.

    /// The positions of a kind's heads in file order, separators included. A copy, so the loop
    /// over it may write; go through it backwards to insert or delete.
    std::vector<int> heads(ElementKind kind) const;
    int first_head(ElementKind kind) const;
    /// Behind the last entity of the kind. Without any: where its first one belongs, which is
    /// before the lessons.
    int region_end(ElementKind kind) const;
    /// Separators are not counted.
    int record_type_count(ElementKind kind) const;
    /// The highest number in the keys of a kind; 0 when there is none.
    int entity_number_max(ElementKind kind) const;

    /// The columns of a head that make its key: five, four for lessons and departments, two for
    /// print formats and ten for summary formats.
    Field key_field(ElementKind kind) const;
    /// The head with exactly this key. Takes logarithmic time.
    int element_find(ElementKind kind, std::string_view key) const;

    /// The head at or before a record.
    int entity_head(int position) const;
    /// The next head after a record, or `count()`.
    int entity_end(int position) const;
    /// The entity to which a record belongs, head first; empty when there is none.
    std::span<const DataRecord> entity(int position) const;
    /// The first record of the code in the entity to which `position` belongs.
    int entity_record_find(int position, std::string_view code) const;
    /// That record itself; a blank one when the entity lacks it.
    const DataRecord& entity_record(int position, std::string_view code) const;

    /// A copy of `entity` to work on, and the way back. A last TX without text is dropped, and no
    /// records at all delete the entity. False when the table is full.
    std::vector<DataRecord> entity_read(int head) const;
    bool entity_write(int head, std::span<const DataRecord> records);
    void entity_delete(int head) { entity_write(head, {}); }

private:
    const std::vector<int>& head_positions(char letter) const;
    bool write_allowed(const DataRecord& record, int position) const;
    void misuse_report(std::string_view diagnostic, int number) const;
    void structure_changed(int position, int growth, bool heads_involved);

    FileLetter letter_;
    TableAlarms* alarms_ = nullptr;
    std::vector<DataRecord> records_;
    DataRecord blank_;
    mutable TypeDirectory directory_;
    std::uint64_t revision_ = 0;
    bool changed_ = false;
};

}  // namespace kadro::records
