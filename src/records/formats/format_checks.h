// The checks of the fields of a print format.
#pragma once

#include "records/checks/finding.h"
#include "records/dictionary/field_map.h"

namespace kadro::records {

class RecordTable;
class Workspace;

/// Checks the field in the record that holds it. Number and type get their leading zero.
CheckResult print_format_field_check(const Workspace& workspace, const FieldMap& map,
                                     const FieldDescriptor& field, DataRecord& record);

/// After a change: stores the format's line length, and warns when the page is too narrow for it.
void line_length_update(Workspace& workspace, RecordTable& formats, int format);

}  // namespace kadro::records
