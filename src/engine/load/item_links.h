// Links the lessons to the pairs of class and subject that they teach.
#pragma once

namespace kadro::engine {

struct Model;

/// Builds the class-subject items, and warns of a subject that cannot be kept to one period a day.
void model_links_complete(Model& model);

}  // namespace kadro::engine
