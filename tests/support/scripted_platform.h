// The desktop of a test. Code that never waits can use it as it is; for code that does, a
// ScriptedUser owns one.
#pragma once

#include "platform/launcher_link.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "support/memory_files.h"
#include "support/scripted_clock.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_printers.h"
#include "support/scripted_window.h"

namespace kadro {

// Records the tones in the order they are played. A tone returns at once and does not move the
// clock.
class SoundLog : public Sound {
public:
    struct Tone {
        int hertz = 0;
        int milliseconds = 0;

        bool operator==(const Tone&) const = default;
    };

    std::vector<Tone> tones;

    void tone(int hertz, int milliseconds) override { tones.push_back({hertz, milliseconds}); }
};

// Answers from fields that the test sets beforehand, and keeps what the program reports for the
// test to look at afterwards.
class ScriptedLauncher : public LauncherLink {
public:
    bool other_instance_runs = false;
    bool other_module_ran = false;
    /// Another program that holds the data folder, or what keeps anybody from holding it.
    FolderClaim folder_claim;

    std::string accepted_name;
    // Empty until the program notifies the launcher, which tells no notice from a notice with any
    // code. A second notice replaces the first.
    std::optional<ModuleCode> notified_code;
    std::vector<PlanDialogBlock> plan_dialog_notices;

    bool instance_claim(std::string_view) override { return !other_instance_runs; }
    FolderClaim folder_hold_claim() override { return folder_claim; }
    void launcher_link_accept(std::string_view name) override { accepted_name = name; }
    bool module_ran_before() override { return other_module_ran; }
    void launcher_exit_notify(ModuleCode next) override { notified_code = next; }
    void plan_dialog_broadcast(const PlanDialogBlock& block) override {
        plan_dialog_notices.push_back(block);
    }
};

// The accessors return the scripted classes themselves, so a test reaches their extra members
// without a cast while the program sees only Platform.
class ScriptedPlatform : public Platform {
public:
    ScriptedWindow& window() override { return window_; }
    ScriptedDialogs& dialogs() override { return dialogs_; }
    MemoryFiles& files() override { return files_; }
    ScriptedClock& clock() override { return clock_; }
    ScriptedPrinters& printers() override { return printers_; }
    SoundLog& sound() override { return sound_; }
    ScriptedLauncher& launcher() override { return launcher_; }

    Turns& turns() { return turns_; }

private:
    // Declared before the window and the dialogs, which are constructed from it, and therefore
    // destroyed after them. For the same reason the clock must stand before the files.
    Turns turns_;
    ScriptedWindow window_{turns_};
    ScriptedDialogs dialogs_{turns_};
    ScriptedClock clock_;
    MemoryFiles files_{clock_};
    ScriptedPrinters printers_;
    SoundLog sound_;
    ScriptedLauncher launcher_;
};

}  // namespace kadro
