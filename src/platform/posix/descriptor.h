// An owned file descriptor.
#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace kadro {

// Owns at most one descriptor and closes it on destruction. Move assignment swaps, so the number
// held before is closed when the source object goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, none)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ != none; }
    int number() const { return number_; }
    // The number is forgotten before the system call, so a failed close is never repeated on a
    // number that may be in use again. An empty object gives false.
    bool close() { return *this && ::close(std::exchange(number_, none)) == 0; }

private:
    static constexpr int none = -1;

    int number_ = none;
};

/// Repeats a system call for as long as signals interrupt it.
template <class Call>
auto uninterrupted(Call call) {
    for (;;)
        if (const auto result = call(); result != -1 || errno != EINTR)
            return result;
}

}  // namespace kadro
