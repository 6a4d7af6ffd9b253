// Whether a print may go to a file: what keeps it out, and the question before a print takes the
// place of a file that is already there.
#pragma once

#include <cstddef>

#include "platform/files.h"

namespace kadro {

class Console;

/// False when something that can be seen before printing keeps the file from being written (a
/// folder or a pipe under the name, a protected file or folder), and the user has been told what;
/// otherwise true when no file of that name exists, whatever its letter case, or when the user
/// agrees to replace it. The question names the file in full, as it stands on the disk.
bool print_file_accepted(Console& console, const Path& file);

/// The box of a print that did not reach its file, saying what stands in the way, as a failed save
/// does. `bytes`: what was to be written.
void print_file_failure_show(Console& console, const Path& file, std::size_t bytes = 0);

}  // namespace kadro
