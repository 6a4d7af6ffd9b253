// Going to an entity by its key or by steps, and asking for a range of entities.
#pragma once

#include <optional>
#include <string_view>

#include "framework/input/key.h"
#include "records/table/record_table.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// The head that a text means: "+n" and "-n" count from the head `current`, "#n" from the start,
/// and stop at the kind's last or first entity; anything else is a key, perhaps with wildcards.
/// Separators are passed over. `no_record` when there is none.
int entity_goto(const RecordTable& table, ElementKind kind, std::string_view text,
                int current = no_record);

struct GotoResult {
    Key key = Key::escape;
    /// The head reached; after Escape or a function key the one that was current.
    int head = no_record;
};

/// Asks, in a field of the current window that shows the current entity's key (or the first), until
/// the text means an entity. Page Down and Page Up stand for "+1" and "-1".
GotoResult entity_goto_input(Console& console, const RecordTable& table, ElementKind kind,
                             int current, int row, int column);

struct EntityRange {
    int first = no_record;  ///< heads
    int last = no_record;
    bool marked_only = false;

    /// Whether the entity with this head is one of those wanted.
    bool holds(const RecordTable& table, int head) const {
        return head >= first && head <= last &&
               (!marked_only || has_flag(table[head], RecordFlag::marked));
    }
};

/// Asks which entities are to be printed. Nothing after Escape, or when the kind has none.
std::optional<EntityRange> range_select(Console& console, const RecordTable& table,
                                        ElementKind kind);

}  // namespace kadro::records
