// The list from which F2 takes the key of an element.
#pragma once

#include <optional>
#include <string>

#include "records/dictionary/field_descriptor.h"

namespace kadro::records {

class Workspace;

/// The kind whose keys the field takes; nothing for other fields.
std::optional<ElementKind> pick_list_kind(const FieldDescriptor& field);

/// The chosen key. Typing the beginning of a key moves the cursor to it.
std::optional<std::string> key_pick_list_run(Workspace& workspace, ElementKind kind);

}  // namespace kadro::records
