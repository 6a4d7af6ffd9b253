// Lets a program that pulls its input run under a test that pushes it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace kadro {

/// The script and the program do not fit each other. Uncaught, it fails the test.
class ScriptFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What a program that has given up its turn is waiting for.
enum class Awaited { nothing, input, poll, popup, message_box, file_dialog, font_dialog };

/// The program has a thread of its own, but only one of the two ever runs, so they share their
/// state without locks and every run is the same.
class Turns {
public:
    Turns();
    ~Turns();

    /// Gives the first turn to a new program. Like `resume`, it returns when the program waits or
    /// has ended, and throws what the program let escape.
    void start(std::function<void()> program);
    void resume();
    /// Unwinds a program that still waits.
    void stop();
    Awaited awaited() const;

    /// The program's side: returns when the test resumes it.
    void await(Awaited what);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kadro
