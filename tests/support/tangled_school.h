// A small school with a timetable that has some of everything, for tests that roam a whole module.
#pragma once

#include "support/memory_files.h"
#include "support/school_builder.h"

namespace kadro {

/// Couplings, doubles, alternative rooms, closed periods, an unnamed teacher and two week types.
SchoolBuilder tangled_school(bool with_week_types);

/// Lays down the school as the standard data file, and a print format for each kind of element.
void school_files_put(MemoryFiles& files, const SchoolBuilder& school);

}  // namespace kadro
