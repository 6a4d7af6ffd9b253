// What the name that a user gives for the output of a print stands for.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace kadro {

struct Destination {
    enum class Kind { printer, screen, file };

    Kind kind = Kind::printer;
    Path file;
    bool ansi = false;            ///< the file is written in the ANSI code page
    bool takes_sequences = true;  ///< printer control sequences reach it
};

/// A blank, PRN, PRT and LPT1 to LPT9 are the printer and CON is the screen, in either case and
/// with or without a colon. Any other name is a file.
Destination destination_parse(std::string_view name);

}  // namespace kadro
