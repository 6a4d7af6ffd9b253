// Checks all that placing and removing keep up to date against a count from scratch.
#pragma once

#include <string>
#include <vector>

namespace kadro::engine {

struct Model;

/// One line for each disagreement of cells, shared lists, room counts and class-subject items with
/// the lessons' position lists; none for a sound model. A collision that was not taken back is a
/// disagreement. Day marks depend on history and are not checked.
std::vector<std::string> grids_recount(const Model& model);

}  // namespace kadro::engine
