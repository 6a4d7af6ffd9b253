/*
 * Damages record files at random, by bytes or by whole lines, and runs a trial over a range of
 * seeds. mutation_round gives each seed its own Mutator and puts the seed into the error, so a
 * failing case can be run again through KADRO_MUTATION_SEEDS. The damage follows from the sequence
 * of random draws, so adding or moving a draw changes what a known seed produces.
 */
#include "support/mutator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace kadro {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view line_end = "\r\n";
/// Digits and blanks most often, then the letters and signs that mean something in some field.
constexpr std::string_view field_characters =
    "0001112345678999     ABFHKLMNOPRTUVXZ-+?*=.#:\0\x7F\xFF"sv;
// The sv suffix keeps the literal's full length. Without it the view would end at the NUL, which
// comes first here.
constexpr std::string_view extreme_bytes = "\0\1\x7F\x80\xFF\r\n\x1A"sv;

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    // Text after the last line end is dropped: "A\r\nB" yields only "A".
    for (std::size_t end; (end = text.find(line_end)) != text.npos;) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + line_end.size());
    }
    return lines;
}

}  // namespace

std::string Mutator::bytes_damaged(std::string bytes) {
    // Does one to four damages and stops early once nothing is left. Of twelve draws, one cuts the
    // tail, one erases up to 8 bytes, one repeats a byte up to 200 times, three set an extreme
    // byte and six a random one.
    for (std::size_t left = 1 + below(4); left > 0 && !bytes.empty(); --left) {
        const std::size_t at = below(bytes.size());
        switch (below(12)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, 1 + below(8)); break;
        case 2: bytes.insert(at, 1 + below(200), bytes[at]); break;
        case 3:
        case 4:
        case 5: bytes[at] = extreme_bytes[below(extreme_bytes.size())]; break;
        default: bytes[at] = static_cast<char>(random_());
        }
    }
    return bytes;
}

/// Mostly within the line's text, since the blanks after it are often no field at all.
void Mutator::field_damage(std::string& line, std::string_view other_line) {
    // For a line of blanks the search gives npos, and adding 1 wraps it to 0.
    const std::size_t used = line.find_last_not_of(" ;") + 1;
    const std::size_t at = below(below(3) == 0 ? line.size() : std::min(used + 2, line.size()));
    const std::size_t width = below(2) == 0 ? 1 : 2 + below(4);
    const char character = field_characters[below(field_characters.size())];
    const bool copies = below(4) == 0;
    // Overwrites in place, so the line keeps its length. One time in four the columns come from
    // the other line, as far as it reaches.
    for (std::size_t column = at; column < std::min(at + width, line.size()); ++column)
        line[column] = copies && column < other_line.size() ? other_line[column] : character;
}

std::string Mutator::lines_damaged(std::string_view text) {
    std::vector<std::string> lines = lines_of(text);
    // Drawn once for the whole text, so about two texts in three keep their lines in number and
    // order.
    const bool reorders = below(3) == 0;
    // With 80 lines this makes 1 to 13 changes.
    for (std::size_t left = 1 + below(3 + lines.size() / 8); left > 0 && !lines.empty(); --left) {
        const auto line = lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size()));
        std::string& other = lines[below(lines.size())];
        if (!reorders || below(2) == 0) {
            field_damage(*line, other);
            continue;
        }
        // Removes the line, repeats it, inserts a copy of the other one or swaps the two. One
        // repetition in four adds 1 to 70 copies instead of one.
        switch (below(4)) {
        case 0: lines.erase(line); break;
        case 1: lines.insert(line, below(4) == 0 ? 1 + below(70) : 1, std::string(*line)); break;
        case 2: lines.insert(line, std::string(other)); break;
        default: line->swap(other);
        }
    }
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append(line_end);
    return below(10) == 0 ? bytes_damaged(bytes) : bytes;
}

void mutation_round(unsigned count, const std::function<void(Mutator&)>& trial) {
    unsigned first = 1;
    unsigned last = count;
    const char* const chosen = std::getenv("KADRO_MUTATION_SEEDS");
    // A range given here replaces 1 to `count`, and both of its ends are run.
    if (chosen != nullptr && std::sscanf(chosen, "%u-%u", &first, &last) != 2)
        throw std::invalid_argument("KADRO_MUTATION_SEEDS is not of the form 100-5000");
    for (unsigned seed = first; seed <= last; ++seed) {
        // Printed before the trial, so the seed is known even if the process dies without an
        // exception.
        if (chosen != nullptr)
            std::fprintf(stderr, "seed %u\n", seed);
        try {
            Mutator mutator(seed);
            trial(mutator);
        } catch (const std::exception& error) {
            throw std::runtime_error("Seed " + std::to_string(seed) + ": " + error.what());
        }
    }
}

}  // namespace kadro
