// The form with the settings of a print format that the list has no room for.
#pragma once

namespace kadro::records {

class RecordTable;
class Workspace;
struct PrintFormatHooks;

/// Takes the whole screen. Does nothing for a type that has no such settings.
void print_format_details(Workspace& workspace, RecordTable& formats, int format,
                          const PrintFormatHooks& hooks);

}  // namespace kadro::records
