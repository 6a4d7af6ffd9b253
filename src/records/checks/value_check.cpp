#include "records/checks/value_check.h"

#include <algorithm>

#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "data_format/usable_values.h"
#include "data_format/week_days.h"
#include "framework/console.h"
#include "records/checks/messages.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

namespace msg = check_msg;

constexpr int first_weekday_text = 300;
constexpr int day_part_texts[] = {402, 403, 404, 405};
constexpr int max_weekly_periods = 31;

/// The rules that only ask for one of some characters.
struct SymbolRule {
    CheckCode code;
    std::string_view allowed;
    int message;
};

constexpr SymbolRule symbol_rules[] = {
    {CheckCode::travel_symbol, " 123456789ABCDE", msg::travel_symbol_wrong},
    {CheckCode::succession, " 123456789ABCDE", msg::succession_wrong},
    {CheckCode::class_succession, " 123456789ABCDEXY", msg::succession_wrong},
    {CheckCode::collision_symbol, " 123456789ABCDEFGH", msg::collision_symbol_wrong},
    {CheckCode::weight_to_4, " 01234", msg::weight_wrong},
    {CheckCode::weight_to_5, " 012345", msg::weight_wrong},
    {CheckCode::days_per_week, "1234567", msg::days_per_week_wrong},
};

bool made_of(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

bool begins_with_one_of(std::string_view text, std::string_view characters) {
    return made_of(text.substr(0, 1), characters);
}

bool number_between(std::string_view text, int lowest, int highest) {
    const int number = number_parse(text);
    return !number_text_invalid(text) && number >= lowest && number <= highest;
}

CheckResult unless(bool sound, int message, Severity severity = Severity::error) {
    return sound ? CheckResult{} : Finding{message, severity};
}

CheckResult weekly_periods_check(std::string_view value) {
    // A field of two columns holds no sign: "-3" is a number all the same, below the range.
    const std::string_view typed = trimmed(value);
    if (typed.starts_with('-') && typed.size() > 1 && !number_text_invalid(typed.substr(1)))
        return Finding{msg::weekly_periods_out_of_range};
    if (number_text_invalid(value))
        return Finding{msg::not_numeric};
    return unless(number_parse(value) <= max_weekly_periods, msg::too_many_weekly_periods);
}

CheckResult block_periods_check(std::string& value) {
    if (number_between(value, 0, 1))
        value.assign(value.size(), ' ');
    return weekly_periods_check(value);
}

/// A zone's weight is the length of its break, so it has a wider range and a message of its own.
CheckResult request_weight_check(std::string_view value, char owner) {
    const bool is_break = owner == letter_of(ElementKind::zone);
    return unless(begins_with_one_of(value, "+- ") &&
                      made_of(columns_of(value, 2, 1), is_break ? " 123456789" : " 123"),
                  is_break ? msg::break_length_wrong : msg::request_weight_wrong);
}

CheckResult period_check(const SchoolSettings& school, std::string_view value) {
    const int earliest = school.period_stored(0);
    return unless(is_blank(value) || number_between(value, earliest, school.periods_per_day),
                  msg::period_wrong, Severity::warning);
}

CheckResult day_part_check(const Workspace& workspace, std::string& value) {
    value = text_upper(value);
    const bool known = std::ranges::any_of(day_part_texts, [&](int text) {
        return workspace.console().message_text_copy(text).starts_with(value.front());
    });
    // Any other letter would be read as the whole day, the widest request there is.
    return unless(known, msg::day_part_wrong, Severity::refused_when_typed);
}

/// The value becomes the key of the element, or of the group of elements, that it matches.
bool element_or_group_match(const RecordTable& data, char letter, std::string& value) {
    const std::pair<std::string, Field> places[] = {{{letter, '0'}, entity_head::key},
                                                    {{letter, '1'}, subject_data::subject_group}};
    for (const Compare compare : {Compare::wildcards, Compare::wildcards_any_case}) {
        for (const auto& [code, field] : places) {
            const int found =
                data.record_search(code, value, 0, {.field = field, .compare = compare});
            if (found != no_record) {
                value = data[found].text(field);
                return true;
            }
        }
    }
    return false;
}

CheckResult element_check(const RecordTable& data, ElementKind kind, std::string& value,
                          int message, Severity severity = Severity::warning) {
    return unless(is_blank(value) || element_or_group_match(data, letter_of(kind), value), message,
                  severity);
}

CheckResult school_day_check(const SchoolCalendar& calendar, std::string_view mmdd) {
    const int number = calendar.date_to_school_day(mmdd);
    if (number == no_school_day)
        return {};
    const SchoolDay day = calendar.school_day(number);
    return unless(!day.before_year && !day.after_year, msg::date_outside_year);
}

CheckResult summary_item_check(std::string_view value, bool blank_allowed) {
    return unless(begins_with_one_of(value, blank_allowed ? "FKL " : "FKL") &&
                      made_of(columns_of(value, 2, 1), "+ "),
                  msg::character_wrong, Severity::warning);
}

/// A number, a fraction or a lettered code. Only what is clearly meant as a number is refused.
CheckResult lesson_value_check(std::string_view value) {
    constexpr std::string_view special_codes[] = {"T12 ", "TH12", "T6  ", "TH6 "};
    if (value.starts_with('T'))
        return unless(std::ranges::count(special_codes, value.substr(0, 4)) > 0, msg::not_numeric);
    // A letter followed by no number counts as the factor 0; such a value is only kept where it
    // is found in the file.
    const bool numeric = begins_with_one_of(value, "*xX+-0123456789");
    return unless(made_of(columns_of(value, 2, 4), "0123456789 /"), msg::not_numeric,
                  numeric ? Severity::error : Severity::refused_when_typed);
}

}  // namespace

int day_abbreviation_parse(const Workspace& workspace, std::string_view text) {
    const std::string typed = text_upper(padded(text, 2));
    for (int day = 1; day <= every_weekday; ++day) {
        const bool exists = day <= workspace.settings().days || day == every_weekday;
        if (exists &&
            workspace.console().message_text_copy(first_weekday_text + day - 1).starts_with(typed))
            return day;
    }
    return no_weekday;
}

CheckResult field_value_check(const Workspace& workspace, CheckCode code, std::string& value,
                              const ValueContext& context) {
    if (const auto* rule = std::ranges::find(symbol_rules, code, &SymbolRule::code);
        rule != std::end(symbol_rules))
        return unless(made_of(value, rule->allowed), rule->message);

    const RecordTable& data = workspace.data();
    switch (code) {
    case CheckCode::weekly_periods: return weekly_periods_check(value);
    case CheckCode::block_periods: return block_periods_check(value);
    case CheckCode::weekday:
        return unless(is_blank(value) ? context.blank_allowed
                                      : day_abbreviation_parse(workspace, value) != no_weekday,
                      msg::weekday_wrong, Severity::warning);
    case CheckCode::day_request_weight:
        if (value.starts_with('X') && context.owner != letter_of(ElementKind::room))
            return {};
        [[fallthrough]];
    case CheckCode::request_weight: return request_weight_check(value, context.owner);
    case CheckCode::period: return period_check(workspace.settings(), value);
    case CheckCode::day_part: return day_part_check(workspace, value);
    case CheckCode::periods_per_day:
        return unless(number_between(value, 1, max_day_periods), msg::periods_per_day_wrong);
    case CheckCode::afternoon_periods: {
        const int periods = data[week_settings::position].number(week_settings::periods_per_day);
        return unless(number_between(value, 0, periods), msg::periods_per_day_wrong);
    }
    case CheckCode::subject_or_group:
        return element_check(data, ElementKind::subject, value, msg::subject_undefined);
    case CheckCode::zone:
        if (value.find_first_of("*?") != std::string::npos)
            return {};
        return element_check(data, ElementKind::zone, value, msg::zone_undefined);
    case CheckCode::school_day: return school_day_check(workspace.calendar(), value);
    case CheckCode::summary_item: return summary_item_check(value, context.blank_allowed);
    case CheckCode::lesson_value: return lesson_value_check(value);
    // A load owed or a factor below 0 would turn the loads it enters upside down, and a factor
    // garbled by an outside editor would count for a fraction of what it says. Such a value is
    // refused when typed; one that the file already holds is only warned of, since only the
    // allocation module's loads read it, and main menu II needs none of them.
    case CheckCode::factor:
        if (!factor_usable(value))
            return Finding{msg::not_numeric, Severity::refused_when_typed};
        [[fallthrough]];
    case CheckCode::not_negative:
        return unless(value.find('-') == std::string::npos, msg::negative_value,
                      Severity::refused_when_typed);
    case CheckCode::lesson_number:
        return unless(value.starts_with(separator_mark) || number_text_invalid(value) ||
                          number_parse(value) >= 1,
                      msg::not_above_zero);
    default: return {};
    }
}

}  // namespace kadro::records
