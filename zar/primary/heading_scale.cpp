#include "zar/primary/heading_scale.h"

#include "zar/artwork/scales.h"
#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kWindow{-140, 100, 260, 80};
constexpr double kLabelRadius = 127;
constexpr double kBugReach = 43;  // degrees of heading
constexpr double kWindshearSeconds = 10;
constexpr double kPullUpSeconds = 6;

void drawFailure(Painter& paint) {
    paint.glDimmedAmber();
    paint.glTextCenter("HDG", {0, 120}, 18);
    paint.Mygllinewidth(2);
    paint.glBox({-15, 112}, {17, 128});
}

/// Draws `list` at the heading that lies `degrees` left of the aircraft's.
void drawTurned(Painter& paint, List list, double degrees) {
    const auto turned = paint.rotated(headingArcScale * degrees);
    paint.call(list);
}

void drawLabels(Painter& paint, double heading, bool north360) {
    paint.glWhite();
    for (int step = -4; step <= 5; ++step) {
        const double degrees = 10 * (std::floor(heading / 10) + step);
        int tens = nearest(FixAngle(degrees) / 10);
        if (tens == 0 && north360) tens = 36;

        const bool large = tens % 3 == 0;
        const double largeInset = tens < 10 ? 4 : tens < 20 ? 8 : 7;
        const Point inset = large ? Point{largeInset, 4} : Point{tens < 10 ? 3 : 6, 0};
        paint.glTextRotated(plainText(tens), kLabelRadius, inset,
                            headingArcScale * (degrees - heading), large ? 16 : 12);
    }
}

void drawArc(Painter& paint, const Cockpit& cockpit) {
    const double heading = cockpit.flight.magHeading;
    const auto clipFrame = paint.clipFrame();
    paint.ScissorSet(kWindow);
    paint.call(List::HeadingScaleBackground);
    // The ticks repeat every 10 degrees, so they are turned by the last digit, to a hundredth.
    drawTurned(paint, List::HeadingScaleTicks, mod(nearest(100 * heading), 1000) / 100.0 + 90);
    drawLabels(paint, heading, cockpit.settings.north360);
    drawTurned(paint, List::HeadingScaleBug,
               limited(AngleDiff(heading, cockpit.autopilot.selectedHeading()), kBugReach));
    drawTurned(paint, List::HeadingScaleTrackLine,
               AngleDiff(heading, cockpit.flight.magneticTrack()));
    paint.scissorreset();
}

void drawWarnings(Painter& paint, AlertState& alerts, double now) {
    paint.glRed();
    if (alerts.windshearShown) {
        paint.glText("WINDSHEAR", {-34, 158}, 16);
        alerts.windshearShown = !alerts.windshearSince.olderThan(kWindshearSeconds, now);
    }
    if (alerts.pullUpShown) {
        paint.glText(" PULL UP ", {-34, 158}, 16);
        if (!alerts.pullUpSince.isSet()) alerts.pullUpSince.set(now);
        alerts.pullUpShown = !alerts.pullUpSince.olderThan(kPullUpSeconds, now);
    }
}

void drawReadouts(Painter& paint, const Cockpit& cockpit) {
    if (!cockpit.aircraft.is747) {
        const int heading = nearest(FixAngle(cockpit.flight.magHeading)) % 360;
        const int shown = heading == 0 && cockpit.settings.north360 ? 360 : heading;
        paint.glWhite();
        paint.glText("HDG " + formatNumber(shown, "000"), {-100, 140}, 12);
    }
    paint.glLightGreen();
    paint.glText(cockpit.display.trueNorthReference() ? "TRU" : "MAG", {25, 104}, 13);

    // White while the flight director steers to another heading.
    const SimAutopilotData& autopilot = cockpit.autopilot;
    const bool style737 = contains(cockpit.aircraft.acType, "73");
    const bool followed =
        std::abs(AngleDiff(autopilot.selectedHeading(), autopilot.hdgBugCopy)) <= 0.5;
    style737 || followed ? paint.glMagenta() : paint.glWhite();
    paint.glText(formatNumber(nearest(FixAngle(autopilot.selectedHeading())), "000"), {-40, 104},
                 13);
    if (style737) paint.glText("H", {-20, 104}, 11);
}

}  // namespace

void crtZARHeading(Scene& scene, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!primaryPowered(cockpit)) return;

    const auto placed = paint.translated(origin + Point{0, 10});
    if (!cockpit.systems.irsAligned()) return drawFailure(paint);

    if (cockpit.link.standAloneMode) cockpit.settings.north360 = false;
    double& selected = cockpit.autopilot.hdgBugVar;
    if (selected > 32000) selected -= 65536;  // a negative 16-bit word

    drawArc(paint, cockpit);
    drawWarnings(paint, cockpit.alerts, scene.clock.now());
    drawReadouts(paint, cockpit);
    paint.call(List::HeadingScalePointer);
}

}  // namespace zar
