#include "framework/program/program.h"

#include "framework/console.h"
#include "framework/messages.h"
#include "framework/settings/settings_files.h"

namespace kadro {

int program_start(Platform& platform, const ModuleIdentity& identity,
                  const std::function<void(Console&)>& body) {
    LauncherLink& launcher = platform.launcher();
    const bool is_first_instance = launcher.instance_claim(identity.name);

    Files& files = platform.files();
    Console console(platform, identity, config_load(files),
                    status_load(files, identity.module_letter));
    console.texts().language_file_load(files);
    if (!is_first_instance) {
        console.message_show(framework_msg::already_running, BoxKind::notice);
        return 0;
    }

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
