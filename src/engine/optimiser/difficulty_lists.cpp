/*
 * Keeps lists of fixed size in which a search for 0 asks whether there is still a free place. A
 * number already listed keeps its position.
 */
#include "engine/optimiser/difficulty_lists.h"

#include <algorithm>

namespace kadro::engine {
namespace {

constexpr int recent_per_run = 3;

template <class List>
bool holds(const List& list, int number) {
    return std::find(list.begin(), list.end(), number) != list.end();
}

/// The last entry falls off.
template <class List>
void front_insert(List& list, int number) {
    std::shift_right(list.begin(), list.end(), 1);
    list.front() = number;
}

}  // namespace

void DifficultyLists::trouble_note(int lesson_number) {
    if (!holds(this_run, lesson_number))
        front_insert(this_run, lesson_number);
}

void DifficultyLists::unplaced_note(int lesson_number) {
    if (holds(unplaced, 0) && !holds(unplaced, lesson_number))
        *std::find(unplaced.begin(), unplaced.end(), 0) = lesson_number;
}

void DifficultyLists::run_close() {
    int taken = 0;
    // The first ones taken end up behind the later ones: 9, 7, 4 stand at the front of `recent` as
    // 4, 7, 9. Once `unplaced` is full, nothing is taken.
    for (const int number : this_run)
        if (number != 0 && taken < recent_per_run && holds(unplaced, 0) &&
            !holds(unplaced, number)) {
            front_insert(recent, number);
            ++taken;
        }
}

}  // namespace kadro::engine
