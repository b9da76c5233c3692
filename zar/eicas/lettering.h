#pragma once

#include <string>
#include <string_view>

#include "zar/draw/scene.h"

// The labels and readouts of the engine displays.

namespace zar {

inline constexpr std::string_view kCelsius =
    "\xB0"
    "C";

struct EicasLabel {
    std::string_view text;
    Point start;
    double size = 10;
};

/// In the current colour.
void drawEicasLabels(Painter& paint, Several<EicasLabel> labels);

/// "N" with the number of the spool as its index.
void drawSpoolLabel(Painter& paint, std::string_view spool, Point start, double indexSize = 10);

/// Light blue for the 737, blue for the other twins.
void selectLabelColour(Scene& scene);

/// "FU" while the fuel used is shown, else "FF".
std::string_view fuelFlowLabel(const Cockpit& cockpit);

/// `PadFormat`, except that a number too long for the pattern keeps all its digits.
std::string wholeReadout(double value, std::string_view pattern);

/// Draws that text. Its extra digits grow to the left, so the last one stays in place. For the
/// readouts that can outgrow their patterns in service, such as an EGT of 1000 or more.
void drawEngineReadout(Scene& scene, double value, std::string_view pattern, Point start,
                       double size);

/// Draws `PadFormat`'s text: a number too long for the pattern loses its first digits.
void drawPaddedReadout(Painter& paint, double value, std::string_view pattern, Point start,
                       double size);

}  // namespace zar
