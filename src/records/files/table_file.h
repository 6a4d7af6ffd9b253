// Reading and writing the files that lie beside the data file: formats and extra fields.
#pragma once

#include "framework/files/file_damage.h"
#include "platform/files.h"
#include "records/table/record_table.h"

namespace kadro {
class Console;
}

namespace kadro::records {

class Workspace;

enum class LoadResult {
    loaded,
    missing,  ///< Or empty, or cut short in its first line. The only case in which a caller may
              ///< create the file.
    failed,   ///< The user has been told why.
};

/// Reads a file whole into the table, which stays as it is unless that succeeds. The table's file
/// letter gives the length of the lines. A data file's signs of having been cut short go into
/// `damage` when it is given; so do those of one cut short in its first line, which is `missing`
/// as an empty one is.
[[nodiscard]] LoadResult zosles(Workspace& workspace, RecordTable& table, const Path& file,
                                FileDamage* damage = nullptr);

/// Writes the table whole. False, after telling the user, when the old file is still there. In
/// view-only mode nothing is written, and nothing counts as lost.
[[nodiscard]] bool table_save(Workspace& workspace, RecordTable& table, const Path& file);

/// A notice whose text names the file.
void file_notice_show(Console& console, int message, const Path& file);

}  // namespace kadro::records
