// A module's side of the hand-over between programs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kadro {

/// What a module hands to the control program: who runs next.
enum class ModuleCode : std::int16_t {
    same_again = 0,
    allocation = 14,
    data_tools = 15,
    main_menu_2 = 16,
    main_menu_1 = 17,
    end_unsaved = 18,
    end_saved = 19,
};

/// The program that holds a data folder, as the system reports it. A field it does not report is
/// empty, as of a program on another computer.
struct FolderHolder {
    std::string user;
    std::string program;
    std::string host;
    int process = 0;
};

/// Why a program cannot hold its data folder, though no other program holds it through the lock.
enum class LockFault {
    none,
    folder,            ///< a folder stands under the lock's name
    link,              ///< a link, to a file or to nothing
    not_a_file,        ///< a pipe or another special file
    other_users_file,  ///< another user's file, which this one may not write
    protected_file,    ///< this user's own file, protected against writing
    replaced,          ///< the lock file was taken away or replaced while another program held it
    no_locks,          ///< the system keeps no locks in this folder
};

/// Whether this program holds its data folder, and if not, what stands in the way.
struct FolderClaim {
    /// Another program that holds the folder, also through a lock file that is no longer under
    /// its name.
    std::optional<FolderHolder> holder;
    LockFault fault = LockFault::none;
    std::string lock_file;   ///< where the lock is, in full
    std::string file_owner;  ///< of another user's file under the name

    /// Also where nothing can be written at all, and so nothing can be lost.
    bool held_here() const { return !holder && fault == LockFault::none; }
};

/// The twelve 16-bit slots that main menu II tells an outside planning program.
using PlanDialogBlock = std::array<std::int16_t, 12>;

class LauncherLink {
public:
    virtual ~LauncherLink() = default;

    /// Takes this user's lock on the module in the working folder; false when another instance
    /// holds it.
    [[nodiscard]] virtual bool instance_claim(std::string_view module_name) = 0;
    /// Takes the hold on the working folder that every program of this system, of any user, takes
    /// before it writes there; a module whose control program holds the folder holds it beside it,
    /// so that no other program comes in between two modules, and keeps it when the control program
    /// ends. The hold ends with the process, however that ends.
    [[nodiscard]] virtual FolderClaim folder_hold_claim() = 0;
    /// Answers the control program, if one started this module, and keeps its block.
    virtual void launcher_link_accept(std::string_view module_name) = 0;
    /// Whether the control program ran another module before this one.
    virtual bool module_ran_before() = 0;
    /// Hands the block back with the code in it. Without a control program nothing is sent.
    virtual void launcher_exit_notify(ModuleCode next) = 0;

    /// The notice "KadroPlanDlg". No program of this system listens to it.
    virtual void plan_dialog_broadcast(const PlanDialogBlock& block) = 0;
};

}  // namespace kadro
