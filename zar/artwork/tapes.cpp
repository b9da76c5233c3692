// The primary flight display's heading scale and its speed, altitude and vertical speed tapes.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"
#include "zar/artwork/scales.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/palette.h"

namespace zar {
namespace {

constexpr double kTapeWidth = 50;

constexpr std::array<Point, 12> kVerticalSpeedQuads{{{3, 100},
                                                     {17, 100},
                                                     {30, 40},
                                                     {3, 40},
                                                     {3, 40},
                                                     {3, -40},
                                                     {30, -40},
                                                     {30, 40},
                                                     {3, -100},
                                                     {17, -100},
                                                     {30, -40},
                                                     {3, -40}}};

void compileHeadingScale(Painter& paint, const Settings& settings) {
    paint.compile(List::HeadingScaleBackground, [&] {
        const std::vector<double> arc = steps(-60, 51, 1);
        selectTapeColour(paint, settings);
        fillBetween(paint, {0, 80}, 142, arc);
        paint.Mygllinewidth(1);
        paint.loop(pointsAt(142, arc));
    });
    paint.compile(List::HeadingScalePointer, [&] {
        paint.glWhite();
        for (const double width : {1.5, 1.0}) {
            paint.Mygllinewidth(width);
            paint.loop({{0, 143}, {-6, 153}, {6, 153}});
        }
    });
    paint.compile(List::HeadingScaleTicks, [&] {
        selectWhite(paint, 2);
        for (int heading = 0; heading <= 180; heading += 5) {
            paint.glArcLine({}, 141, headingArcScale * heading, heading % 10 == 0 ? -6 : -4);
        }
    });
    paint.compile(List::HeadingScaleBug, [&] {
        drawHeadingBug(paint, {.innerRadius = 142,
                               .outerRadius = 149,
                               .halfAngle = 3,
                               .notchHalfAngle = 1.5,
                               .baseThroughTip = false});
    });
    paint.compile(List::HeadingScaleTrackLine, [&] {
        paint.glWhite();
        paint.lines({{0, 0}, {0, 140}, {-5, 115}, {5, 115}});
    });
}

void compileAltitudeTape(Painter& paint, const Settings& settings, double altTapeScale) {
    const auto compileStrip = [&](List list, double bottom, const AltitudeStrip& strip) {
        paint.compile(list, [&] {
            selectTapeColour(paint, settings);
            paint.fillRect({0, bottom}, {kTapeWidth, 600});
            paint.myglColor5f(kWhite);
            paint.Mygllinewidth(3);
            drawAltitudeStrip(paint, strip);
        });
    };
    compileStrip(List::AltitudeTape, -200,
                 {.lowestFeet = -600, .feetPerUnit = altTapeScale, .labelX = 26});
    compileStrip(
        List::AltitudeTapeBelowZero, -600,
        {.lowestFeet = -1200, .feetPerUnit = altTapeScale, .labelX = 26, .signedBelowZero = true});

    paint.compile(List::MinimumsPointer, [&] {
        paint.Mygllinewidth(2);
        paint.loop({{0, 0}, {-9, 10}, {-9, -10}});
    });
    paint.compile(List::SelectedAltitudeBug, [&] {
        paint.loop({{-5, -5}, {-5, -18}, {15, -18}, {15, 18}, {-5, 18}, {-5, 5}, {0, 0}});
    });
    paint.compile(List::AltitudeReadoutBox, [&] {
        drawOpaqueOutline(
            paint, {{16, 6}, {10, 0}, {16, -6}, {16, -18}, {65, -18}, {65, 18}, {16, 18}}, 2);
    });
}

void compileSpeedTape(Painter& paint, const Settings& settings) {
    paint.compile(List::SpeedTapeBackground, [&] {
        selectTapeColour(paint, settings);
        paint.fillRect({0, -130}, {kTapeWidth, 500});
        paint.glWhite();
    });
    paint.compile(List::SpeedTapeWithTicks, [&] {
        paint.call(List::SpeedTapeBackground);
        paint.glDWhite();
        paint.Mygllinewidth(3);
        for (int knots = 0; knots <= 260; knots += 10)
            paint.glLine({43, 2 * knots}, {kTapeWidth, 2 * knots});
        paint.glWhite();
    });
    paint.compile(List::SpeedReadoutBox, [&] {
        paint.glDefaultColor();
        paint.fillRect({-1, 18}, {37, -18});
        paint.polygon({{37, 6}, {43, 0}, {37, -6}});
        selectWhite(paint, 2);
        paint.loop({{37, 6}, {43, 0}, {37, -6}, {37, -18}, {-2, -18}, {-2, 18}, {37, 18}});
    });
}

void drawVerticalSpeedScale(Painter& paint, const Settings& settings) {
    selectTapeColour(paint, settings);
    paint.quads(kVerticalSpeedQuads);
    // The same corners again, as one loop: most of it crosses the fill in the fill's own colour.
    paint.loop(kVerticalSpeedQuads);

    paint.glDWhite();
    paint.Mygllinewidth(3);
    paint.glLine({10, 0}, {30, 0});
    for (const int rate : {500, 1000, 1500, 2000, 4000, 6000}) {
        const int y = nearest(VSIAlt(rate));
        paint.lines({{13, y}, {16, y}, {13, -y}, {16, -y}});
    }

    paint.glWhite();
    for (const int thousands : {1, 2, 6}) {
        const int y = nearest(VSIAlt(1000 * thousands));
        for (const int height : {y, -y}) paint.glText(numberText(thousands), {-1, height - 4}, 13);
    }

    paint.glDefaultColor();
    paint.glQuad({-1, -30}, {11, -20}, {11, 20}, {-1, 30});
}

}  // namespace

void compileTapes(Painter& paint, const Settings& settings, double altTapeScale) {
    compileHeadingScale(paint, settings);
    compileAltitudeTape(paint, settings, altTapeScale);
    compileSpeedTape(paint, settings);
    paint.compile(List::VerticalSpeedScale, [&] { drawVerticalSpeedScale(paint, settings); });
}

}  // namespace zar
