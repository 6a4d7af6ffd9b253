// What a value of the data file must be for every module to use it. The load of main menu II, the
// report of a damaged file, the validation and the editors all ask this one rule, so that no module
// leaves out what another accepts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/entity.h"
#include "data_format/week_days.h"

namespace kadro {

enum class ValueFault {
    not_a_number,
    no_such_element,
    no_such_period,  ///< of the week that B3 describes
    blank,           ///< read as 0
};

/// The fields that the rule looks at, as they are named to the user: lines of one message.
namespace field_label {
inline constexpr int lesson_number = 1;
inline constexpr int periods = 2;
inline constexpr int block_periods = 3;
inline constexpr int periods_in_room = 4;
inline constexpr int min_periods_per_day = 5;
inline constexpr int max_periods_per_day = 6;
inline constexpr int obligation = 7;
inline constexpr int school_class = 8;
inline constexpr int teacher = 9;
inline constexpr int subject = 10;
inline constexpr int room = 11;
inline constexpr int home_room = 12;
inline constexpr int period = 13;
}  // namespace field_label

/// A field whose record cannot be used. The record stays in the file as it is, and main menu II
/// leaves out the lesson that holds it.
struct DamagedField {
    int record = 0;  ///< its position in the records looked at
    std::string code;
    char owner_letter = ' ';
    std::string owner_key;
    std::string owner_class;  ///< of a lesson: the class of its first line that has one
    int label = 0;            ///< one of `field_label`
    std::string value;
    ValueFault fault = ValueFault::not_a_number;
};

/// The days and periods of the teaching week; placements outside it lie nowhere. B3 gives the
/// days and the longest day, and each day's record C1 to C7 the periods of that day.
struct WeekBounds {
    int days = 0;
    int periods_per_day = 0;
    /// Of each day, bit p - 1 for period p.
    std::array<std::uint32_t, max_week_days> day_periods{};

    bool holds(int day, int period) const {
        return day >= 1 && day <= days && period >= 1 && period <= periods_per_day &&
               (day_periods[static_cast<std::size_t>(day - 1)] >> (period - 1) & 1U) != 0;
    }
};

/// The periods that a day's record gives the day, those of its two halves (`day_halves_read`):
/// main menu II would leave out what lies elsewhere.
std::uint32_t day_periods_read(const DataRecord& day_record);

/// From the week settings and the day records among the header records; none when B3 is missing.
WeekBounds week_bounds_find(std::span<const DataRecord> records);

/// Digits and blanks only: what a number field of the file may hold.
bool number_usable(std::string_view text);

/// Whether an equivalence or group factor of the file can be read for what it holds: blank, a
/// lettered code that begins with a capital other than X, a fraction of two numbers in digits
/// around a '/', or thousandths in digits up to the field's end, perhaps after blanks and a sign.
/// Anything else counts for other than it shows: "012.3" is read as 123 thousandths.
bool factor_usable(std::string_view text);

/// Whether a key of a lesson line must name an element. Main menu II passes over the others: a
/// blank, a '.' or a '?' stands for an element still to be named, and a subject given as a number
/// is free text.
bool key_names_element(ElementKind kind, std::string_view key);

/// Whether slot 0 to 2 of a PL record is empty (day and period blank or zero) or lies in the week.
bool placement_usable(const DataRecord& line, int slot, const WeekBounds& week);
/// Whether slot 0 to 2 of a PN record is empty or lies in the week: a break lies before its
/// period, and goes with it.
bool supervision_usable(const DataRecord& line, int slot, const WeekBounds& week);

/// Numbers that hold other characters than digits, keys in the lines of lessons that name no
/// element, and placements in no period of the week.
std::vector<DamagedField> damaged_fields_find(std::span<const DataRecord> records);

/// Lessons whose periods a week are blank, as a file edited outside may leave them. Every module
/// reads them as 0, so they are no damage, but the user is told.
std::vector<DamagedField> blank_periods_find(std::span<const DataRecord> records);

/// The same for the records of one entity, against the elements and the week of the whole file,
/// which the rule gathers once.
class UsableValues {
public:
    explicit UsableValues(std::span<const DataRecord> records);

    const WeekBounds& week() const { return week_; }
    /// `first` is the position of the entity's head, by which the fields found are numbered.
    std::vector<DamagedField> entity_damage(std::span<const DataRecord> entity, int first) const;

private:
    bool element_exists(ElementKind kind, std::string_view key) const;

    std::vector<std::string> keys_;  ///< letter and key in capitals, sorted
    WeekBounds week_;
};

}  // namespace kadro
