#include "timetable_screens/program/data_file.h"

#include "engine/storage/timetable_store.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_damage.h"
#include "framework/files/file_name.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

#include <utility>

namespace kadro::timetable_screens {

std::optional<RecordFile> DataFile::read_checked(const Path& file, RecordLayout layout) {
    RecordFile read = record_file_read(workbench_.console(), file, layout);
    if (read.ok())
        return read;
    // Lines of the wrong length, and a file too large, have been shown already.
    if (read.bad_records == 0 && read.status == ReadStatus::missing)
        failure_report(msg::file_missing, file);
    else if (read.bad_records == 0 && !read.too_large)
        read_failure_show(workbench_.console(), msg::file_error, file);
    return std::nullopt;
}

std::optional<std::vector<DataRecord>> DataFile::record_store_read(const Path& file,
                                                                   RecordLayout layout) {
    std::optional<RecordFile> read = read_checked(file, layout);
    return read ? std::optional(std::move(read->records)) : std::nullopt;
}

std::optional<std::vector<DataRecord>> DataFile::data_read(const Path& file) {
    Console& console = workbench_.console();
    std::optional<RecordFile> read = read_checked(file, {});
    if (!read)
        return std::nullopt;
    // Nothing was cut off a file that holds nothing, and there is nothing in it to keep.
    if (read->empty) {
        console.message_show(msg::empty_file, BoxKind::notice,
                             {.text = path_text(file, message_path_width)});
        return std::nullopt;
    }
    const FileDamage damage = file_damage_find(*read, file);
    // Cut short in its first line, the file gives nothing to show, each time it is read.
    if (read->records.empty()) {
        file_damage_show(console, file, damage, untouched_copy_keep(console, file, damage));
        return std::nullopt;
    }
    // A series of runs reads the file again for each run, and must not stop at each.
    if (damage.found() && damage_told_ != file) {
        damage_told_ = file;
        file_damage_show(console, file, damage, untouched_copy_keep(console, file, damage));
    }
    return std::move(read->records);
}

bool DataFile::record_store_write(const Path& file) {
    return record_file_save(workbench_.console(), file, workbench_.model().store.records(),
                            msg::file_error);
}

bool DataFile::data_write(const Path& file) {
    // What fits is written all the same; the timetable stays marked changed while the file lacks
    // some of its positions.
    const bool whole = engine::timetable_store(workbench_.model());
    if (!record_store_write(file))
        return false;
    if (whole)
        workbench_.change_mark_clear();
    else
        workbench_.change_mark();
    return true;
}

Path DataFile::own_file() const {
    const engine::RecordStore& store = workbench_.model().store;
    if (own_file_ || !store.has_header_block())
        return own_file_.value_or(standard_data_file);
    return own_name_read(store.header(file_access::code), store.header(file_directory::code));
}

bool DataFile::has_own_file() const {
    const Path folder = workbench_.console().platform().files().working_folder();
    return (folder / own_file()).lexically_normal() !=
           (folder / standard_data_file).lexically_normal();
}

void DataFile::own_file_set(const Path& file) {
    engine::RecordStore& store = workbench_.model().store;
    own_name_store(workbench_.console().platform().files(), file, store.header(file_access::code),
                   store.header(file_directory::code));
    own_file_ = file;
}

void DataFile::failure_report(int message, const Path& file) {
    workbench_.console().message_show(message, BoxKind::notice,
                                      {.text = path_text(file.filename())});
}

}  // namespace kadro::timetable_screens
