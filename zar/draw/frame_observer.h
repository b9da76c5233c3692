#pragma once

#include <string_view>

#include "zar/draw/primitives.h"

namespace zar {

/// What a thing is drawn with.
struct Ink {
    Colour colour = kWhite;
    double lineWidth = 1;  ///< pixels
    bool dashed = false;
    Rect clip;  ///< pixels
};

/// Is told of all that a painter draws, from inside display lists too. Places are pixels from the
/// lower left of the window.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;

    virtual void frameBegun() = 0;
    virtual void shapeDrawn(Shape shape, Points points, const Ink& ink) = 0;
    /// `cell` runs along the base line and back along the top of the capitals.
    virtual void textDrawn(std::string_view text, Points cell, const Ink& ink) = 0;
};

}  // namespace zar
