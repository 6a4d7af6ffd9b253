// The question before a print takes the place of a file that is already there.
#pragma once

#include "platform/files.h"

namespace kadro {

class Console;

/// True when no file of that name exists, whatever its letter case, or when the user agrees to
/// replace it. The question names the file in full, as it stands on the disk.
bool print_file_replace_confirmed(Console& console, const Path& file);

}  // namespace kadro
