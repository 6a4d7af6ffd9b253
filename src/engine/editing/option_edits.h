// Changes the option letters in the records, where the next load and main menu I find them.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

namespace option {
inline constexpr char none = ' ';
inline constexpr char soft_requests = 'B';
inline constexpr char fixed = 'X';
inline constexpr char ignores_wanted = 'Z';
}  // namespace option

/// `to_set` takes the first blank column unless it is there already; either letter may be
/// `option::none`. A lesson gets Z only when it has wishes that a load would place it by.
void lesson_option_letter_set(Model& model, const LessonRecord& lesson, char to_clear, char to_set);

/// The same for a class, a teacher or a room.
void element_option_letter_set(Model& model, const GridElement& element, char to_clear,
                               char to_set);

}  // namespace kadro::engine
