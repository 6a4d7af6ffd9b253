#include "framework/program/program.h"

#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/messages.h"
#include "framework/settings/settings_files.h"

namespace kadro {

int program_start(Platform& platform, const ModuleIdentity& identity,
                  const std::function<void(Console&)>& body) {
    LauncherLink& launcher = platform.launcher();
    const bool is_first_instance = launcher.instance_claim(identity.name);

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
