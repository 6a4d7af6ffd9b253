// What a data file that was cut short lacks, and the copy of it that is kept before anything can
// be written over it.
#pragma once

#include <vector>

#include "data_format/entity.h"
#include "framework/files/record_file.h"

namespace kadro {

class Console;

/// A kind whose count in the header record B1 is not the number of its entities read.
struct CountMismatch {
    ElementKind kind;
    int stated = 0;
    int read = 0;
};

struct FileDamage {
    int records_read = 0;
    bool end_mark_missing = false;
    std::vector<CountMismatch> counts;

    bool found() const { return end_mark_missing || !counts.empty(); }
};

/// A file written by the modules ends in its end mark, and B1 counts what it holds. Counts that
/// B1 leaves blank are not compared.
FileDamage file_damage_find(const RecordFile& file);

/// Where the file as it was is kept: SAVE0, beside it, with the extension of the save copies.
Path untouched_copy_name(const Path& file);

/// Copies the file byte for byte under `untouched_copy_name`, and then tells the user what is
/// missing, where the copy is, and that the work can go on with what was read.
void file_damage_report(Console& console, const Path& file, const FileDamage& damage);

}  // namespace kadro
