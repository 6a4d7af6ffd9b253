// A small school with every file that the modules read, for the tests to damage.
#pragma once

#include "support/memory_files.h"
#include "support/school_builder.h"

namespace kadro {

/// Has a stored timetable, and at least one record of most kinds.
SchoolBuilder sound_school();

/// Lays down the school, its formats, its extra fields and the settings.
void sound_files_put(MemoryFiles& files, const SchoolBuilder& school = sound_school());

/// The example school and its print formats, which main menu II is to begin with `letter`.
void example_files_put(MemoryFiles& files, StartLetter letter);

/// One print format of each type, each as a whole DRUCK.KZO.
std::vector<std::string> sound_print_format_files();

/// Two by two pixels each: plain and run-length coded.
std::vector<std::string> sound_pictures();

}  // namespace kadro
