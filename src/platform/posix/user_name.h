// The login name of a user, as the system knows it.
#pragma once

#include <string>
#include <sys/types.h>

namespace kadro {

/// The number itself when the system has no name for it.
std::string user_name_of(uid_t user);

}  // namespace kadro
