// The access key of the open data file: asked for when the module starts, and set on the home
// screen.
#pragma once

namespace kadro::records {

class Workspace;

/// Asks for the key if the data file has one. After two wrong answers the module ends.
void access_key_check(Workspace& workspace);

/// False for a key that begins with '\', which is there to stay.
bool access_key_changeable(const Workspace& workspace);

/// Asks twice for a new key; a blank one removes the protection. It reaches the file with the next
/// save.
void access_key_change(Workspace& workspace);

}  // namespace kadro::records
