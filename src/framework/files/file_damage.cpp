#include "framework/files/file_damage.h"

#include <algorithm>
#include <array>

#include "data_format/code_page.h"
#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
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
}  // namespace msg

/// The header block is merged from this many records at most.
constexpr std::size_t header_search_limit = 100;

constexpr std::string_view owner_kinds = "FKLRU";
/// The columns of a record behind its code.
constexpr Field whole_text{.column = 3, .width = DataRecord::width - 2};
constexpr std::size_t most_fields_shown = 8;

using school_totals::counted_kinds;

constexpr std::string_view copy_base_name = "SAVE0";

/// SAVE1 to SAVE9, and the untouched copy SAVE0, whatever their extension and letter case.
bool is_save_copy(const Path& file) {
    const std::string base = text_upper(file_name_split(file).base);
    return base.size() == copy_base_name.size() && base.starts_with("SAVE") && base.back() >= '0' &&
           base.back() <= '9';
}

int heads_count(const std::vector<DataRecord>& records, ElementKind kind) {
    return static_cast<int>(std::ranges::count_if(records, [&](const DataRecord& record) {
        return record.letter() == letter_of(kind) && record.is_head() &&
               record.character(entity_head::key) != separator_mark;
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

/// Copies the file to `copy` and gives the message that says what became of it. A copy that is
/// there already may be all that is left of an earlier file as it was, so it is never written over;
/// nor is the file kept when it is the copy itself, as its next save replaces it.
int untouched_copy_write(Files& files, const Path& file, const Path& copy) {
    const Path source = file_find(files, file).value_or(file);
    const std::optional<Path> earlier = file_find(files, copy);
    if (earlier && same_name_ignoring_case(source, *earlier))
        return msg::copy_failed;
    const FileContent content = file_load(files, source);
    if (content.status != ReadStatus::ok)
        return msg::copy_failed;
    if (earlier) {
        const FileContent kept = file_load(files, *earlier);
        return kept.status == ReadStatus::ok && kept.bytes == content.bytes
                   ? msg::copy_kept
                   : msg::earlier_copy_kept;
    }
    return file_save(files, copy, content.bytes) ? msg::copy_kept : msg::copy_failed;
}

}  // namespace

FileDamage file_damage_find(const RecordFile& file, const Path& name) {
    FileDamage damage{.records_read = static_cast<int>(file.records.size()),
                      .end_mark_missing = !file.end_mark && !is_save_copy(name)};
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

Path untouched_copy_name(const Path& file) {
    const FileName name = file_name_split(file);
    return file_name_join({.folder = name.folder, .base = std::string(copy_base_name)});
}

void file_damage_report(Console& console, const Path& file, const FileDamage& damage) {
    Files& files = console.platform().files();
    const Path copy =
        file_find(files, untouched_copy_name(file)).value_or(untouched_copy_name(file));
    const int copy_message = untouched_copy_write(files, file, copy);

    const MessageArguments named{.text = path_text(file, message_path_width)};
    std::vector<std::string> lines;
    if (damage.incomplete()) {
        lines.push_back(console.message_line(msg::incomplete, named));
        if (damage.end_mark_missing)
            lines.push_back(
                console.message_line(msg::end_cut_off, {.numbers = {damage.records_read}}));
        for (const CountMismatch& count : damage.counts)
            lines.push_back(console.message_line(
                msg::count_differs,
                {.numbers = {count.stated, count.read},
                 .text_a = console.message_line(msg::kind_names, {}, kind_line(count.kind))}));
    }
    const auto fields_name = [&](int heading, const std::vector<DamagedField>& fields) {
        if (fields.empty())
            return;
        lines.push_back(console.message_line(heading, named));
        for (const DamagedField& field :
             std::span(fields).first(std::min(fields.size(), most_fields_shown)))
            lines.push_back(damaged_field_line(console, field, damage.access_key));
        if (fields.size() > most_fields_shown)
            lines.push_back(console.message_line(
                msg::more_values,
                {.numbers = {static_cast<int>(fields.size() - most_fields_shown)}}));
    };
    fields_name(msg::unusable_values, damage.fields);
    fields_name(msg::blank_numbers, damage.blanks);
    if (!damage.cut_texts.empty()) {
        lines.push_back(console.message_line(msg::cut_texts, named));
        for (const CutText& cut :
             std::span(damage.cut_texts)
                 .first(std::min(damage.cut_texts.size(), most_fields_shown))) {
            // Of a protected file the text is not shown before its key is given.
            const MessageArguments line{.text = cut.shown, .numbers = {cut.record + 1}};
            lines.push_back(
                console.message_line(damage.access_key ? msg::record_line : msg::cut_text, line));
        }
        if (damage.cut_texts.size() > most_fields_shown)
            lines.push_back(console.message_line(
                msg::more_values,
                {.numbers = {static_cast<int>(damage.cut_texts.size() - most_fields_shown)}}));
    }
    const int copy_lines = copy_message == msg::earlier_copy_kept ? 2 : 1;
    for (int line = 1; line <= copy_lines; ++line)
        lines.push_back(console.message_line(copy_message,
                                             {.text = path_text(copy, message_path_width)}, line));
    if (!damage.fields.empty()) {
        constexpr int records_kept_lines = 2;
        for (int line = 1; line <= records_kept_lines; ++line)
            lines.push_back(console.message_line(msg::records_kept, {}, line));
    }
    if (damage.incomplete())
        lines.push_back(console.message_line(msg::work_goes_on));
    console.message_show({.kind = BoxKind::notice, .lines = std::move(lines)});
}

}  // namespace kadro
