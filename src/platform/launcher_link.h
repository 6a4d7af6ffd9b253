// A module's side of the hand-over between programs.
#pragma once

#include <array>
#include <cstdint>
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

/// The twelve 16-bit slots that main menu II tells an outside planning program.
using PlanDialogBlock = std::array<std::int16_t, 12>;

class LauncherLink {
public:
    virtual ~LauncherLink() = default;

    /// Takes this user's lock on the module in the working folder; false when another instance
    /// holds it.
    [[nodiscard]] virtual bool instance_claim(std::string_view module_name) = 0;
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
