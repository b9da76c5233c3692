#include "zar/nd/radar_test.h"

#include <cmath>

#include "zar/artwork/builders.h"
#include "zar/base/clock.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kOuterRadius = 270;
constexpr double kSweepDegreesPerSecond = 15;

void drawColourBands(Painter& paint) {
    paint.glRed();
    paint.glCircleFill({}, 252);
    paint.glDimmedYellow();
    paint.glCircleFill({}, 126);
    paint.glGreen();
    paint.glCircleFill({}, 63);
    paint.glDefaultColor();
    paint.glCircleFill({}, 31.5);
}

/// Half a disc that starts behind the aircraft and turns clockwise.
void drawSweepMask(Painter& paint, double seconds) {
    const auto turned = paint.rotated(180 - seconds * kSweepDegreesPerSecond);
    paint.glDefaultColor();
    fillBetween(paint, {}, kOuterRadius, steps(-91, 90, 1));
}

void drawTurbulenceBand(Painter& paint, double from, double to) {
    constexpr double kInnerRadius = 0.2 * kOuterRadius;
    constexpr double kPiece = 5;
    paint.glMagenta();
    for (const double angle : steps(from, to - kPiece, kPiece)) {
        paint.glQuad(compassPoint(kOuterRadius, angle), compassPoint(kOuterRadius, angle + kPiece),
                     compassPoint(kInnerRadius, angle + kPiece), compassPoint(kInnerRadius, angle));
    }
}

}  // namespace

void drawRadarTest(Scene& scene, Stamp& wxrTestStart) {
    if (!scene.cockpit.display.radarTestRunning()) return wxrTestStart.clear();
    const double now = scene.clock.now();
    if (!wxrTestStart.isSet()) wxrTestStart.set(now);

    // Timed on the clock of the day, which starts again at midnight: there the mask jumps once.
    const auto timeOfDay = [](double seconds) { return std::fmod(seconds, kSecondsPerDay); };
    const double started = now - wxrTestStart.age(now);

    Painter& paint = scene.paint;
    drawColourBands(paint);
    drawSweepMask(paint, std::abs(timeOfDay(now) - timeOfDay(started)));
    drawTurbulenceBand(paint, 265, 280);
    drawTurbulenceBand(paint, 80, 100);
    paint.glDefaultColor();
    paint.fillRect({-200, 0}, {200, -30});

    paint.glRed();
    paint.glText("WINDSHEAR", {80, 180}, 14);
    paint.glAmber();
    paint.glText("WXR", {-150, 100}, 10);
    paint.glText("TEST", {-150, 90}, 10);
}

}  // namespace zar
