#include "framework/files/file_damage.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "data_format/code_page.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "data_format/letters.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "data_format/week_days.h"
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
}  // namespace msg

/// The header block is merged from this many records at most.
constexpr std::size_t header_search_limit = 100;

constexpr std::string_view owner_kinds = "FKLRU";
constexpr std::size_t most_fields_shown = 8;

/// Lines of `msg::field_names`.
namespace label {
constexpr int lesson_number = 1;
constexpr int periods = 2;
constexpr int block_periods = 3;
constexpr int periods_in_room = 4;
constexpr int min_periods_per_day = 5;
constexpr int max_periods_per_day = 6;
constexpr int obligation = 7;
constexpr int school_class = 8;
constexpr int teacher = 9;
constexpr int subject = 10;
constexpr int room = 11;
constexpr int home_room = 12;
constexpr int period = 13;
}  // namespace label

struct NumberField {
    std::string_view code;
    Field field;
    int label;
};
constexpr NumberField number_fields[] = {
    {lesson_head::code, lesson_head::number, label::lesson_number},
    {lesson_head::code, lesson_head::periods, label::periods},
    {lesson_head::code, lesson_head::block_periods, label::block_periods},
    {lesson_head::code, lesson_head::periods_in_room, label::periods_in_room},
    {teacher_limits::code, teacher_limits::min_periods_per_day, label::min_periods_per_day},
    {teacher_limits::code, teacher_limits::max_periods_per_day, label::max_periods_per_day},
    {teacher_limits::code, teacher_limits::obligation, label::obligation},
};

struct KeyField {
    Field field;
    ElementKind kind;
    int label;
};
constexpr KeyField lesson_line_keys[] = {
    {lesson_line::school_class, ElementKind::school_class, label::school_class},
    {lesson_line::teacher, ElementKind::teacher, label::teacher},
    {lesson_line::subject, ElementKind::subject, label::subject},
    {lesson_line::room, ElementKind::room, label::room},
    {lesson_line::home_room, ElementKind::room, label::home_room},
};

/// The elements' keys by their letter, in capitals: a key that differs only in its case is found.
using KeySets = std::map<char, std::set<std::string>>;

bool is_number(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

/// Main menu II passes over such keys too: they stand for an element still to be named.
bool key_exempt(std::string_view key, ElementKind kind) {
    const char first = key.front();
    return first == ' ' || first == '.' || first == '?' ||
           (kind == ElementKind::subject && first >= '0' && first <= '9');
}

KeySets element_keys(std::span<const DataRecord> records) {
    KeySets keys;
    for (const DataRecord& record : records)
        if (record.is_head())
            keys[record.letter()].insert(text_upper(trimmed(record.text(entity_head::key))));
    return keys;
}

struct WeekShape {
    int days = 0;
    int periods_per_day = 0;
};

WeekShape week_shape(std::span<const DataRecord> records) {
    const auto week =
        std::ranges::find_if(records.first(std::min(records.size(), header_search_limit)),
                             [](const DataRecord& r) { return r.is(week_settings::code); });
    if (week == records.end())
        return {};
    return {.days = std::min(week->number(week_settings::days_digit), max_week_days),
            .periods_per_day =
                std::min(week->number(week_settings::periods_per_day), max_day_periods)};
}

bool period_exists(const DataRecord& line, int slot, WeekShape week) {
    const std::string_view day = line.text(placement_line::day(slot));
    const std::string_view period = line.text(placement_line::period(slot));
    const int day_number = day[0] - '0';
    return is_number(day) && is_number(period) && period.find(' ') == period.npos &&
           day_number >= 1 && day_number <= week.days &&
           line.number(placement_line::period(slot)) >= 1 &&
           line.number(placement_line::period(slot)) <= week.periods_per_day;
}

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

/// "Linha 305 (U0, aula 1): tempos por semana «Q» não é um número"; of a protected file only
/// "Linha 305 (U0): tempos por semana não é um número".
std::string damaged_field_line(Console& console, const DamagedField& field, bool access_key) {
    const std::size_t kind = owner_kinds.find(field.owner_letter);
    std::string where =
        console.message_line(msg::record_line, {.numbers = {field.record + 1}}) + " (" + field.code;
    std::string what = console.message_line(msg::field_names, {}, field.label);
    if (!access_key) {
        where += ", ";
        if (kind != owner_kinds.npos)
            where += console.message_line(msg::kind_name, {}, static_cast<int>(kind) + 1) + ' ';
        where += field.owner_key;
        what += ' ' + (field.fault == ValueFault::not_a_number
                           ? from_utf8("«") + field.value + from_utf8("»")
                           : field.value);
    }
    return where + "): " + what + ' ' +
           console.message_line(msg::fault_names, {}, static_cast<int>(field.fault) + 1) + '.';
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

std::vector<DamagedField> damaged_fields_find(std::span<const DataRecord> records) {
    std::vector<DamagedField> found;
    const KeySets keys = element_keys(records);
    const WeekShape week = week_shape(records);
    const DataRecord* owner = nullptr;
    for (int at = 0; at < std::ssize(records); ++at) {
        const DataRecord& record = records[static_cast<std::size_t>(at)];
        if (record.is_head())
            owner = at < header_record_count ? nullptr : &record;
        if (!owner || owner->character(entity_head::key) == separator_mark)
            continue;
        const auto report = [&](int label, std::string_view value, ValueFault fault) {
            const int key_width =
                owner->is(lesson_head::code) ? lesson_head::number.width : entity_head::key.width;
            found.push_back({.record = at,
                             .code = std::string(record.type()),
                             .owner_letter = owner->letter(),
                             .owner_key = std::string(
                                 trimmed(owner->text({entity_head::key.column, key_width}))),
                             .label = label,
                             .value = std::string(trimmed(value)),
                             .fault = fault});
        };
        for (const NumberField& number : number_fields)
            if (record.is(number.code) && !is_number(record.text(number.field)))
                report(number.label, record.text(number.field), ValueFault::not_a_number);
        if (record.is(lesson_line::code)) {
            for (const KeyField& key : lesson_line_keys) {
                const std::string_view text = trimmed_right(record.text(key.field));
                if (text.empty() || key_exempt(text, key.kind))
                    continue;
                const auto known = keys.find(letter_of(key.kind));
                if (known == keys.end() || !known->second.contains(text_upper(text)))
                    report(key.label, text, ValueFault::no_such_element);
            }
        }
        if (record.is(placement_line::code) && week.days > 0) {
            for (int slot = 0; slot < placement_line::slot_count; ++slot) {
                const std::string_view slot_text = record.text(placement_line::whole_slot(slot));
                if (!is_blank(slot_text.substr(0, 2)) && !period_exists(record, slot, week))
                    report(label::period, slot_text.substr(0, 3), ValueFault::no_such_period);
            }
        }
    }
    return found;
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
    if (!damage.fields.empty()) {
        lines.push_back(console.message_line(msg::unusable_values, named));
        for (const DamagedField& field :
             std::span(damage.fields).first(std::min(damage.fields.size(), most_fields_shown)))
            lines.push_back(damaged_field_line(console, field, damage.access_key));
        if (damage.fields.size() > most_fields_shown)
            lines.push_back(console.message_line(
                msg::more_values,
                {.numbers = {static_cast<int>(damage.fields.size() - most_fields_shown)}}));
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
