// From the colour that a screen asks for to the attribute of a cell, and on to ink and paper.
//
// An attribute holds the ink in its low and the paper in its high four bits. The configuration can
// change 25 of them:
//    1 -  4  the screen itself: normal, highlight, selected, accent
//    5 - 20  the same four for each of the four window sets
//   21       the frame of a window that is being moved
//   22       the field that takes input
//   23       the titles of windows
//   24, 25   inverse text in place of dark and of light ink
#pragma once

#include "framework/screen/colour.h"
#include "framework/settings/settings.h"
#include "platform/drawing.h"

namespace kadro {

using Attribute = std::uint8_t;

class Palette {
public:
    explicit Palette(const Configuration& configuration);

    Attribute attribute(int window, Colour colour) const;
    Attribute moving_frame() const;
    Attribute input_field() const;
    Attribute window_title() const;

    static Rgb ink(Attribute attribute);
    static Rgb paper(Attribute attribute);

private:
    std::array<Attribute, Configuration::attribute_count> attributes_;
    bool colour_codes_apply_ = true;
};

}  // namespace kadro
