// The form that offers the header and footer lines of printouts before a save.
#pragma once

namespace kadro::records {

class Workspace;

/// True after F8, false after Escape.
bool save_header_edit(Workspace& workspace);

}  // namespace kadro::records
