// What a test includes to drive a program and say what it expects on the screen.
#pragma once

#include "support/scripted_user.h"

#include <gmock/gmock.h>

namespace kadro {

/// EXPECT_THAT(user.screen(), Shows("Abrir nova linha?")). The text is UTF-8.
inline auto Shows(std::string_view text) {
    return testing::HasSubstr(std::string(text));
}

inline auto DoesNotShow(std::string_view text) {
    return testing::Not(Shows(text));
}

}  // namespace kadro
