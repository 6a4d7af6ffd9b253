// The small window that counts the elements of the main kinds.
#pragma once

namespace kadro::records {

class Workspace;

/// The window stays open, in text window 1, until the screen is cleared.
void record_type_counts_show(Workspace& workspace);

}  // namespace kadro::records
