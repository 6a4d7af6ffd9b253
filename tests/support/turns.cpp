/*
 * Lets two threads take turns, so that a test and the program it drives never run at once. `start`
 * and `resume` give the turn to the program and block until it comes back, either from `await` or
 * because the program has ended. `stop` resumes the program once more with `stopping` set, which
 * makes `await` throw and so unwinds the program's stack.
 */
#include "support/turns.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace kadro {
namespace {

/// Not a std::exception, so that no handler of the program mistakes it for its own.
struct Abandoned {};

enum class Side { test, program };

}  // namespace

struct Turns::State {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable turn_changed;
    Side turn = Side::test;
    Awaited awaited = Awaited::nothing;
    bool stopping = false;
    std::exception_ptr escaped;

    void turn_give(Side side) {
        const std::lock_guard lock(mutex);
        turn = side;
        turn_changed.notify_all();
    }

    void turn_await(Side side) {
        std::unique_lock lock(mutex);
        turn_changed.wait(lock, [&] { return turn == side; });
    }

    // `await` names what it waits for before it gives the turn back. If `awaited` is still
    // `nothing`, the program has ended and its thread can be joined, so `await` must never be
    // called with `nothing`.
    void program_turn() {
        awaited = Awaited::nothing;
        turn_give(Side::program);
        turn_await(Side::test);
        if (awaited == Awaited::nothing)
            thread.join();
    }
};

Turns::Turns() : state_(std::make_unique<State>()) {}

Turns::~Turns() {
    stop();
}

void Turns::start(std::function<void()> program) {
    stop();
    state_->thread = std::thread([&state = *state_, program = std::move(program)] {
        // Holds the program back until `start` has stored the thread.
        state.turn_await(Side::program);
        try {
            program();
        } catch (...) {
            state.escaped = std::current_exception();
        }
        state.turn_give(Side::test);
    });
    resume();
}

void Turns::resume() {
    state_->program_turn();
    if (state_->escaped)
        std::rethrow_exception(std::exchange(state_->escaped, nullptr));
}

void Turns::stop() {
    if (!state_->thread.joinable())
        return;
    state_->stopping = true;
    state_->program_turn();
    state_->stopping = false;
    state_->escaped = nullptr;
}

Awaited Turns::awaited() const {
    return state_->awaited;
}

void Turns::await(Awaited what) {
    if (state_->turn != Side::program)
        throw ScriptFailure("The program waits for the user, but no ScriptedUser started it.");
    // While stopping, a wait made during the unwinding throws at once and does not give the turn
    // away again.
    if (!state_->stopping) {
        state_->awaited = what;
        state_->turn_give(Side::test);
        state_->turn_await(Side::program);
    }
    if (state_->stopping)
        throw Abandoned{};
}

}  // namespace kadro
