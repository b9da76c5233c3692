#pragma once

#include <string_view>

#include "zar/draw/scene.h"

// What the synoptic pages are made of. Later items cover earlier ones: a valve hides the line that
// it sits on, so the order of drawing is part of each page.

namespace zar::synoptic {

struct Caption {
    std::string_view text;
    Point at;
};

/// A rectangle by two opposite corners.
struct Box {
    Point corner;
    Point opposite;
};

// All in the current colour.
void drawCaptions(Painter& paint, double size, Several<Caption> captions);
void drawCentredCaptions(Painter& paint, double size, Several<Caption> captions);
void drawBoxes(Painter& paint, Several<Box> boxes);
void fillBoxes(Painter& paint, Several<Box> boxes);
void drawStrips(Painter& paint, Several<Points> strips);

/// Clears the boxes, as for a label that sits on an edge. Leaves the background colour selected.
void drawPatches(Painter& paint, Several<Box> boxes);

/// Four units to each side, with a thin edge. Leaves the ordinary line width selected.
void drawArrowhead(Painter& paint, Point base, Direction direction, double length,
                   Fill fill = Fill::Solid);

/// Thick green: what carries power, fuel, air or pressure.
void selectFlow(Painter& paint);
void selectGreenOrWhite(Painter& paint, bool live);
void selectGreenOrAmber(Painter& paint, bool live);
void selectWhiteOrAmber(Painter& paint, bool normal);

/// The mirror image about the vertical line at `axisX`, until the scope ends.
Placement mirroredAbout(Painter& paint, double axisX);

/// Draws the left half, and again as its mirror image.
template <class Half>
void drawBothHalves(Painter& paint, double axisX, Half half) {
    half();
    const auto mirrored = mirroredAbout(paint, axisX);
    half();
}

/// The system variable of one of several like units: ("gen", 3, "fault") reads "gen3fault".
double unitValue(Scene& scene, std::string_view prefix, int unit, std::string_view suffix = {});
bool unitOn(Scene& scene, std::string_view prefix, int unit, std::string_view suffix = {});

/// As the four-engine pages judge it.
bool engineRunning(const Cockpit& cockpit, int engine);

}  // namespace zar::synoptic
