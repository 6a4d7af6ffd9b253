/*
 * Takes one menu command after another, finds the entry whose range holds its number and calls
 * that entry's handler. `dispatch` sets the shared state before the call: which screen to return
 * to, whether it is being resumed and whether the handler owns a screen. `kinds_offer` reads that
 * state and is therefore meant to be called from inside a handler.
 */
#include "records/module/command_loop.h"

#include "framework/console.h"
#include "records/entry/kind_chooser.h"
#include "records/module/commands.h"
#include "records/module/home_screen.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::records {

CommandLoop::CommandLoop(Workspace& workspace, int home_title)
    : workspace_(workspace), screen_(command::home) {
    screen_add(command::home, [&workspace, home_title](int) {
        home_screen_show(workspace, home_title);
        start_screen_wait(workspace);
        // Closing is posted only if no command is waiting, or it would replace the menu command
        // that ended the wait.
        if (CommandQueue& commands = workspace.console().commands(); !commands.waiting)
            commands.post(command::window_close);
    });
}

void CommandLoop::screen_add(int first, int last, Handler handler) {
    entries_.push_back({first, last, true, std::move(handler)});
}

void CommandLoop::action_add(int first, int last, Handler handler) {
    entries_.push_back({first, last, false, std::move(handler)});
}

void CommandLoop::screen_forget() {
    screen_ = command::home;
}

void CommandLoop::run(int first_command) {
    Console& console = workspace_.console();
    CommandQueue& commands = console.commands();
    commands.screen_command = command::resume;
    // A close that is already pending takes precedence over the first command.
    if (commands.pending != command::window_close)
        commands.post(first_command);
    for (;;) {
        dispatch(console.main_menu_wait());
        commands.screen_command_repeat();
    }
}

void CommandLoop::dispatch(int command) {
    resumed_ = command == command::resume;
    // The handler never sees `resume`: if screen 2100 was interrupted, 1499 reaches it as 2100.
    if (resumed_)
        command = screen_;
    // The first matching entry wins, in the order of adding. A number without an entry leaves the
    // remembered screen as it is.
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& candidate) {
        return command >= candidate.first && command <= candidate.last;
    });
    if (entry == entries_.end())
        return;

    // A new size of the window, or a screen option, interrupts without a command of its own and
    // has the pending one run again.
    CommandQueue& commands = workspace_.console().commands();
    commands.pending = command::resume;
    in_screen_ = entry->owns_screen;
    if (in_screen_)
        screen_ = command;
    entry->handler(command);
    // A screen that returns with no command waiting was left by the user, so home comes next. With
    // one waiting it was only interrupted and stays remembered.
    if (in_screen_ && !commands.waiting)
        screen_forget();
}

void CommandLoop::kinds_offer(std::string_view letters,
                              const std::function<void(ElementKind)>& show) {
    std::optional kind = screen_kind_;
    // The remembered kind may come from another screen, so it is shown only if this one offers its
    // letter.
    if (resumed_ && kind && letters.find(letter_of(*kind)) != std::string_view::npos)
        show(*kind);
    while ((kind = record_type_choose(workspace_.console(), letters, kind))) {
        // An action that offers kinds must not change the kind to which the interrupted screen
        // returns.
        if (in_screen_)
            screen_kind_ = kind;
        show(*kind);
    }
}

}  // namespace kadro::records
