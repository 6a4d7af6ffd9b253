// Creating, copying, moving and deleting the entities and lines of a list.
#pragma once

#include <string_view>

#include "records/entry/list_view.h"

namespace kadro::records {

inline constexpr int max_lesson_number = 9999;

/// The smallest free lesson number above this one; when there is none, any free number; 0 when all
/// are taken.
int entity_number_free(const RecordTable& data, int number);
/// The number behind the highest, as long as there is one.
int lesson_number_next(const RecordTable& data);

/// A new entity behind that of the line `previous`, whose copied fields it takes; without such a
/// line, the kind's first. Its key is '.', or the next lesson number. Answers its head, or
/// `no_record` when there is no room.
int entity_append(const ListView& view, int previous);

/// A copy of the entity, without key, placements, requests and qualifications, in front of it.
bool entity_copy_insert(const ListView& view, int head);

/// A blank line behind this line of a lesson or curriculum grid.
bool entity_line_insert(const ListView& view, int line);

/// The whole entity for the line of its head, otherwise the line's own records.
void entity_line_delete(const ListView& view, int line);

/// Another entity than `head` that has the key.
int entity_twin_find(const RecordTable& table, ElementKind kind, std::string_view key, int head);

/// Moves an entity into the place of a new one, which goes. Answers where its head then is.
int entity_resort(RecordTable& table, int new_head, int existing_head);

}  // namespace kadro::records
