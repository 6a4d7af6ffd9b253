#include "framework/program/program.h"

#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/messages.h"
#include "framework/settings/settings_files.h"

namespace kadro {
namespace {

namespace msg {
constexpr int folder_in_use = 9741;
constexpr int holder_who = 9742;
constexpr int holder_where = 9743;
constexpr int holder_unnamed = 9744;
constexpr int only_to_look = 9745;
constexpr int open_to_look = 9746;
}  // namespace msg

/// Tells the user who holds the folder, and asks whether to look at the data all the same.
bool view_only_wanted(Console& console, const FolderHolder& holder) {
    std::vector lines{console.message_line(msg::folder_in_use)};
    if (holder.user.empty() && holder.program.empty()) {
        lines.push_back(console.message_line(msg::holder_unnamed));
    } else {
        const MessageArguments who{.numbers = {holder.process},
                                   .text_a = holder.user,
                                   .text_b = holder.program,
                                   .text_e = holder.host};
        lines.push_back(console.message_line(msg::holder_who, who));
        lines.push_back(console.message_line(msg::holder_where, who));
    }
    lines.push_back(console.message_line(msg::only_to_look));
    lines.push_back(console.message_line(msg::open_to_look));
    return console.message_show({.kind = BoxKind::no_preset, .lines = std::move(lines)}) ==
           Answer::yes;
}

}  // namespace

int program_start(Platform& platform, const ModuleIdentity& identity,
                  const std::function<void(Console&)>& body) {
    LauncherLink& launcher = platform.launcher();
    const bool is_first_instance = launcher.instance_claim(identity.name);
    const std::optional<FolderHolder> holder =
        is_first_instance ? launcher.folder_hold_claim(identity.name) : std::nullopt;

    Files& files = platform.files();
    UnreadFiles unread;
    Configuration configuration = config_load(files, unread);
    ScreenStatus status = status_load(files, identity.module_letter, unread);
    Console console(platform, identity, std::move(configuration), std::move(status));
    console.texts().language_file_load(files);
    if (!is_first_instance) {
        console.message_show(framework_msg::already_running, BoxKind::notice);
        return 0;
    }
    for (const Path& file : unread)
        console.message_show(framework_msg::settings_unreadable, BoxKind::notice,
                             {.text_e = path_text(file)});

    launcher.launcher_link_accept(identity.name);
    if (holder) {
        if (!view_only_wanted(console, *holder)) {
            launcher.launcher_exit_notify(ModuleCode::end_unsaved);
            return static_cast<int>(ModuleCode::end_unsaved);
        }
        console.data_folder().holder_set(*holder);
        console.view_only_set();
    }
    ModuleCode next = ModuleCode::same_again;
    try {
        body(console);
    } catch (const ProgramEnd& end) {
        next = end.next;
    }
    launcher.launcher_exit_notify(next);
    return static_cast<int>(next);
}

}  // namespace kadro
