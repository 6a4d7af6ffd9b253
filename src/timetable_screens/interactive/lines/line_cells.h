// What the period cells of a planning line show.
#pragma once

#include "framework/screen/colour.h"

#include <string>
#include <vector>

namespace kadro::timetable_screens {

struct InteractiveState;

struct LineCell {
    std::string text{};  ///< of any length; a cell shows what fits
    Colour colour = Colour::normal;
};

/// One cell for each visible period.
std::vector<LineCell> line_cells_compose(InteractiveState& state, int line);

}  // namespace kadro::timetable_screens
