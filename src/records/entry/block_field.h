// A field that stands in several records of an entity, edited in a window with a row for each.
#pragma once

#include "records/entry/field_entry.h"

namespace kadro::records {

class EntryScreen;

/// Edits the screen's current field together with the one that is joined to it, and stores the rows
/// that are not blank. Answers the key that the list is to go on with.
Key block_field_edit(EntryScreen& screen, const FieldSite& site);

}  // namespace kadro::records
