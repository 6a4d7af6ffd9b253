#include "framework/print/replace_question.h"

#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "framework/print/messages.h"

namespace kadro {
namespace {
constexpr std::size_t path_width_in_box = 70;
}  // namespace

bool print_file_replace_confirmed(Console& console, const Path& file) {
    Files& files = console.platform().files();
    const std::optional<Path> found = file_find(files, file);
    if (!found)
        return true;
    // A name such as ../PLAN1.TXT leads out of the data folder: the user sees where to.
    const Path whole = (files.working_folder() / *found).lexically_normal();
    return console.message_show({.messages = {print_msg::file_exists},
                                 .kind = BoxKind::no_preset,
                                 .lines = {path_text(whole, path_width_in_box),
                                           console.message_line(print_msg::replace_file)}}) ==
           Answer::yes;
}

}  // namespace kadro
