/*
 * Reads a record file into a table and writes a table back, with the table's file letter deciding
 * the line length both ways. zosles sorts the outcome of a read into three results and touches the
 * table only in its last step; table_save clears the table's changed mark only after a save that
 * succeeded.
 */
#include "records/files/table_file.h"

#include "data_format/print_formats.h"
#include "framework/console.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "records/files/messages.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

RecordLayout layout_of(const RecordTable& table) {
    const bool short_lines = table.file_letter() == FileLetter::print_formats;
    return {.columns = short_lines ? print_format_columns : DataRecord::width};
}

}  // namespace

void file_notice_show(Console& console, int message, const Path& file) {
    console.message_show(message, BoxKind::notice, {.text = path_text(file, message_path_width)});
}

LoadResult zosles(Workspace& workspace, RecordTable& table, const Path& file, FileDamage* damage) {
    Console& console = workspace.console();
    RecordFile read = record_file_read(console, file, layout_of(table));
    // No records from a file that is not empty means a file cut short in its first line. Its
    // damage has to be noted here, because the next test returns before the later note is reached.
    if (read.ok() && read.records.empty() && !read.empty && damage)
        *damage = file_damage_find(read, file);
    if (read.status == ReadStatus::missing || (read.ok() && read.records.empty()))
        return LoadResult::missing;
    if (!read.ok()) {
        // Lines of the wrong length, and a file too large, have been shown already.
        if (read.bad_records == 0 && !read.too_large)
            read_failure_show(console, msg::file_unreadable, file);
        return LoadResult::failed;
    }
    if (damage)
        *damage = file_damage_find(read, file);
    // Every other outcome has returned by now, so the table keeps its old records until a whole
    // file has been read.
    table.assign(std::move(read.records));
    return LoadResult::loaded;
}

bool table_save(Workspace& workspace, RecordTable& table, const Path& file) {
    if (workspace.view_only())
        return true;
    if (!record_file_save(workspace.console(), file, table.records(), msg::nothing_written,
                          layout_of(table)))
        return false;
    table.changed_set(false);
    return true;
}

}  // namespace kadro::records
