// Builds the model's lessons from their entities.
#pragma once

namespace kadro::engine {

struct Model;

/// Every lesson that has a number and is not ignored, in file order, with its elements and stored
/// positions. The elements must be built; each learns which lessons name it. The `flags` byte of a
/// lesson line in the store gets the number of the line's room slot.
void lessons_build(Model& model);

}  // namespace kadro::engine
