// Display and input of dates and of values with decimals, and the small window that asks for one
// field. A field is handed over as it stands in its record.
#pragma once

#include <string>
#include <string_view>

#include "framework/input/field.h"

namespace kadro {
class Console;
class SchoolCalendar;
}  // namespace kadro

namespace kadro::records {

/// Eight columns wide.
void date_field_show(Console& console, std::string_view field, int row, int column,
                     Colour colour = Colour::normal);

/// An impossible date is refused and asked again, and a leading blank clears it; Escape shows the
/// stored date again and keeps it, whatever was typed. `school_year_begin` (yymmdd) supplies what
/// is not typed.
FieldResult date_field_input(Console& console, std::string& field, int row, int column,
                             std::string_view school_year_begin, const FieldOptions& options = {});

/// One column wider than the field.
void fraction_field_show(Console& console, std::string_view field, int row, int column,
                         int decimals, Colour colour = Colour::normal);

/// A value too large for the field, or below 0, is refused and asked again, also when Escape ended
/// its input.
FieldResult fraction_field_input(Console& console, std::string& field, int row, int column,
                                 int decimals, const FieldOptions& options = {});

/// Says why a value typed into a field of `length` characters with `decimals` was refused: not a
/// number, or a number outside the field's range, which it names.
void fraction_refusal_show(Console& console, std::string_view typed, int length, int decimals);

/// Asks for the field in a window of one row in text window `slot`, with the prompt behind it.
FieldResult field_input_window(Console& console, int slot, std::string& field, int prompt,
                               const FieldOptions& options = {});

/// The same for a day of the school year, which the field holds as mmdd.
Key day_input_window(Console& console, int slot, const SchoolCalendar& calendar, std::string& field,
                     int prompt);

}  // namespace kadro::records
