#include "framework/files/file_damage.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"

namespace kadro {
namespace {

namespace msg {
constexpr int incomplete = 234;
constexpr int end_cut_off = 235;
constexpr int count_differs = 236;
constexpr int kind_names = 237;  ///< one line for each of `counted_kinds`
constexpr int copy_kept = 238;
constexpr int work_goes_on = 239;
constexpr int copy_failed = 240;
constexpr int unusable_values = 241;
constexpr int record_line = 242;
constexpr int kind_name = 243;    ///< one line for each letter of `owner_kinds`
constexpr int field_names = 244;  ///< the lines that `DamagedField::label` names
constexpr int fault_names = 245;  ///< one line for each `ValueFault`
constexpr int more_values = 246;
constexpr int records_kept = 247;
constexpr int earlier_copy_kept = 248;
constexpr int of_class = 9763;
constexpr int at_line = 9764;
constexpr int cut_texts = 9765;
constexpr int cut_text = 9766;
constexpr int blank_numbers = 9768;
constexpr int same_values_kept = 9747;
constexpr int copy_names_used_up = 9778;
constexpr int copy_left_to_holder = 9779;
}  // namespace msg

/// The header block is merged from this many records at most.
constexpr std::size_t header_search_limit = 100;

constexpr std::string_view owner_kinds = "FKLRU";
/// The columns of a record behind its code.
constexpr Field whole_text{.column = 3, .width = DataRecord::width - 2};
constexpr std::size_t most_fields_shown = 8;

using school_totals::counted_kinds;

constexpr std::string_view copy_base_name = "SAVE0";
/// Behind the first, SAVE0_2 to SAVE0_99, as a DOS name can hold.
constexpr int most_untouched_copies = 99;

/// SAVE1 to SAVE9, and the untouched copies SAVE0 and SAVE0_n, whatever their extension and letter
/// case.
bool is_save_copy(const Path& file) {
    const std::string base = text_upper(file_name_split(file).base);
    const auto is_digit = [](char character) { return character >= '0' && character <= '9'; };
    if (base.size() == copy_base_name.size())
        return base.starts_with("SAVE") && is_digit(base.back());
    return base.starts_with(std::string(copy_base_name) + '_') &&
           base.size() > copy_base_name.size() + 1 &&
           std::ranges::all_of(base.substr(copy_base_name.size() + 1), is_digit);
}

int heads_count(const std::vector<DataRecord>& records, ElementKind kind) {
    return static_cast<int>(std::ranges::count_if(records, [&](const DataRecord& record) {
        return record.letter() == letter_of(kind) && record.is_head() && !is_separator(record);
    }));
}

int kind_line(ElementKind kind) {
    const auto found = std::ranges::find(counted_kinds, kind, &school_totals::CountedKind::kind);
    return static_cast<int>(found - counted_kinds.begin()) + 1;
}

/// "Aula 1 da turma 5A (linha 305): tempos por semana «Q» não é um número."; of a protected file
/// only "Linha 305: tempos por semana não é um número.", which names neither the owner nor the
/// value.
std::string damaged_field_line(Console& console, const DamagedField& field, bool access_key) {
    const MessageArguments line{.numbers = {field.record + 1}};
    if (access_key)
        return console.message_line(msg::record_line, line) + ": " +
               damaged_value_text(console, field, false) + '.';
    std::string owner;
    if (const std::size_t kind = owner_kinds.find(field.owner_letter); kind != owner_kinds.npos) {
        owner = console.message_line(msg::kind_name, {}, static_cast<int>(kind) + 1);
        owner.front() = char_upper(owner.front());
        owner += ' ';
    }
    owner += field.owner_key;
    if (!field.owner_class.empty())
        owner += ' ' + console.message_line(msg::of_class, {.class_key = field.owner_class});
    return owner + ' ' + console.message_line(msg::at_line, line) + ": " +
           damaged_value_text(console, field) + '.';
}

/// The damaged fields of a file without their places, which edits elsewhere in it move.
std::vector<std::tuple<std::string, char, std::string, int, std::string, ValueFault>>
damage_signature(std::span<const DataRecord> records) {
    std::vector<std::tuple<std::string, char, std::string, int, std::string, ValueFault>> found;
    for (DamagedField& field : damaged_fields_find(records))
        found.emplace_back(std::move(field.code), field.owner_letter, std::move(field.owner_key),
                           field.label, std::move(field.value), field.fault);
    return found;
}

/// The lines of what is missing are one sentence: the last one closes it. A number shorter than its
/// place leaves blanks, which must not part it from the mark behind it.
std::vector<std::string> one_sentence(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        if (line.ends_with(';'))
            line =
                std::string(trimmed_right(std::string_view(line).substr(0, line.size() - 1))) + ';';
    }
    if (std::string& last = lines.back(); last.ends_with(';'))
        last.back() = '.';
    return lines;
}

/// A line for each of the first ones, and one that counts the rest.
template <class Item, class LineOf>
void first_ones_add(Console& console, std::span<const Item> items, const LineOf& line_of,
                    std::vector<std::string>& lines) {
    for (const Item& item : items.first(std::min(items.size(), most_fields_shown)))
        lines.push_back(line_of(item));
    if (items.size() > most_fields_shown)
        lines.push_back(console.message_line(
            msg::more_values, {.numbers = {static_cast<int>(items.size() - most_fields_shown)}}));
}

}  // namespace

FileDamage file_damage_find(const RecordFile& file, const Path& name) {
    // A save copy ends without the mark, but not in its first line.
    const bool cut_in_first_line = file.records.empty() && !file.empty;
    FileDamage damage{.records_read = static_cast<int>(file.records.size()),
                      .end_mark_missing =
                          !file.end_mark && (!is_save_copy(name) || cut_in_first_line)};
    const auto head =
        std::span(file.records).first(std::min(file.records.size(), header_search_limit));
    const auto totals = std::ranges::find_if(
        head, [](const DataRecord& record) { return record.is(school_totals::code); });
    damage.fields = damaged_fields_find(file.records);
    damage.blanks = blank_periods_find(file.records);
    for (int at = 0; at < std::ssize(file.records); ++at) {
        const std::string_view text = file.records[static_cast<std::size_t>(at)].text(whole_text);
        if (const std::size_t end = text.find('\0'); end != std::string_view::npos)
            damage.cut_texts.push_back({at, std::string(trimmed(text.substr(0, end)))});
    }
    const auto access = std::ranges::find_if(
        head, [](const DataRecord& record) { return record.is(file_access::code); });
    damage.access_key = access != head.end() && !access->is_blank(file_access::key_start);
    if (totals == head.end())
        return damage;
    for (const auto& [kind, field] : counted_kinds) {
        if (totals->is_blank(field))
            continue;
        const int stated = totals->number(field);
        if (const int read = heads_count(file.records, kind); read < stated)
            damage.counts.push_back({kind, stated, read});
    }
    return damage;
}

std::string damaged_value_text(Console& console, const DamagedField& field, bool with_value) {
    std::string what = console.message_line(msg::field_names, {}, field.label);
    if (with_value && field.fault == ValueFault::not_a_number)
        what += ' ' + from_utf8("«") + field.value + from_utf8("»");
    else if (with_value && !field.value.empty())
        what += ' ' + field.value;
    return what + ' ' +
           console.message_line(msg::fault_names, {}, static_cast<int>(field.fault) + 1);
}

Path untouched_copy_name(const Path& file, int number) {
    const FileName name = file_name_split(file);
    std::string base(copy_base_name);
    if (number > 1)
        base += '_' + std::to_string(number);
    return file_name_join({.folder = name.folder, .base = std::move(base)});
}

// A copy that is there already may be all that is left of an earlier file as it was, so it is never
// written over, unless it is empty; one that holds these bytes, or the same unusable values, which
// a save writes back as they are, keeps this file's original already. An empty file is nothing to
// keep.
KeptCopy untouched_copy_keep(Console& console, const Path& file, const FileDamage& damage) {
    if (console.data_folder().held_elsewhere())
        return {.message = msg::copy_left_to_holder};
    Files& files = console.platform().files();
    const Path source = file_find(files, file).value_or(file);
    const FileContent content = file_load(files, source);
    const Path first = untouched_copy_name(file);
    if (content.status != ReadStatus::ok || content.bytes.empty())
        return {.message = msg::copy_failed, .copy = first};
    std::optional<Path> earlier;
    for (int number = 1; number <= most_untouched_copies; ++number) {
        const Path name = untouched_copy_name(file, number);
        const std::optional<Path> found = file_find(files, name);
        const FileContent kept =
            found ? file_load(files, *found) : FileContent{.status = ReadStatus::missing};
        if (!found || (kept.status == ReadStatus::ok && kept.bytes.empty())) {
            const Path copy = found.value_or(name);
            if (file_save(files, copy, content.bytes))
                return {msg::copy_kept, copy, earlier};
            return {msg::copy_failed, copy, earlier,
                    file_save_obstacle(files, copy, content.bytes.size())};
        }
        if (same_name_ignoring_case(source, *found))
            continue;
        if (kept.status == ReadStatus::ok && kept.bytes == content.bytes)
            return {msg::copy_kept, *found};
        if (kept.status == ReadStatus::ok && !damage.incomplete() && damage.cut_texts.empty() &&
            !damage.fields.empty() &&
            damage_signature(records_decode(kept.bytes).records) ==
                damage_signature(records_decode(content.bytes).records))
            return {msg::same_values_kept, *found};
        earlier = earlier.value_or(*found);
    }
    return {.message = msg::copy_names_used_up,
            .copy = first,
            .last_name = untouched_copy_name(file, most_untouched_copies)};
}

std::vector<std::string> file_damage_lines(Console& console, const Path& file,
                                           const FileDamage& damage, const KeptCopy& kept) {
    const MessageArguments named{.text = path_text(file, message_path_width)};
    std::vector<std::string> lines;
    if (damage.incomplete()) {
        std::vector missing{console.message_line(msg::incomplete, named)};
        if (damage.end_mark_missing)
            missing.push_back(
                console.message_line(msg::end_cut_off, {.numbers = {damage.records_read}}));
        for (const CountMismatch& count : damage.counts)
            missing.push_back(console.message_line(
                msg::count_differs,
                {.numbers = {count.stated, count.read},
                 .text_a = console.message_line(msg::kind_names, {}, kind_line(count.kind))}));
        std::ranges::move(one_sentence(std::move(missing)), std::back_inserter(lines));
    }
    const auto field_line = [&](const DamagedField& field) {
        return damaged_field_line(console, field, damage.access_key);
    };
    for (const auto& [heading, fields] :
         {std::pair{msg::unusable_values, &damage.fields}, {msg::blank_numbers, &damage.blanks}}) {
        if (!fields->empty())
            lines.push_back(console.message_line(heading, named));
        first_ones_add(console, std::span(*fields), field_line, lines);
    }
    if (!damage.cut_texts.empty())
        lines.push_back(console.message_line(msg::cut_texts, named));
    first_ones_add(
        console, std::span(damage.cut_texts),
        [&](const CutText& cut) {
            // Of a protected file the text is not shown before its key is given.
            return console.message_line(damage.access_key ? msg::record_line : msg::cut_text,
                                        {.text = cut.shown, .numbers = {cut.record + 1}});
        },
        lines);
    if (kept.earlier)
        lines.push_back(console.message_line(
            msg::earlier_copy_kept, {.text = path_text(*kept.earlier, message_path_width)}));
    const auto bare_name = [](const Path& name) {
        FileName parts = file_name_split(name);
        parts.folder.clear();
        return path_text(file_name_join(parts));
    };
    const MessageArguments copy{.text = path_text(kept.copy, message_path_width),
                                .text_a = bare_name(kept.copy),
                                .text_b = bare_name(kept.last_name)};
    for (int line = 1; line <= std::ssize(console.texts().lines(kept.message)); ++line)
        lines.push_back(console.message_line(kept.message, copy, line));
    if (kept.obstacle.kind != SaveObstacle::Kind::unknown)
        std::ranges::move(save_obstacle_lines(console, kept.obstacle), std::back_inserter(lines));
    if (!damage.fields.empty()) {
        constexpr int records_kept_lines = 2;
        for (int line = 1; line <= records_kept_lines; ++line)
            lines.push_back(console.message_line(msg::records_kept, {}, line));
    }
    // Of a file cut short in its first line nothing was read to go on with.
    if (damage.incomplete() && damage.records_read > 0)
        lines.push_back(console.message_line(msg::work_goes_on));
    return lines;
}

void file_damage_show(Console& console, const Path& file, const FileDamage& damage,
                      const KeptCopy& kept) {
    console.message_show(
        {.kind = BoxKind::notice, .lines = file_damage_lines(console, file, damage, kept)});
}

}  // namespace kadro
