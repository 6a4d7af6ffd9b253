// The checks of fields, as the entry screens and the validation apply them.
//
// A check shows nothing: it answers what it found. It may tidy the value: option letters become
// capitals, a key takes the spelling of its element, forbidden characters in a key become '.'.
#pragma once

#include <string>
#include <vector>

#include "records/checks/finding.h"
#include "records/dictionary/field_map.h"

namespace kadro::records {

class Workspace;

/// One field of the map, in the record that holds it.
CheckResult field_check(const Workspace& workspace, const FieldMap& map,
                        const FieldDescriptor& field, DataRecord& record);

/// The key of an entity itself.
CheckResult own_key_check(std::string& key);

/// A key that names an element of the data file.
CheckResult reference_key_check(const Workspace& workspace, ElementKind kind, std::string& key);

/// For the validation: every field of the map in the data file's record at that position. What the
/// checks tidy is written back.
std::vector<Finding> record_fields_check(Workspace& workspace, const FieldMap& map, int position);

/// The same for every record of the entity with this head, lesson lines included.
std::vector<Finding> entity_fields_check(Workspace& workspace, const FieldMap& map, int head);

}  // namespace kadro::records
