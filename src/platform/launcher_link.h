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

/// The program that holds a data folder, as it described itself. A field it left out is empty.
struct FolderHolder {
    std::string user;
    std::string program;
    std::string host;
    int process = 0;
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
    /// before it writes there; a control program hands its own hold down to the modules it starts.
    /// Nothing when this program holds the folder now, or when no program can hold it, as in a
    /// folder where nothing can be written; otherwise who holds it. The hold ends with the process.
    [[nodiscard]] virtual std::optional<FolderHolder>
    folder_hold_claim(std::string_view module_name) = 0;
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
