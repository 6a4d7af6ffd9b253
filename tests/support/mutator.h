// Damages a sound file in a way that depends only on a seed.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace kadro {

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// From 0 to one less than `count`.
    std::size_t below(std::size_t count) { return random_() % count; }

    /// Changes a few bytes to any value, and now and then the length.
    std::string bytes_damaged(std::string bytes);
    /// Changes fields and loses, repeats or swaps lines. Most results keep the length of every
    /// line, so that they get past the check of the record frame.
    std::string lines_damaged(std::string_view text);

private:
    void field_damage(std::string& line, std::string_view other_line);

    std::mt19937 random_;
};

/// Runs a trial for each of the seeds 1 to `count`, up to the first that fails. With
/// KADRO_MUTATION_SEEDS=100-5000 in the environment it runs those, and names each before it begins.
void mutation_round(unsigned count, const std::function<void(Mutator&)>& trial);

}  // namespace kadro
