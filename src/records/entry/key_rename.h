// Giving an element another key, in its head and in every record that refers to it.
#pragma once

#include <string_view>

#include "records/table/record_table.h"

namespace kadro::records {

class Workspace;

/// F17: asks for the new key and for a confirmation. True when the element was renamed.
bool element_key_rename(Workspace& workspace, int head);

/// The renaming itself.
void element_key_replace(RecordTable& data, int head, std::string_view new_key);

}  // namespace kadro::records
