// F4 of the entry screen: the search for a text in one column.
#pragma once

#include <string>
#include <string_view>

#include "records/entry/list_view.h"

namespace kadro::records {

/// Keeps the text, so that the same search can be repeated.
class ListSearch {
public:
    /// Asks for the text and searches behind the line's entity, or for a key in the whole list.
    /// Answers the head found; `no_record` after Escape, or after saying that there is none.
    int recsuch(const ListView& view, int line, const LayoutEntry& entry);

private:
    std::string field_name_;
    std::string text_;
};

/// The first entity behind a position in which a field matches the pattern; only when there is
/// none, in any letter case. For option letters, the first that holds the pattern's first letter.
int field_value_search(const ListView& view, const FieldDescriptor& field, std::string_view pattern,
                       int after);

}  // namespace kadro::records
