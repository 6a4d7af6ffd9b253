/*
 * Carries a module from its start to its exit code. It claims the instance and the data folder,
 * loads the settings, builds the `Console` and passes it to the body, then tells the launcher
 * which code comes next. Faults met before the console exists are kept in `claim` and `unread`,
 * and are shown once it can display messages. If the folder could not be held, the user decides
 * between looking at the data only and leaving.
 */
#include "framework/program/program.h"

#include "framework/console.h"
#include "framework/files/file_name.h"
#include "framework/messages.h"
#include "framework/settings/settings_files.h"

#include <array>

namespace kadro {
namespace {

namespace msg {
constexpr int folder_in_use = 9741;
constexpr int holder_who = 9742;
constexpr int holder_where = 9743;
constexpr int holder_unnamed = 9744;
constexpr int only_to_look = 9745;
constexpr int open_to_look = 9746;
constexpr int folder_unreserved = 9771;
constexpr int lock_is_folder = 9732;
constexpr int lock_is_link = 9772;
constexpr int lock_not_a_file = 9733;
constexpr int lock_protected = 9734;
constexpr int lock_of_other_user = 9773;
constexpr int lock_replaced = 9774;
constexpr int no_locks = 9775;
constexpr int lock_clear_away = 9776;
constexpr int unreserved_only_to_look = 9777;
}  // namespace msg

/// What each fault of the lock file is told by, after the line that says the folder cannot be
/// reserved.
constexpr std::array fault_messages{0,
                                    msg::lock_is_folder,
                                    msg::lock_is_link,
                                    msg::lock_not_a_file,
                                    msg::lock_of_other_user,
                                    msg::lock_protected,
                                    msg::lock_replaced,
                                    msg::no_locks};
// The table is indexed by the value of `LockFault`, so its rows must follow the order of the
// enumeration. This check finds a missing row, but not two rows that changed places. The leading 0
// fills the place of `none`, which is told by other messages.
static_assert(fault_messages.size() == static_cast<std::size_t>(LockFault::no_locks) + 1);

/// Who holds the folder, as far as the system says.
void holder_lines_add(Console& console, const FolderHolder& holder,
                      std::vector<std::string>& lines) {
    // Process 0 stands for a holder that is not known, and gets a single line without names or
    // numbers.
    if (holder.process == 0) {
        lines.push_back(console.message_line(msg::holder_unnamed));
        return;
    }
    const MessageArguments who{.numbers = {holder.process},
                               .text_a = holder.user,
                               .text_b = holder.program,
                               .text_e = holder.host};
    if (!holder.user.empty())
        lines.push_back(console.message_line(msg::holder_who, who));
    lines.push_back(console.message_line(msg::holder_where, who));
}

/// Every line of a message.
void message_lines_add(Console& console, int message, const MessageArguments& arguments,
                       std::vector<std::string>& lines) {
    // Message lines are numbered from 1, so the last number equals the count.
    for (int line = 1; line <= std::ssize(console.texts().lines(message)); ++line)
        lines.push_back(console.message_line(message, arguments, line));
}

/// Tells the user who holds the folder, or what keeps it from being held, and asks whether to look
/// at the data all the same.
bool view_only_wanted(Console& console, const FolderClaim& claim) {
    std::vector<std::string> lines;
    // Without a fault, somebody else holds the folder, and `claim.holder` must be set, as it is
    // read unchecked. With a fault the holder may be missing.
    if (claim.fault == LockFault::none) {
        lines.push_back(console.message_line(msg::folder_in_use));
        holder_lines_add(console, *claim.holder, lines);
        lines.push_back(console.message_line(msg::only_to_look));
    } else {
        lines.push_back(console.message_line(msg::folder_unreserved));
        const std::string lock_file = path_text(claim.lock_file, message_path_width);
        message_lines_add(console, fault_messages[static_cast<std::size_t>(claim.fault)],
                          {.text = lock_file, .text_a = claim.file_owner, .text_e = lock_file},
                          lines);
        // A replaced lock file is followed by the lines about its holder. The other faults get the
        // advice about clearing the lock file away, except `no_locks`, which gets neither.
        if (claim.fault == LockFault::replaced)
            holder_lines_add(console, claim.holder.value_or(FolderHolder{}), lines);
        else if (claim.fault != LockFault::no_locks)
            lines.push_back(console.message_line(msg::lock_clear_away));
        message_lines_add(console, msg::unreserved_only_to_look, {}, lines);
    }
    lines.push_back(console.message_line(msg::open_to_look));
    // Only a yes opens the data; any other answer ends the module.
    return console.message_show({.kind = BoxKind::no_preset, .lines = std::move(lines)}) ==
           Answer::yes;
}

}  // namespace

int program_start(Platform& platform, const ModuleIdentity& identity,
                  const std::function<void(Console&)>& body) {
    LauncherLink& launcher = platform.launcher();
    const bool is_first_instance = launcher.instance_claim(identity.name);
    // A second instance does not try for the folder; its empty claim is never looked at, because
    // it leaves before that.
    const FolderClaim claim = is_first_instance ? launcher.folder_hold_claim() : FolderClaim{};

    Files& files = platform.files();
    UnreadFiles unread;
    Configuration configuration = config_load(files, unread);
    ScreenStatus status = status_load(files, identity.module_letter, unread);
    // Takes over the configuration and the status; both local variables are moved from and must
    // not be used below.
    Console console(platform, identity, std::move(configuration), std::move(status));
    // Comes before the first message, since the messages take their texts from the console.
    console.texts().language_file_load(files);
    // Leaves before the launcher link is accepted, so this path sends the launcher no exit notice.
    if (!is_first_instance) {
        console.message_show(framework_msg::already_running, BoxKind::notice);
        return 0;
    }
    for (const Path& file : unread)
        console.message_show(framework_msg::settings_unreadable, BoxKind::notice,
                             {.text_e = path_text(file)});

    launcher.launcher_link_accept(identity.name);
    // From here on, the refusal and the normal end each notify the launcher with the same code
    // that they return.
    if (!claim.held_here()) {
        if (!view_only_wanted(console, claim)) {
            launcher.launcher_exit_notify(ModuleCode::end_unsaved);
            return static_cast<int>(ModuleCode::end_unsaved);
        }
        // The holder and the view-only state are set before the body runs, so it finds them from
        // its first step.
        console.data_folder().holder_set(claim.holder.value_or(FolderHolder{}));
        console.view_only_set();
    }
    // Stays in force when the body simply returns. A `ProgramEnd` replaces it, and by then the
    // body's local objects have been destroyed, before the launcher is told.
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
