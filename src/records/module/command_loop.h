// The dispatcher of a module: it runs one menu command after another, and between them sees to it
// that the user is never left without a screen.
#pragma once

#include "data_format/entity.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kadro::records {

class Workspace;

class CommandLoop {
public:
    using Handler = std::function<void(int command)>;

    /// Knows the home screen from the start; Escape there counts as closing the window.
    CommandLoop(Workspace& workspace, int home_title);

    /// Commands that own a screen. It comes back after an action has interrupted it; when the user
    /// leaves it, the home screen follows.
    void screen_add(int first, int last, Handler handler);
    void screen_add(int command, Handler handler) { screen_add(command, command, handler); }

    /// Commands that do something and return to the screen that they interrupted.
    void action_add(int first, int last, Handler handler);
    void action_add(int command, Handler handler) { action_add(command, command, handler); }

    /// Ends only through `program_end`.
    [[noreturn]] void run(int first_command);

    /// Makes the home screen the one to return to, as after reading another file.
    void screen_forget();

    /// Lets the user choose one kind after another from the letters and
    /// shows each, until the choice is cancelled or a command arrives. A screen that comes back
    /// goes straight to the kind that it showed.
    void kinds_offer(std::string_view letters, const std::function<void(ElementKind)>& show);

    /// The running screen has come back after an interruption.
    bool resumed() const { return resumed_; }

private:
    struct Entry {
        int first;
        int last;
        bool owns_screen;
        Handler handler;
    };

    void dispatch(int command);

    Workspace& workspace_;
    std::vector<Entry> entries_;
    int screen_;
    bool resumed_ = false;
    bool in_screen_ = false;
    std::optional<ElementKind> screen_kind_;
};

}  // namespace kadro::records
