/*
 * Turns the bytes of a file into fixed-width records and back. Reading loads the whole file, cuts
 * it into lines and descrambles the later ones with the key found in an earlier record; writing
 * does the reverse. Both must visit the records in file order, because each scrambled record moves
 * the key on. Replacing the head is a full read and a full write, while settings files take a
 * looser path that never descrambles.
 */
#include "framework/files/record_file.h"

#include <algorithm>

#include "data_format/header_records.h"
#include "framework/files/scrambler.h"
#include "framework/files/whole_file.h"

namespace kadro {
namespace {

constexpr std::string_view line_end = "\r\n";
constexpr char scrambled_mark = 'X';
/// Stands for a blank last column, which an editor might otherwise trim.
constexpr char blank_end_mark = ';';

// The last column stays out, so that `blank_end_mark` can be set after scrambling and recognised
// whatever the key. The line must not be empty, or the size less one would wrap round.
std::span<char> scrambled_part(std::string& line) {
    return std::span(line).first(line.size() - 1);
}

DataRecord record_of(std::string line) {
    if (line.back() == blank_end_mark)
        line.back() = ' ';
    return DataRecord(line);
}

/// Takes one line off the text, or one record's worth when no line ends in time.
std::string_view settings_line_take(std::string_view& text) {
    const std::size_t line_feed = text.substr(0, DataRecord::file_size).find('\n');
    // The line taken includes its LF, so a text that is not empty shrinks with each call and the
    // caller's loop comes to an end.
    const std::string_view line =
        text.substr(0, line_feed == text.npos ? DataRecord::file_size : line_feed + 1);
    text.remove_prefix(line.size());
    // The closing zero only terminates the array for `find_first_of`; the cut comes at the first
    // CR, LF or Ctrl-Z. A Ctrl-Z ends its own line here, not the file.
    constexpr char line_stops[] = {'\r', '\n', end_of_file_mark, '\0'};
    return line.substr(0, line.find_first_of(line_stops));
}

}  // namespace

RecordFile records_decode(std::string_view bytes, RecordLayout layout) {
    const auto columns = static_cast<std::size_t>(layout.columns);
    RecordFile file{.status = ReadStatus::ok,
                    .empty = bytes.empty() || bytes.front() == end_of_file_mark};
    file.records.reserve(bytes.size() / (columns + line_end.size()));
    std::optional<Scrambler> scrambler;

    // Scrambled text never holds a CR, an LF or a Ctrl-Z, so the frame of each line is sure.
    for (int line_number = 1; bytes.size() > columns; ++line_number) {
        // The loop's condition leaves at least one byte behind the columns, so `frame[0]` exists.
        const std::string_view frame = bytes.substr(columns);
        // With 10 columns, a line of 9 characters and CR LF has its CR at index 9 and its LF at
        // index 10. Without the look at the byte before, it would pass for a whole line that ends
        // in LF alone.
        const std::size_t ending = frame.starts_with(line_end) ? line_end.size()
                                   : frame[0] == '\n' && bytes[columns - 1] != '\r' ? 1
                                                                                    : 0;
        if (ending == 0) {
            if (bytes[0] == end_of_file_mark)
                break;
            if (file.bad_records++ == 0)
                file.first_bad_line = line_number;
            file.status = ReadStatus::failed;
            // Going on behind the next LF counts a line of the wrong length once and measures the
            // following one from its first column again.
            const std::size_t line_feed = bytes.find('\n');
            bytes.remove_prefix(line_feed == bytes.npos ? bytes.size() : line_feed + 1);
            continue;
        }
        std::string line(bytes.substr(0, columns));
        bytes.remove_prefix(columns + ending);
        const bool plain = file.records.size() < first_scrambled_record;
        if (!plain && scrambler)
            scrambler->descramble(scrambled_part(line));
        const DataRecord& record = file.records.emplace_back(record_of(std::move(line)));
        if (plain && record.is(file_access::code))
            scrambler = record.character(file_access::scrambled) == scrambled_mark
                            ? Scrambler::for_key(record)
                            : std::nullopt;
    }
    // A cut-off tail of at most `columns` bytes is not counted as a bad line; it shows in this
    // flag staying false.
    file.end_mark = bytes.starts_with(end_of_file_mark);
    file.empty = file.empty && file.records.empty();
    return file;
}

std::string records_encode(std::span<const DataRecord> records, RecordLayout layout) {
    std::string bytes;
    bytes.reserve(records.size() * DataRecord::file_size + 1);
    std::optional<Scrambler> scrambler;

    for (std::size_t at = 0; at < records.size(); ++at) {
        // A copy, since the mark set below is for the file and not for the caller's records.
        DataRecord record = records[at];
        const bool plain = at < first_scrambled_record;
        if (plain && record.is(file_access::code)) {
            scrambler = Scrambler::for_key(record);
            record.set(file_access::scrambled, scrambler ? scrambled_mark : ' ');
        }
        std::string line(record.line().substr(0, layout.columns));
        if (!plain && scrambler)
            scrambler->scramble(scrambled_part(line));
        if (line.back() == ' ')
            line.back() = blank_end_mark;
        bytes.append(line).append(line_end);
    }
    if (layout.end_mark)
        bytes += end_of_file_mark;
    return bytes;
}

RecordFile record_file_read(Files& files, const Path& file, RecordLayout layout) {
    const FileContent content = file_load(files, file);
    if (content.status != ReadStatus::ok)
        return {.status = content.status};
    return records_decode(content.bytes, layout);
}

bool record_file_write(Files& files, const Path& file, std::span<const DataRecord> records,
                       RecordLayout layout) {
    return file_save(files, file, records_encode(records, layout));
}

std::optional<std::vector<DataRecord>> records_with_head(Files& files, const Path& file,
                                                         std::span<const DataRecord> head) {
    RecordFile stored = record_file_read(files, file);
    // Bad lines are missing from `records`, so writing these back would drop them from the file.
    if (!stored.ok() || stored.bad_records > 0)
        return std::nullopt;
    // In a file that lacks some header records, its entities stand in their places.
    for (std::size_t at = 0; at < std::min(head.size(), stored.records.size()); ++at) {
        if (stored.records[at].type() == head[at].type())
            stored.records[at] = head[at];
    }
    return std::move(stored.records);
}

bool record_file_head_write(Files& files, const Path& file, std::span<const DataRecord> head) {
    // The stored records come back descrambled, so a head with another key scrambles the later
    // records anew with that key.
    const std::optional records = records_with_head(files, file, head);
    return records && record_file_write(files, file, *records);
}

std::optional<std::vector<DataRecord>> settings_file_read(Files& files, const Path& file) {
    const FileContent content = file_load(files, file);
    std::vector<DataRecord> records;
    if (content.status == ReadStatus::failed)
        return std::nullopt;
    if (content.status == ReadStatus::missing)
        return records;
    for (std::string_view rest = content.bytes; !rest.empty();)
        if (const DataRecord line(settings_line_take(rest)); line.letter() != ' ')
            records.push_back(record_of(std::string(line.line())));
    return records;
}

}  // namespace kadro
