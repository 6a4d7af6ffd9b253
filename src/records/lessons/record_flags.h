// How options and dates of elements reach the lessons that use them, as run-time flags.
#pragma once

#include "records/table/record_table.h"

#include <string_view>

namespace kadro {
class DaySetTable;
}

namespace kadro::records {

/// What an element passes on to its lessons.
struct InheritedFlags {
    bool excluded = false;
    bool fixed = false;
    int validity_period = 0;  ///< A number of the `DaySetTable`; 0 is the whole year.
};

/// Derives the flags excluded, fixed and dated anew. Marks and selections stay.
void record_flags_rebuild(RecordTable& data, DaySetTable& day_sets);

/// Adds the flags to every lesson that names the class, teacher, subject, room or lesson group.
void element_lessons_flag(RecordTable& data, DaySetTable& day_sets, ElementKind kind,
                          std::string_view key, const InheritedFlags& flags);

/// Sets or clears a flag on every head of a kind. Separators never get one.
void type_marks_set(RecordTable& data, ElementKind kind, RecordFlag flag, bool on);
/// The same on every record of a code.
void type_flags_apply(RecordTable& data, std::string_view code, RecordFlag flag, bool on);

/// Whether the lesson or element to which a record belongs has the option letter.
bool option_letter_test(const RecordTable& data, int record, char letter);

/// False also when there is no such element.
bool element_excluded_get(const RecordTable& data, ElementKind kind, std::string_view key);

/// Replaces a key in one field of every record of a code.
void key_column_replace(RecordTable& data, std::string_view code, Field field,
                        std::string_view old_key, std::string_view new_key);

}  // namespace kadro::records
