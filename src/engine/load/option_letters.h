// What the option letters of the data file mean to the engine.
#pragma once

#include <string_view>

namespace kadro::engine {

struct ElementRecord;
struct LessonRecord;

/// Set the flag of every letter that the kind knows. Upper and lower case differ.
void options_apply(ElementRecord& element, std::string_view letters);
void options_apply(LessonRecord& lesson, std::string_view letters);

}  // namespace kadro::engine
