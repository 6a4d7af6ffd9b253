// What a data file that was cut short lacks, the values in it that cannot be used, and the copy of
// it that is kept before anything can be written over it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data_format/entity.h"
#include "data_format/usable_values.h"
#include "framework/files/record_file.h"
#include "framework/files/whole_file.h"

namespace kadro {

class Console;

/// A kind whose count in the header record B1 is not the number of its entities read.
struct CountMismatch {
    ElementKind kind;
    int stated = 0;
    int read = 0;
};

/// A record whose text a NUL byte ends early, so that what follows it is never shown.
struct CutText {
    int record = 0;
    std::string shown;  ///< what comes before the NUL
};

struct FileDamage {
    int records_read = 0;
    bool end_mark_missing = false;
    std::vector<CountMismatch> counts;
    std::vector<DamagedField> fields;
    std::vector<CutText> cut_texts;
    /// Numbers that must be given and are blank, which every module reads as 0.
    std::vector<DamagedField> blanks;
    /// Before its access key has been asked for, the fields are named without their contents.
    bool access_key = false;

    bool incomplete() const { return end_mark_missing || !counts.empty(); }
    bool found() const {
        return incomplete() || !fields.empty() || !cut_texts.empty() || !blanks.empty();
    }
};

/// A file written by the modules ends in its end mark, unless it is a save copy, which has none;
/// and B1 counts what it holds: a count that
/// B1 leaves blank, or that more records exceed, tells of nothing lost. A file that holds less
/// than one line, and is not empty, was cut short whatever its name. Its values are as in
/// `damaged_fields_find`.
FileDamage file_damage_find(const RecordFile& file, const Path& name);

/// The field, its value and what is wrong with it, in words: "tempos por semana «Q» não é um
/// número". Without the value for a file whose access key has not been given.
std::string damaged_value_text(Console& console, const DamagedField& field, bool with_value = true);

/// Where the file as it was is kept: beside it, with the extension of the save copies, SAVE0 for
/// the first copy and SAVE0_2, SAVE0_3 ... for the ones after it.
Path untouched_copy_name(const Path& file, int number = 1);

/// What became of the file as it was.
struct KeptCopy {
    int message = 0;  ///< that says so
    Path copy;
    /// The copy that was there before, when the file went to another one beside it.
    std::optional<Path> earlier;
    /// What kept the copy from being written.
    SaveObstacle obstacle = {};
    /// The last of the copies' names, when all of them are taken.
    Path last_name;
};

/// Copies the file byte for byte under the first free `untouched_copy_name`, unless a copy of it
/// is kept already or all the names are taken. A module that only looks, as another program holds
/// the folder, writes nothing there and leaves the copy to that one.
KeptCopy untouched_copy_keep(Console& console, const Path& file, const FileDamage& damage);

/// What is missing or cannot be used, where the copy is or what kept it from being written, and
/// whether the work can go on. It writes and shows nothing.
std::vector<std::string> file_damage_lines(Console& console, const Path& file,
                                           const FileDamage& damage, const KeptCopy& kept);

/// The box of those lines.
void file_damage_show(Console& console, const Path& file, const FileDamage& damage,
                      const KeptCopy& kept);

}  // namespace kadro
