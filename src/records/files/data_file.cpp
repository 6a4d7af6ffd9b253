/*
 * Moves the data set between the workspace and its files. Loading reads into a scratch table and
 * replaces the open data set only after the content has passed as a data file; the functions
 * around it choose the file, ask about creating one and record its name. Saving settles header and
 * name first, then writes the whole table, or in view-only mode just the head of the source file.
 * The workspace keeps two paths apart: `own`, for saves under the user's name, and `source`, where
 * the data came from.
 */
#include "records/files/data_file.h"

#include "data_format/letters.h"
#include "data_format/product_versions.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "records/entry/save_header_form.h"
#include "records/files/messages.h"
#include "records/files/table_file.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

using Outcome = OpenedFile::Outcome;

constexpr std::string_view older_data_file = "ZODAT.DAT";
/// A0 to B9: the settings that may be kept even in view-only mode.
constexpr int view_only_records = 19;

Files& files_of(Workspace& workspace) {
    return workspace.console().platform().files();
}

// Compares paths by their text after resolving them against the working folder: "./zodat.zok" and
// "ZODAT.ZOK" match, but folders must agree in case, and links are not followed.
bool same_file(Workspace& workspace, const Path& a, const Path& b) {
    const Path folder = files_of(workspace).working_folder();
    const Path first = (folder / a).lexically_normal();
    const Path second = (folder / b).lexically_normal();
    return first.parent_path() == second.parent_path() &&
           same_name_ignoring_case(first.filename(), second.filename());
}

bool is_data_file(const DataRecord& first) {
    // A blank stamp passes too, so the record code alone then decides.
    const std::string_view stamp = first.text(file_identity::kind_stamp).substr(0, 4);
    return first.is(file_identity::code) &&
           (is_blank(stamp) || stamp == standard_base_name.substr(0, 4));
}

void identity_stamp(Workspace& workspace) {
    RecordTable& data = workspace.data();
    if (!workspace.in_allocation())
        header_stamp(data, file_identity::position, file_identity::version_number,
                     product::version_number);
    header_stamp(data, file_identity::position, file_identity::kind_stamp_area, standard_base_name);
}

/// Older files kept the extension behind their own base name.
void stored_extension_drop(RecordTable& data) {
    const std::string name(data[file_access::position].text(file_access::base_name_area));
    header_stamp(data, file_access::position, file_access::base_name_area,
                 name.substr(0, name.find('.', 1)));
}

/// Over a file that exists, though it holds nothing, only when the user says so in full. Of one cut
/// short in its first line the user has been told, and where it is kept.
bool creation_wanted(Workspace& workspace, const OpenedFile& opened) {
    Console& console = workspace.console();
    if (!file_find(files_of(workspace), opened.file))
        return console.message_show({msg::no_such_file, msg::create_new_file},
                                    BoxKind::yes_preset) == Answer::yes;
    const MessageArguments named{.text = path_text(opened.file, message_path_width)};
    if (opened.damaged)
        return console.message_show(msg::create_over_empty_file, BoxKind::no_preset, named) ==
               Answer::yes;
    return console.message_show({msg::empty_file, msg::create_over_empty_file}, BoxKind::no_preset,
                                named) == Answer::yes;
}

OpenedFile chosen_file_load(Workspace& workspace) {
    for (;;) {
        const std::optional file =
            data_file_dialog_run(workspace.console(), {.title = msg::read_from_title,
                                                       .preset = workspace.file_names().own,
                                                       .any_extension = true});
        if (!file)
            return {};
        OpenedFile opened = data_file_load(workspace, *file);
        // Only now, since loading has just replaced the records into which the name is written.
        if (opened.outcome == Outcome::loaded)
            data_file_name_store(workspace, *file);
        // Goes round again only when the user declines to create a file; a cancelled load ends the
        // choice.
        if (opened.outcome != Outcome::create || creation_wanted(workspace, opened))
            return opened;
    }
}

/// After a failure the next save must not go the same way again.
bool own_file_write(Workspace& workspace) {
    if (data_file_write(workspace, Path(workspace.file_names().own)))
        return true;
    // Goes back to the standard name, not to the one held before.
    data_file_name_store(workspace, standard_data_file);
    return false;
}

bool save_under_chosen_name(Workspace& workspace) {
    const std::optional file = data_file_dialog_run(
        workspace.console(),
        {.title = msg::save_in_title, .preset = workspace.file_names().own, .for_writing = true});
    if (!file || (!workspace.view_only() && !save_header_edit(workspace)))
        return false;
    // Comes before the write, so that the new name can go into the file with the records.
    data_file_name_store(workspace, *file);
    return own_file_write(workspace);
}

bool save_with_copy(Workspace& workspace) {
    if (workspace.view_only())
        return data_file_write(workspace, standard_data_file);
    if (!save_header_edit(workspace) || !data_file_write(workspace, standard_data_file))
        return false;
    // Refers into the workspace, where own_file_write may change it on failure, so it must not be
    // read after that call.
    const Path& own = workspace.file_names().own;
    // A no here still ends in true, because the standard file has been written by then.
    if (same_file(workspace, own, standard_data_file) ||
        workspace.console().message_show(msg::save_also_in, BoxKind::yes_preset,
                                         {.text = path_text(own, message_path_width)}) !=
            Answer::yes)
        return true;
    return own_file_write(workspace);
}

}  // namespace

OpenedFile data_file_load(Workspace& workspace, const Path& file) {
    Console& console = workspace.console();
    RecordTable scratch;
    FileDamage damage;
    if (const LoadResult result = zosles(workspace, scratch, file, &damage);
        result != LoadResult::loaded) {
        // Cut short in its first line: kept before a new data set can come to stand over it.
        if (damage.found())
            file_damage_show(console, file, damage, untouched_copy_keep(console, file, damage));
        // Only a missing result lets the caller offer a new file; any other failure cancels.
        return {.outcome = result == LoadResult::missing ? Outcome::create : Outcome::cancelled,
                .file = file,
                .damaged = damage.found()};
    }
    const DataRecord& identity = scratch[file_identity::position];
    if (!is_data_file(identity)) {
        file_notice_show(console, msg::not_a_data_file, file);
        return {};
    }
    if (damage.found())
        file_damage_show(console, file, damage, untouched_copy_keep(console, file, damage));
    // From here on the former data set is gone, so every test that can reject the file stands
    // above this line.
    workspace.data_set_open({scratch.records().begin(), scratch.records().end()});
    workspace.file_names().source = file;
    identity_stamp(workspace);
    stored_extension_drop(workspace.data());
    // `identity` lies in the scratch table and still holds the version as read, although
    // identity_stamp may have changed the open data. The second character tells: "9.5" has its
    // point there, "10.1" a zero.
    return {Outcome::loaded, file, identity.text(file_identity::version_number)[1] == '.',
            damage.found()};
}

OpenedFile data_file_open(Workspace& workspace) {
    const OpenedFile standard = data_file_load(workspace, standard_data_file);
    // Goes on to the older name only if there is nothing to load; a file that failed or was
    // refused ends the search.
    if (standard.outcome != Outcome::create)
        return standard;
    if (OpenedFile older = data_file_load(workspace, older_data_file);
        older.outcome != Outcome::create)
        return older;
    // Asks about the standard file even though the older one was looked for last, so a new data
    // set gets the standard name.
    if (creation_wanted(workspace, standard))
        return {Outcome::create, standard_data_file};
    return chosen_file_load(workspace);
}

OpenedFile data_file_choose(Workspace& workspace) {
    // The order matters: the save runs only after a yes, and one that fails or is cancelled stops
    // the load before it replaces the changed data.
    if (workspace.data().changed() && !workspace.view_only() &&
        workspace.console().message_show(msg::save_changed_data, BoxKind::yes_preset) ==
            Answer::yes &&
        !data_file_save(workspace, SaveMode::ask_name))
        return {};
    return chosen_file_load(workspace);
}

void data_file_name_store(Workspace& workspace, const Path& file) {
    RecordTable& data = workspace.data();
    DataRecord access = data[file_access::position];
    DataRecord directory = data[file_directory::position];
    own_name_store(files_of(workspace), file, access, directory);
    data.record_store(access, file_access::position);
    data.record_store(directory, file_directory::position);
    workspace.file_names().own = file;
}

void new_file_stamp(Workspace& workspace) {
    identity_stamp(workspace);
    header_stamp(workspace.data(), file_identity::position, file_identity::format_level,
                 file_identity::current_format_level);
}

bool data_file_save(Workspace& workspace, SaveMode mode) {
    // Runs ahead of all three ways, so each writes the header records as it leaves them.
    workspace.header_records_normalise(Normalise::keep_request);
    if (mode == SaveMode::ask_name)
        return save_under_chosen_name(workspace);
    if (mode == SaveMode::offer_copy)
        return save_with_copy(workspace);
    return data_file_write(workspace, standard_data_file);
}

bool data_file_write(Workspace& workspace, const Path& file) {
    header_stamp(workspace.data(), school_totals::position, school_totals::language_letter,
                 language_letter);
    if (!workspace.view_only())
        return table_save(workspace, workspace.data(), file);
    // The header of one school must not come to stand over the records of another, nor anything
    // over what the program that holds the folder writes.
    if (!workspace.console().data_folder().held_elsewhere() &&
        same_file(workspace, file, workspace.file_names().source) &&
        !data_file_head_write(workspace, view_only_records))
        return false;
    // Called for its effect, the answer being dropped. The save counts as done even when the head
    // was not written because another program holds the folder or the target is not the source.
    workspace.change_refused();
    return true;
}

bool data_file_head_write(Workspace& workspace, int record_count) {
    // The table must hold at least `record_count` records, since `first` on a span requires it.
    const auto head = workspace.data().records().first(static_cast<std::size_t>(record_count));
    const Path& file = workspace.file_names().source;
    if (const std::optional records = records_with_head(files_of(workspace), file, head))
        return record_file_save(workspace.console(), file, *records, msg::nothing_written);
    workspace.console().message_show(msg::nothing_written, BoxKind::notice);
    return false;
}

}  // namespace kadro::records
