// What the data dictionary knows about one field: its place, its kind, its check and its texts.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "data_format/data_record.h"
#include "data_format/entity.h"

namespace kadro::records {

enum class FieldKind {
    text,
    own_key,
    reference,  ///< the key of another element
    number,
    minimum,
    maximum,  ///< the descriptor before it is its minimum
    yes_no,   ///< stored as '1' or '0', shown as the user's letter
    choice,   ///< made of the allowed characters
    options,  ///< option letters in any order
};

/// The sets of letters that are stored in one form and shown in the user's language.
/// The periods a week of a lesson summary's format have a letter of their own, apart from the
/// kinds, whose H is a zone.
enum class LetterClass { none, yes_no, element_kind, value_kind, weekly_periods };

/// A rule beyond the one that a field's kind implies.
enum class CheckCode {
    none,
    travel_symbol,
    succession,
    class_succession,  ///< a succession that may also be compulsory
    collision_symbol,
    weekly_periods,
    block_periods,  ///< weekly periods of which 0 and 1 mean nothing
    weekday,        ///< an abbreviation; blank only when the blank is an allowed character
    request_weight,
    day_request_weight,  ///< also 'X', except for rooms
    period,
    day_part,
    element_room,  ///< no rule: the room follows the element into its lesson lines
    weight_to_4,
    weight_to_5,
    days_per_week,
    periods_per_day,
    afternoon_periods,
    subject_or_group,
    zone,
    school_day,
    summary_item,  ///< F, K or L and perhaps '+'; blank only when the blank is allowed
    lesson_value,
    lesson_number,
    not_negative,  ///< what a teacher owes
    factor,        ///< an equivalence or group factor: not negative, and one that can be read
};

/// What a check code says of its values beside its rule.
struct CheckCodeTraits {
    CheckCode code;
    /// The values are figures, which a list sets flush with the right of their column so that one
    /// digit lines up with two, however the file holds them.
    bool figures = false;
};

/// Every code, in the order of `CheckCode`.
inline constexpr CheckCodeTraits check_codes[] = {
    {CheckCode::none},
    {CheckCode::travel_symbol},
    {CheckCode::succession},
    {CheckCode::class_succession},
    {CheckCode::collision_symbol},
    {CheckCode::weekly_periods, true},
    {CheckCode::block_periods, true},
    {CheckCode::weekday},
    {CheckCode::request_weight, true},
    {CheckCode::day_request_weight, true},
    {CheckCode::period, true},
    {CheckCode::day_part},
    {CheckCode::element_room},
    {CheckCode::weight_to_4, true},
    {CheckCode::weight_to_5, true},
    {CheckCode::days_per_week, true},
    {CheckCode::periods_per_day, true},
    {CheckCode::afternoon_periods, true},
    {CheckCode::subject_or_group},
    {CheckCode::zone},
    {CheckCode::school_day},
    {CheckCode::summary_item},
    // A value may also be a code in letters, such as T12.
    {CheckCode::lesson_value},
    {CheckCode::lesson_number, true},
    {CheckCode::not_negative, true},
    {CheckCode::factor},
};

constexpr const CheckCodeTraits& traits_of(CheckCode code) {
    return check_codes[static_cast<std::size_t>(code)];
}

static_assert(std::size(check_codes) == static_cast<std::size_t>(CheckCode::factor) + 1);
static_assert([] {
    for (std::size_t index = 0; index < std::size(check_codes); ++index)
        if (check_codes[index].code != static_cast<CheckCode>(index))
            return false;
    return true;
}());

/// Tables build a descriptor with `field` and the members that return a changed copy:
///
///     field("krau", class_head::code, class_head::room, 1713).refers_to(ElementKind::room)
struct FieldDescriptor {
    std::string_view name;
    /// The type code of the record that holds the field.
    std::string_view record;
    Field place{};
    /// Line 1 is the label in forms and the help line; lines 2-4 head the list column.
    int label = 0;
    /// The text that F2 shows.
    int help = 0;
    FieldKind kind = FieldKind::text;
    ElementKind target = ElementKind::lesson;  ///< of a reference
    CheckCode check = CheckCode::none;
    std::string_view allowed{};
    /// How the first character is shown; yes/no fields need not say so.
    LetterClass letters = LetterClass::none;
    /// What a new entity, or a field left blank, gets.
    std::string_view preset{};
    /// Above 1 the field stands in that many records of its type and is edited as a block.
    int line_count = 1;
    /// Heading and help line of a field that the school has defined itself.
    std::string_view own_label{};
    std::string_view own_help{};

    constexpr FieldDescriptor as(FieldKind value) const {
        return with(&FieldDescriptor::kind, value);
    }
    constexpr FieldDescriptor refers_to(ElementKind value) const {
        return as(FieldKind::reference).with(&FieldDescriptor::target, value);
    }
    constexpr FieldDescriptor checked(CheckCode value) const {
        return with(&FieldDescriptor::check, value);
    }
    constexpr FieldDescriptor allowing(std::string_view characters) const {
        return with(&FieldDescriptor::allowed, characters);
    }
    constexpr FieldDescriptor one_of(std::string_view characters) const {
        return as(FieldKind::choice).allowing(characters);
    }
    constexpr FieldDescriptor localised(LetterClass value) const {
        return with(&FieldDescriptor::letters, value);
    }
    constexpr FieldDescriptor preset_to(std::string_view value) const {
        return with(&FieldDescriptor::preset, value);
    }
    constexpr FieldDescriptor helped_by(int text) const {
        return with(&FieldDescriptor::help, text);
    }
    constexpr FieldDescriptor block_of(int lines) const {
        return with(&FieldDescriptor::line_count, lines);
    }

private:
    template <typename Value>
    constexpr FieldDescriptor with(Value FieldDescriptor::*member, Value value) const {
        FieldDescriptor changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// A field's F2 help lies this far above its label, unless it is given another.
inline constexpr int help_text_offset = 1000;

/// A free-text field.
constexpr FieldDescriptor field(std::string_view name, std::string_view record, Field place,
                                int label) {
    return {.name = name,
            .record = record,
            .place = place,
            .label = label,
            .help = label + help_text_offset};
}

}  // namespace kadro::records
