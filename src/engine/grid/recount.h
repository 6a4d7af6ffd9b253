// Checks all that placing and removing keep up to date against a count from scratch.
#pragma once

#include <string>
#include <vector>

namespace kadro::engine {

struct Model;

/// One line for each disagreement of cells, shared lists, room counts and class-subject items with
/// the lessons' position lists; none for a sound model. A class or teacher cell is fixed exactly
/// when the position of the lesson that it shows is, since a save takes the mark from the cells. A
/// collision that was not taken back is a disagreement. Day marks depend on history and are not
/// checked, nor are fixed rooms, which the room optimisation sets on its own.
std::vector<std::string> grids_recount(const Model& model);

}  // namespace kadro::engine
