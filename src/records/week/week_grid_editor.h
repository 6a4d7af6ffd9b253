// The screen "Semana Lectiva": the week's settings in a form, beside the grid of days and periods.
#pragma once

namespace kadro::records {

class Workspace;

/// Sets up heading and key bar itself. When it ends, B3, C1 to C7, the workspace's week grid and
/// its settings agree.
void week_grid_edit(Workspace& workspace);

}  // namespace kadro::records
