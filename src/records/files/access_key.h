// The key of up to six characters with which a user can protect a data file.
#pragma once

#include <string>
#include <string_view>

namespace kadro::records {

class Workspace;

/// Two digits for each of the six characters, as B8 keeps them; blanks for a blank key.
std::string access_key_encode(std::string_view key);
std::string access_key_decode(std::string_view digits);

/// Asks for the key if the data file has one. After two wrong answers the module ends.
void access_key_check(Workspace& workspace);

/// False for a key that begins with '\', which is there to stay.
bool access_key_changeable(const Workspace& workspace);

/// Asks twice for a new key; a blank one removes the protection. It reaches the file with the next
/// save.
void access_key_change(Workspace& workspace);

}  // namespace kadro::records
