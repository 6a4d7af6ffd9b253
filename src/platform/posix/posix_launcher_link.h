// A module's side of the hand-over, and its one-instance lock.
#pragma once

#include "platform/hand_over.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/folder_hold.h"

#include <memory>

namespace kadro {

class PosixLauncherLink : public LauncherLink {
public:
    /// Without a channel the module runs alone.
    explicit PosixLauncherLink(std::unique_ptr<HandOverChannel> channel)
        : channel_(std::move(channel)) {}

    /// The lock is the kernel's, so it ends with the process, however that ends.
    bool instance_claim(std::string_view module_name) override;
    FolderClaim folder_hold_claim() override { return folder_hold_.claim(); }
    void launcher_link_accept(std::string_view module_name) override;
    bool module_ran_before() override { return offer_ && offer_->module_ran_before; }
    void launcher_exit_notify(ModuleCode next) override;
    /// This desktop has no outside planning program to tell.
    void plan_dialog_broadcast(const PlanDialogBlock&) override {}

private:
    std::unique_ptr<HandOverChannel> channel_;
    std::optional<HandOverMessage> offer_;  ///< The message that brought the block.
    Descriptor lock_;
    FolderHold folder_hold_;
};

}  // namespace kadro
