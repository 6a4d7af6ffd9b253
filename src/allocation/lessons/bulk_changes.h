// Changes to all lessons of one class, teacher, subject or room. Fixed lessons are copied, but
// never changed.
#pragma once

#include "records/table/record_table.h"

#include <string>

namespace kadro::allocation {

struct Element {
    ElementKind kind;
    std::string key;
};

/// Puts a copy of the element with another key before it. False when the data file is full.
bool element_duplicate(records::RecordTable& data, const Element& element,
                       std::string_view new_key);

/// Copies the element's lessons for another key, without placements, texts and time requests, to
/// before a lesson or (`no_record`) behind all. Gives the first copy, or `no_record`.
int lessons_duplicate(records::RecordTable& data, const Element& element, std::string_view new_key,
                      int before);

/// Takes the element out of its lessons, and deletes those in which it was the only one of its
/// kind.
void element_remove_from_lessons(records::RecordTable& data, const Element& element);

/// Makes the lines of the element open again; for a class, every line of its lessons.
void teachers_clear(records::RecordTable& data, const Element& element);

/// Gives the open lessons of a class the teachers who teach their subjects in the class that it was
/// last year. Each of those lines gives its teacher once, and is open afterwards.
void teachers_hand_over(records::RecordTable& data, std::string_view school_class,
                        std::string_view last_year);

}  // namespace kadro::allocation
