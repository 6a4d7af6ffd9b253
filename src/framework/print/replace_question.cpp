/*
 * Guards the file that a print is to be written to: one function decides beforehand whether it may
 * be used, the other reports a print that failed to reach it. Both show the full path, worked out
 * from the working folder.
 */
#include "framework/print/replace_question.h"

#include "framework/console.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "framework/print/messages.h"

namespace kadro {
namespace {

constexpr std::size_t path_width_in_box = 70;

/// A name such as ../PLAN1.TXT leads out of the data folder: the user sees where to.
Path whole_path(Files& files, const Path& file) {
    // Works on the text of the path alone: in /a/data, ../PLAN1.TXT becomes /a/PLAN1.TXT.
    return (files.working_folder() / file).lexically_normal();
}

}  // namespace

bool print_file_accepted(Console& console, const Path& file) {
    Files& files = console.platform().files();
    // Checked before the question, so that the user is not asked to replace a file that cannot be
    // written.
    if (file_save_obstacle(files, file, 0).refuses_every_save()) {
        print_file_failure_show(console, file);
        return false;
    }
    const std::optional<Path> found = file_find(files, file);
    if (!found)
        return true;
    // Any answer but yes counts as a refusal.
    return console.message_show({.messages = {print_msg::file_exists},
                                 .kind = BoxKind::no_preset,
                                 .lines = {path_text(whole_path(files, *found), path_width_in_box),
                                           console.message_line(print_msg::replace_file)}}) ==
           Answer::yes;
}

void print_file_failure_show(Console& console, const Path& file, std::size_t bytes) {
    const Path whole = whole_path(console.platform().files(), file);
    save_failure_show(console, print_msg::file_not_written,
                      {.text_e = path_text(whole, message_path_width)}, whole, bytes);
}

}  // namespace kadro
