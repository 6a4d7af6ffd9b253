#include "data_format/usable_values.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "data_format/letters.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "data_format/week_days.h"

namespace kadro {
namespace {

/// The header block is merged from this many records at most.
constexpr std::size_t header_search_limit = 100;

struct NumberField {
    std::string_view code;
    Field field;
    int label;
};
constexpr NumberField number_fields[] = {
    {lesson_head::code, lesson_head::number, field_label::lesson_number},
    {lesson_head::code, lesson_head::periods, field_label::periods},
    {lesson_head::code, lesson_head::block_periods, field_label::block_periods},
    {lesson_head::code, lesson_head::periods_in_room, field_label::periods_in_room},
    {teacher_limits::code, teacher_limits::min_periods_per_day, field_label::min_periods_per_day},
    {teacher_limits::code, teacher_limits::max_periods_per_day, field_label::max_periods_per_day},
    {teacher_limits::code, teacher_limits::obligation, field_label::obligation},
};

struct KeyField {
    Field field;
    ElementKind kind;
    int label;
};
constexpr KeyField lesson_line_keys[] = {
    {lesson_line::school_class, ElementKind::school_class, field_label::school_class},
    {lesson_line::teacher, ElementKind::teacher, field_label::teacher},
    {lesson_line::subject, ElementKind::subject, field_label::subject},
    {lesson_line::room, ElementKind::room, field_label::room},
    {lesson_line::home_room, ElementKind::room, field_label::home_room},
};

/// A key that differs only in its letter case names the element all the same.
std::string key_entry(char letter, std::string_view key) {
    return letter + text_upper(trimmed(key));
}

bool is_zero_or_blank(std::string_view text) {
    return number_usable(text) && text.find_first_not_of(" 0") == std::string_view::npos;
}

/// The field of record `at` of the entity, with the entity that owns it: a lesson is named by its
/// number and the class of its first line that has one.
DamagedField field_in(std::span<const DataRecord> entity, int first, int at, int label,
                      std::string_view value, ValueFault fault) {
    const DataRecord& owner = entity.front();
    const int key_width =
        owner.is(lesson_head::code) ? lesson_head::number.width : entity_head::key.width;
    std::string owner_class;
    if (owner.is(lesson_head::code)) {
        const auto line = std::ranges::find_if(entity, [](const DataRecord& record) {
            return record.is(lesson_line::code) && !record.is_blank(lesson_line::school_class);
        });
        if (line != entity.end())
            owner_class = trimmed(line->text(lesson_line::school_class));
    }
    return {.record = first + at,
            .code = std::string(entity[static_cast<std::size_t>(at)].type()),
            .owner_letter = owner.letter(),
            .owner_key = std::string(trimmed(owner.text({entity_head::key.column, key_width}))),
            .owner_class = std::move(owner_class),
            .label = label,
            .value = std::string(trimmed(value)),
            .fault = fault};
}

/// Periods 1 to `last`.
std::uint32_t periods_up_to(int last) {
    return last <= 0 ? 0 : (std::uint32_t{1} << std::min(last, max_day_periods)) - 1;
}

/// The records from `at` up to the next head.
std::span<const DataRecord> entity_at(std::span<const DataRecord> records, std::size_t at) {
    std::size_t end = at + 1;
    while (end < records.size() && !records[end].is_head())
        ++end;
    return records.subspan(at, end - at);
}

}  // namespace

std::uint32_t day_periods_read(const DataRecord& day_record) {
    std::uint32_t periods = 0;
    for (const HalfDay& half : day_halves_read(day_record))
        if (!half.empty())
            periods |= periods_up_to(half.last) & ~periods_up_to(half.first - 1);
    return periods;
}

WeekBounds week_bounds_find(std::span<const DataRecord> records) {
    const auto head = records.first(std::min(records.size(), header_search_limit));
    const auto header = [&](std::string_view code) {
        const auto found =
            std::ranges::find_if(head, [&](const DataRecord& record) { return record.is(code); });
        return found == head.end() ? std::optional<DataRecord>() : *found;
    };
    const std::optional<DataRecord> week = header(week_settings::code);
    if (!week)
        return {};
    WeekBounds bounds{.days = std::min(week->number(week_settings::days_digit), max_week_days),
                      .periods_per_day =
                          std::min(week->number(week_settings::periods_per_day), max_day_periods)};
    for (int day = 1; day <= bounds.days; ++day)
        bounds.day_periods[static_cast<std::size_t>(day - 1)] =
            day_periods_read(header("C" + std::to_string(day)).value_or(DataRecord()));
    return bounds;
}

bool number_usable(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

namespace {

/// Digits, perhaps after a minus: what a number of a factor must hold to be read for all it shows.
bool signed_digits(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, is_digit);
}

}  // namespace

bool factor_usable(std::string_view text) {
    const std::string_view value = trimmed(text);
    if (value.empty())
        return true;
    // Each side of a fraction is read as a number: "1.2/3" counts as 4, and "1/" holds none below.
    if (const std::size_t slash = value.find('/'); slash != std::string_view::npos) {
        const std::string_view below = trimmed(value.substr(slash + 1));
        return signed_digits(trimmed(value.substr(0, slash))) && !below.empty() &&
               std::ranges::all_of(below, is_digit);
    }
    // Only a capital makes a lettered code: "l1" is read as 1 thousandth. An X stands before a
    // number on the screen, "X1.500", and is read as a code that counts 1.
    const char first = value.front();
    if (first >= 'A' && first <= 'Z' && first != 'X')
        return true;
    // A number is read from its first digit up to the first character that is none, so its digits
    // must fill the field to its end: "1    " counts as 1 thousandth, and "125  " shows as 12.5.
    return signed_digits(text.substr(text.find_first_not_of(' ')));
}

bool key_names_element(ElementKind kind, std::string_view key) {
    const std::string_view text = trimmed_right(key);
    if (text.empty())
        return false;
    const char first = text.front();
    return first != ' ' && first != '.' && first != '?' &&
           !(kind == ElementKind::subject && first >= '0' && first <= '9');
}

bool placement_usable(const DataRecord& line, int slot, const WeekBounds& week) {
    const std::string_view day = line.text(placement_line::day(slot));
    const std::string_view period = line.text(placement_line::period(slot));
    if (is_zero_or_blank(day) && is_zero_or_blank(period))
        return true;
    return number_usable(day) && number_usable(period) && period.find(' ') == period.npos &&
           week.holds(line.number(placement_line::day(slot)),
                      line.number(placement_line::period(slot)));
}

bool supervision_usable(const DataRecord& line, int slot, const WeekBounds& week) {
    // Read as the supervision plan reads it, which takes the digits of each field.
    const int day = line.number(supervision_line::day(slot));
    return day == 0 || week.holds(day, line.number(supervision_line::period(slot)));
}

UsableValues::UsableValues(std::span<const DataRecord> records) : week_(week_bounds_find(records)) {
    for (const DataRecord& record : records)
        if (record.is_head())
            keys_.push_back(key_entry(record.letter(), record.text(entity_head::key)));
    std::ranges::sort(keys_);
}

bool UsableValues::element_exists(ElementKind kind, std::string_view key) const {
    return std::ranges::binary_search(keys_, key_entry(letter_of(kind), key));
}

std::vector<DamagedField> UsableValues::entity_damage(std::span<const DataRecord> entity,
                                                      int first) const {
    std::vector<DamagedField> found;
    if (entity.empty() || is_separator(entity.front()))
        return found;
    for (int at = 0; at < std::ssize(entity); ++at) {
        const DataRecord& record = entity[static_cast<std::size_t>(at)];
        const auto report = [&](int label, std::string_view value, ValueFault fault) {
            found.push_back(field_in(entity, first, at, label, value, fault));
        };
        for (const NumberField& number : number_fields)
            if (record.is(number.code) && !number_usable(record.text(number.field)))
                report(number.label, record.text(number.field), ValueFault::not_a_number);
        if (record.is(lesson_line::code)) {
            for (const KeyField& key : lesson_line_keys) {
                const std::string_view text = trimmed_right(record.text(key.field));
                if (key_names_element(key.kind, text) && !element_exists(key.kind, text))
                    report(key.label, text, ValueFault::no_such_element);
            }
        }
        if (record.is(placement_line::code) && week_.days > 0) {
            for (int slot = 0; slot < placement_line::slot_count; ++slot)
                if (!placement_usable(record, slot, week_))
                    report(field_label::period,
                           record.text(placement_line::whole_slot(slot)).substr(0, 3),
                           ValueFault::no_such_period);
        }
    }
    return found;
}

std::vector<DamagedField> blank_periods_find(std::span<const DataRecord> records) {
    std::vector<DamagedField> found;
    for (std::size_t at = header_record_count; at < records.size(); ++at) {
        const DataRecord& head = records[at];
        if (!head.is(lesson_head::code) || head.character(lesson_head::number) == separator_mark ||
            !head.is_blank(lesson_head::periods))
            continue;
        found.push_back(field_in(entity_at(records, at), static_cast<int>(at), 0,
                                 field_label::periods, "", ValueFault::blank));
    }
    return found;
}

std::vector<DamagedField> damaged_fields_find(std::span<const DataRecord> records) {
    const UsableValues rule(records);
    std::vector<DamagedField> found;
    std::size_t at = std::min(records.size(), static_cast<std::size_t>(header_record_count));
    // Records after the header block that come before any head belong to no entity.
    while (at < records.size() && !records[at].is_head())
        ++at;
    while (at < records.size()) {
        const std::span<const DataRecord> entity = entity_at(records, at);
        for (DamagedField& field : rule.entity_damage(entity, static_cast<int>(at)))
            found.push_back(std::move(field));
        at += entity.size();
    }
    return found;
}

}  // namespace kadro
