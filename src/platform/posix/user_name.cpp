/*
 * Looks up a user's login name with the reentrant password-database call and falls back to the
 * number in decimal.
 */
#include "platform/posix/user_name.h"

#include <array>
#include <pwd.h>

namespace kadro {

std::string user_name_of(uid_t user) {
    std::array<char, 1024> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(user);
}

}  // namespace kadro
