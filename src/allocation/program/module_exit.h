// Leaving the allocation module: to end, or for another module.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

/// For the commands 500 to 519 and 1300 to 1320. One that names no destination asks for it. Returns
/// only when the module stays.
void allocation_exit(records::Workspace& workspace, int command);

}  // namespace kadro::allocation
