// The menu command that waits for the dispatcher.
//
// A menu never calls a screen. Its command becomes pending and every input answers Escape until the
// running screen has returned and the dispatcher has taken the command.
#pragma once

namespace kadro {

namespace command {
/// What a wait for a command answers when none was chosen.
inline constexpr int none = 125;
/// Closing the window. 500 to 519 end the module or switch to another.
inline constexpr int window_close = 500;
inline constexpr int last_module_end = 519;
/// From here on, items stand for function keys.
inline constexpr int first_function = 5000;

constexpr bool ends_module(int id) {
    return id >= window_close && id <= last_module_end;
}
}  // namespace command

struct CommandQueue {
    /// What the dispatcher runs next. It stays when taken, and then names the running command.
    int pending = 0;
    /// The pending command before the last choice; a cancelled pop-up puts it back.
    int previous = 0;
    /// The pending flag: the running screen must yield.
    bool waiting = true;
    /// The result of the last wait for a command.
    int chosen = command::none;
    /// The command that shows the current screen again.
    int screen_command = 0;

    /// Makes a command pending, as if it had been chosen from the menu.
    void post(int id) {
        if (pending != 0 && id != previous)
            previous = pending;
        pending = id;
        waiting = true;
    }

    /// Queues the current screen, unless another command waits.
    void screen_command_repeat() {
        if (!waiting) {
            pending = screen_command;
            waiting = true;
        }
    }
};

/// Lets a notice wait for its key although a command is waiting.
class CommandHold {
public:
    explicit CommandHold(CommandQueue& commands) : commands_(commands), held_(commands.waiting) {
        commands.waiting = false;
    }
    CommandHold(const CommandHold&) = delete;
    ~CommandHold() { commands_.waiting = commands_.waiting || held_; }

private:
    CommandQueue& commands_;
    bool held_;
};

}  // namespace kadro
