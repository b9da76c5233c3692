// The round airspeed dials of the standby instrument and the classic panels.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"
#include "zar/artwork/scales.h"

namespace zar {
namespace {

/// Above this speed the scale is compressed.
constexpr int kKneeKnots = 250;
constexpr int kHighestKnots = 450;

struct AirspeedFace {
    const char* lowestLabel;
    double lowLabelSize;  ///< of the lowest label and of "80"
    double labelSize;
    double majorTickFrom;
    double majorTickTo;
    int minorTickKnots;     ///< below the knee
    double minorTickWidth;  ///< 0: the width that the major ticks leave
};
constexpr AirspeedFace kStandbyFace{"30", 14, 15, 90, 100, 5, 1};
constexpr AirspeedFace k767Face{"60", 15, 15, 95, 105, 2, 0};
constexpr AirspeedFace k737Face{"", 18, 18, 95, 105, 5, 0};

Point labelStart(double angle, double lead = 0) {
    return compassPoint(80, angle) + Point{-5 - lead, -5};
}

/// How far a three-digit label is moved to the left, to clear the ticks.
constexpr double labelLead(int knots) {
    if (knots <= 160) return 7;
    return knots <= 220 ? 5 : 2;
}

void drawLabels(Painter& paint, const AirspeedFace& face) {
    paint.glText(face.lowestLabel, labelStart(0), face.lowLabelSize);
    paint.glText("80", labelStart(airspeedDialAngle(80)), face.lowLabelSize);
    for (const int knots : {100, 120, 140, 160, 180, 200, 220, 240, 250, 300, 350, 400}) {
        paint.glText(std::to_string(knots), labelStart(airspeedDialAngle(knots), labelLead(knots)),
                     face.labelSize);
    }
}

void drawDial(Painter& paint, const AirspeedFace& face) {
    std::vector<double> minor;
    std::vector<double> major;
    for (int knots = 80; knots <= kHighestKnots;
         knots += knots < kKneeKnots ? face.minorTickKnots : 10) {
        const int majorKnots = knots < kKneeKnots ? 10 : 50;
        (knots % majorKnots == 0 ? major : minor).push_back(airspeedDialAngle(knots));
    }
    // The 20-knot steps below the knee end with a tick ten knots past their last step, on their
    // own law; it lies within a hundredth of a degree of the knee's own tick, which strokes it
    // again.
    constexpr double kDegreesPerKnotBelowKnee = 155.0 / 120;
    major.push_back(airspeedDialAngle(kKneeKnots - 10) + 10 * kDegreesPerKnotBelowKnee);

    paint.glWhite();
    drawTicks(paint, steps(0, 25, 5), 95, 100);
    drawLabels(paint, face);
    // Either way the dial leaves the width of its major ticks.
    const bool ownMinorWidth = face.minorTickWidth != 0;
    if (ownMinorWidth) {
        paint.Mygllinewidth(face.minorTickWidth);
        drawTicks(paint, minor, 95, 100);
    }
    paint.Mygllinewidth(2);
    drawTicks(paint, major, face.majorTickFrom, face.majorTickTo);
    if (!ownMinorWidth) drawTicks(paint, minor, 95, 100);
}

}  // namespace

void compileAirspeedDials(Painter& paint) {
    paint.compile(List::StandbyAirspeedDial, [&] {
        drawDial(paint, kStandbyFace);
        paint.glText("KNOTS", {-20, -30}, 18);
    });
    paint.compile(List::Airspeed767Dial, [&] {
        drawDial(paint, k767Face);
        paint.glBlue();
        paint.glText("KNOTS", {-35, -20}, 14);
    });
    paint.compile(List::Airspeed737Dial, [&] {
        paint.Mygllinewidth(1.5);
        drawDial(paint, k737Face);
    });
}

}  // namespace zar
