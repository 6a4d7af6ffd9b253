/*
 * Keeps the records of one file in a vector and answers searches by position, code and key. A
 * guarded write runs from `TABAUS` through `write_allowed` to `record_store`; inserts and deletes
 * end in `structure_changed`. Both paths raise `revision_` when something was altered and keep the
 * directory of heads in step, by moving its positions or by marking it stale. Questions about
 * heads go through `head_positions`, where a stale directory is built anew. Flags and count bytes
 * bypass all of this.
 */
#include "records/table/record_table.h"

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "data_format/print_formats.h"
#include "data_format/summary_formats.h"

#include <algorithm>
#include <cstdlib>

namespace kadro::records {
namespace {

/// A0 to A9 open a data file. The place behind them may hold either kind of record.
constexpr int a_record_count = 10;

bool any_head(std::span<const DataRecord> records) {
    return std::ranges::any_of(records, &DataRecord::is_head);
}

// Whether the directory can stay when `b` takes the place of `a`. It lists heads only, so two
// other records cannot disturb it.
bool same_directory_entry(const DataRecord& a, const DataRecord& b) {
    if (!a.is_head() && !b.is_head())
        return true;
    return a.type() == b.type() && a.text(entity_head::key) == b.text(entity_head::key);
}

/// Whether a walk that came to `record` has left the entity in which it began.
bool entity_left(const DataRecord& record, int position, int start) {
    return record.is_head() && position != start;
}

}  // namespace

RecordTable::RecordTable(FileLetter letter, TableAlarms* alarms)
    : letter_(letter), alarms_(alarms) {}

RecordTable::RecordTable(std::vector<DataRecord> records, FileLetter letter)
    : letter_(letter), records_(std::move(records)) {}

// Without alarms a refused call stays silent.
void RecordTable::misuse_report(std::string_view diagnostic, int number) const {
    if (alarms_)
        alarms_->table_misuse(diagnostic, number);
}

// In a data file places 0 to 9 take nothing but A records, place 10 takes either kind, and from 11
// on an A record is refused in every file. A record of another letter thus fails at 9 and passes
// at 10, provided the table has that place: a write never appends.
bool RecordTable::write_allowed(const DataRecord& record, int position) const {
    const bool a_record = record.letter() == 'A';
    if (position < 0) {
        misuse_report("TABAUS: rnr =", position);
    } else if (letter_ == FileLetter::data && position < a_record_count && !a_record) {
        misuse_report("kein A-Satz. rnr =", position);
    } else if (position > a_record_count && a_record) {
        misuse_report("A-Satz auf rnr =", position);
    } else if (position >= count()) {
        misuse_report("TABAUS: rnr =", position);
        misuse_report("TABAUS: ZOSANZS =", count());
    } else {
        return true;
    }
    return false;
}

WriteResult RecordTable::TABAUS(const DataRecord& record, int position) {
    if (!write_allowed(record, position))
        return WriteResult::refused;
    if (!record_store(record, position))
        return WriteResult::unchanged;
    changed_ = true;
    return WriteResult::changed;
}

// The field is set in a copy, so that `record_store` can still compare old and new text. Outside
// the table the copy is a blank record, which `TABAUS` refuses because of its position.
WriteResult RecordTable::field_write(int position, Field field, std::string_view text) {
    return TABAUS(DataRecord(record_read(position)).set(field, text), position);
}

WriteResult RecordTable::field_write(int position, Field field, char character) {
    return field_write(position, field, std::string_view(&character, 1));
}

bool RecordTable::record_store(const DataRecord& record, int position) {
    if (!contains(position))
        return false;
    DataRecord& stored = records_[static_cast<std::size_t>(position)];
    // Only the text decides the answer, but the whole record is stored below, so a new flag or
    // count byte comes over without counting as a change.
    const bool differs = stored.line() != record.line();
    if (differs) {
        ++revision_;
        if (!same_directory_entry(stored, record))
            directory_.invalidate();
    }
    stored = record;
    return differs;
}

// Runs after the vector was altered; `growth` is negative for a deletion. Two records inserted at
// 20 without a head among them move a head from 20 to 22, while one at 15 stays.
void RecordTable::structure_changed(int position, int growth, bool heads_involved) {
    if (heads_involved)
        directory_.invalidate();
    else
        directory_.shift(position, growth);
    ++revision_;
    changed_ = true;
}

bool RecordTable::records_insert(int position, std::span<const DataRecord> records) {
    const int growth = static_cast<int>(records.size());
    // Nothing to insert succeeds even in a full table, which `records_replace` needs when the new
    // run is no longer than the old one.
    if (growth == 0)
        return true;
    if (count() + growth > max_record_count) {
        if (alarms_)
            alarms_->table_full();
        return false;
    }
    // A position below 0 inserts at the front, one behind the end appends.
    position = std::clamp(position, 0, count());
    const std::vector copy(records.begin(), records.end());  // They may be the table's own.
    records_.insert(records_.begin() + position, copy.begin(), copy.end());
    structure_changed(position, growth, any_head(copy));
    return true;
}

bool RecordTable::record_insert(int position, const DataRecord& record) {
    return records_insert(position, {&record, 1});
}

void RecordTable::records_delete(int position, int count) {
    if (!contains(position) || count <= 0)
        return;
    if (position == 0 && records_.front().is(file_identity::code)) {
        misuse_report("A0-Satz löschen ?"_cp, -count);
        return;
    }
    // Cut to what is there: of 100 records, 10 to be deleted from 97 on become 3.
    count = std::min(count, this->count() - position);
    const auto first = records_.begin() + position;
    // Must come before the erase, while the records that go can still be read.
    const bool heads_involved = any_head({first, first + count});
    records_.erase(first, first + count);
    structure_changed(position, -count, heads_involved);
}

bool RecordTable::records_replace(int position, int count, std::span<const DataRecord> records) {
    // A span into the table would not outlive the insert below.
    const std::vector copy(records.begin(), records.end());
    const int common = std::min(count, static_cast<int>(copy.size()));
    // The insert comes first because a full table stops it before anything is altered. Three
    // records for five: no insert, two deleted behind the third, three overwritten. Five for
    // three: two inserted behind the third, none deleted, three overwritten.
    if (!records_insert(position + common, std::span(copy).subspan(static_cast<unsigned>(common))))
        return false;
    records_delete(position + common, count - common);
    for (int index = 0; index < common; ++index)
        TABAUS(copy[static_cast<std::size_t>(index)], position + index);
    return true;
}

void RecordTable::assign(std::vector<DataRecord> records) {
    records_ = std::move(records);
    directory_.invalidate();
    // Raised although the contents count as unchanged, so that whatever was derived from the old
    // records is known to be out of date.
    ++revision_;
    changed_ = false;
}

// Leaves `changed_` and `revision_` alone, so a new flag cannot be noticed by the revision.
void RecordTable::flag_set(int position, RecordFlag flag, bool on) {
    if (contains(position))
        records::flag_set(records_[static_cast<std::size_t>(position)], flag, on);
}

void RecordTable::count_byte_set(int position, int value) {
    // Only the low eight bits are kept: 300 becomes 44.
    if (contains(position))
        records_[static_cast<std::size_t>(position)].count = static_cast<std::uint8_t>(value);
}

int RecordTable::record_find(std::string_view code, int step, int start,
                             const FindOptions& options) const {
    // `count()` itself is a valid start, so that step -1 from there tests the last record first.
    start = std::clamp(start, 0, count());
    const int direction = step < 0 ? -1 : 1;
    int remaining = std::max(std::abs(step), 1);
    // Step 0 tests `start` itself, any other step begins beside it. Step -2 from 50 begins at 49
    // and answers with the second match on the way down.
    for (int at = step == 0 ? start : start + direction; contains(at); at += direction) {
        const DataRecord& record = record_read(at);
        const bool matches = record.is(code) &&
                             !(options.skip_separators && is_separator(record)) &&
                             (!options.flag || has_flag(record, *options.flag));
        // Tested before the border below, so the head that ends the walk can still be the answer.
        // `entity_record_find` rules that case out.
        if (matches && --remaining == 0)
            return at;
        if (options.within_entity && entity_left(record, at, start))
            break;
    }
    return no_record;
}

int RecordTable::record_search(std::string_view code, std::string_view key, int start,
                               const SearchOptions& options) const {
    // `code` must not be empty, even when a field is given, since the argument of `value_or` is
    // computed in either case.
    const Field field = options.field.value_or(key_field(static_cast<ElementKind>(code[0])));
    const int direction = static_cast<int>(options.direction);
    // Only the side from which the walk comes is clamped: forward from -5 begins at 0, while
    // forward from behind the end finds nothing.
    start = direction > 0 ? std::max(start, 0) : std::min(start, count() - 1);
    for (int at = start; contains(at); at += direction) {
        const DataRecord& record = record_read(at);
        // Unlike in `record_find` the border comes first, so a head other than the one at `start`
        // is never the answer here.
        if (options.within_entity && entity_left(record, at, start))
            break;
        if (record.is(code) && key_matches(key, record.text(field), options.compare))
            return at;
    }
    return no_record;
}

// The reference leads into the directory, whose lists move with inserts and deletes. A loop that
// writes takes the copy from `heads`.
const std::vector<int>& RecordTable::head_positions(char letter) const {
    return directory_.heads(records_, letter);
}

std::vector<int> RecordTable::heads(ElementKind kind) const {
    return head_positions(letter_of(kind));
}

int RecordTable::first_head(ElementKind kind) const {
    const std::vector<int>& heads = head_positions(letter_of(kind));
    return heads.empty() ? no_record : heads.front();
}

int RecordTable::region_end(ElementKind kind) const {
    if (const std::vector<int>& heads = head_positions(letter_of(kind)); !heads.empty())
        return entity_end(heads.back());
    const int first_lesson = first_head(ElementKind::lesson);
    return first_lesson == no_record ? count() : first_lesson;
}

int RecordTable::record_type_count(ElementKind kind) const {
    return static_cast<int>(std::ranges::count_if(head_positions(letter_of(kind)), [&](int head) {
        return !is_separator(record_read(head));
    }));
}

int RecordTable::entity_number_max(ElementKind kind) const {
    // The number is read in four columns at most, and in two for print formats, whose key is no
    // wider.
    const Field number{.column = lesson_head::number.column,
                       .width = std::min(lesson_head::number.width, key_field(kind).width)};
    int highest = 0;
    for (const int head : head_positions(letter_of(kind))) {
        if (!is_separator(record_read(head)))
            highest = std::max(highest, record_read(head).number(number));
    }
    return highest;
}

Field RecordTable::key_field(ElementKind kind) const {
    // In the two format files the letter of the file decides, whatever the kind.
    if (letter_ == FileLetter::print_formats)
        return format_head::number;
    if (letter_ == FileLetter::summary_formats)
        return summary_head::number;
    const bool short_key = kind == ElementKind::lesson || kind == ElementKind::department;
    return short_key ? lesson_head::number : entity_head::key;
}

int RecordTable::element_find(ElementKind kind, std::string_view key) const {
    return directory_.key_position(records_, letter_of(kind), key_field(kind), key);
}

// Records ahead of the first head belong to no entity: the walk runs down to -1 and the answer is
// `no_record`.
int RecordTable::entity_head(int position) const {
    while (contains(position) && !record_read(position).is_head())
        --position;
    return contains(position) ? position : no_record;
}

int RecordTable::entity_end(int position) const {
    // Begins one behind, so that a head is not taken for its own end.
    int end = std::min(position + 1, count());
    while (contains(end) && !record_read(end).is_head())
        ++end;
    return end;
}

std::span<const DataRecord> RecordTable::entity(int position) const {
    const int head = entity_head(position);
    if (head == no_record)
        return {};
    // `position` serves as well as `head` for the end, since no other head lies between them.
    return {records_.begin() + head, records_.begin() + entity_end(position)};
}

int RecordTable::entity_record_find(int position, std::string_view code) const {
    const int head = entity_head(position);
    if (head == no_record)
        return no_record;
    const int found = record_find(code, 0, head, {.within_entity = true});
    // The walk may have stopped on the next head because that has the code; it belongs to another
    // entity.
    return found != no_record && entity_left(record_read(found), found, head) ? no_record : found;
}

// `no_record` lies outside the table, so `record_read` turns a failed search into the blank
// record.
const DataRecord& RecordTable::entity_record(int position, std::string_view code) const {
    return record_read(entity_record_find(position, code));
}

std::vector<DataRecord> RecordTable::entity_read(int head) const {
    const std::span records = entity(head);
    return {records.begin(), records.end()};
}

bool RecordTable::entity_write(int head, std::span<const DataRecord> records) {
    if (!records.empty() && records.back().is(text_line::code) &&
        records.back().is_blank(text_line::text))
        records = records.first(records.size() - 1);
    // `head` must be the head itself: from a record further down, only the rest of the entity
    // would be replaced. An empty span makes this a plain deletion.
    return records_replace(head, entity_end(head) - head, records);
}

}  // namespace kadro::records
