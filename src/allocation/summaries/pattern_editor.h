// The window with a summary format's layout line or matrix window, in the user's letters.
#pragma once

namespace kadro::records {
class RecordTable;
class Workspace;
}  // namespace kadro::records

namespace kadro::allocation {

inline constexpr int pattern_slot = 15;

/// Of the format with this head. The window stays open.
void summary_pattern_show(records::Workspace& workspace, const records::RecordTable& formats,
                          int head);

void summary_pattern_edit(records::Workspace& workspace, records::RecordTable& formats, int head);

}  // namespace kadro::allocation
