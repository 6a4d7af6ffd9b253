// Finding an element by a key that the user typed, and reading what lists show about it.
#pragma once

#include <string>
#include <string_view>

#include "records/table/record_table.h"

namespace kadro::records {

/// The head with exactly this key, or else the first that matches it with wildcards and in any
/// case; `no_record` when there is none. The key becomes the one that is stored.
int element_key_find(const RecordTable& table, ElementKind kind, std::string& key);

/// The message that says a key of the kind is not defined; its general placeholder is the key.
int undefined_key_message(ElementKind kind);

/// Empty when there is no such element.
std::string_view element_name_get(const RecordTable& table, ElementKind kind, std::string_view key);
/// The room of a class, teacher or subject; empty when there is no such element.
std::string_view element_room_get(const RecordTable& table, ElementKind kind, std::string_view key);

/// The name, and behind a '/' the pupils of a class or the seats of a room.
std::string element_description(const RecordTable& table, ElementKind kind, std::string_view key);

/// How many fields of lesson lines name the class, teacher, subject or room.
int element_references_count(const RecordTable& data, ElementKind kind, std::string_view key);

}  // namespace kadro::records
