// What all entities of a data file have in common: a kind, a head with a key, a line of free text.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// The kinds of entity. The value is the first character of the kind's record codes.
enum class ElementKind : char {
    lesson = 'U',
    school_class = 'K',
    teacher = 'L',
    room = 'R',
    subject = 'F',
    lesson_group = 'G',
    department = 'M',  ///< a teachers' subject group
    zone = 'H',        ///< where breaks are supervised
    curriculum = 'S',
    holiday = 'I',
};

constexpr char letter_of(ElementKind kind) {
    return static_cast<char>(kind);
}

/// The width of a key; lesson numbers and the keys of departments are one shorter.
inline constexpr int key_width = 5;

/// A head whose key begins with this is only a heading line of the lists.
inline constexpr char separator_mark = '=';

/// The record x0 that opens an entity of any kind.
namespace entity_head {
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};  ///< lessons have none
}  // namespace entity_head

/// A head that is only a heading line of the lists, counted as no element.
inline bool is_separator(const DataRecord& record) {
    return record.is_head() && record.character(entity_head::key) == separator_mark;
}

/// The record x1 of a class, teacher, room, subject, zone or lesson group.
namespace element_data {
inline constexpr Field options{.column = 3, .width = 5};  ///< letters, in any order
inline constexpr Field colour{.column = 8, .width = 1};
}  // namespace element_data

/// The option letters that mean the same for lessons and elements.
namespace option_letter {
inline constexpr char ignore = 'I';
inline constexpr char fixed = 'X';
inline constexpr char no_warnings = 'N';
}  // namespace option_letter

/// Free text about the entity above it.
namespace text_line {
inline constexpr std::string_view code = "TX";
inline constexpr Field text{.column = 3, .width = 28};
}  // namespace text_line

}  // namespace kadro
