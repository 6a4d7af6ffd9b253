// What a message or a question box is asked to show, and how it was answered.
#pragma once

#include "framework/screen/text_windows.h"
#include "framework/text/placeholders.h"

#include <string>
#include <vector>

namespace kadro {

enum class BoxKind {
    yes_preset = 1,
    no_preset = 0,
    nothing_preset = -1,
    notice = -2,
    /// A text window that stays while the caller goes on. The caller closes it.
    show_only = -3,
};

/// A confirmed notice answers yes.
enum class Answer { no, yes, cancel };

struct BoxRequest {
    static constexpr int errors_and_warnings = 343;

    /// All lines of each are shown; 0 is skipped.
    std::vector<int> messages;
    BoxKind kind = BoxKind::notice;
    MessageArguments arguments;
    /// Adds a Cancel button, or lets Escape answer.
    bool can_cancel = false;
    /// Lines that are already put together, shown below the messages.
    std::vector<std::string> lines;

    // For a box on the character screen.
    int slot = window_slot::message;
    int row = -4;
    int column = centred;
    int title = errors_and_warnings;
};

}  // namespace kadro
