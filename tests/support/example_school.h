// The example school that a newcomer meets first, as examples/ holds it.
#pragma once

#include "support/memory_files.h"

namespace kadro {

/// Lays down its data file and print formats in the working folder.
void example_school_put(MemoryFiles& files);

}  // namespace kadro
