#include "zar/standby/isis.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/base/text.h"
#include "zar/link/sim_link.h"
#include "zar/standby/drums.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Colour kCaseGrey = Colour::grey(0.3);
constexpr Rect kSpeedTape{-100, -95, 30, 179};
constexpr Rect kAltitudeTape{70, -95, 30, 179};
constexpr Rect kHeadingStrip{-70, -95, 140, 20};

constexpr int kStandbySettingWord = 0x553E;
constexpr int kStandardSetting = 16212;  // sixteenths of a hectopascal
constexpr double kLowestSetting = 20;    // inHg
constexpr double kFeetPerInch = 285 / 0.2992;
/// A hair below 1013 / 29.92: 7.48 in shows 253.2.
constexpr double kHectopascalsPerInchIsis = 33.85695187;

/// Works from the true altitude, so that turning the main altimeter's knob does not move it.
double measureAltitude(Scene& scene, double& qnhEstimate, double stbyBaroInHg) {
    const SimFlightData& flight = scene.cockpit.flight;
    if (stbyBaroInHg == 0) return flight.altitude;
    if (stbyBaroInHg < kLowestSetting)
        scene.link.WriteSimInt(kStandbySettingWord, kStandardSetting);

    const double qnh =
        scene.cockpit.nav.baroInHg + (flight.trueAltitude() - flight.altitude) / kFeetPerInch;
    qnhEstimate = eased(qnhEstimate, qnh, qnhEstimate == 0 ? 1 : 50);
    return flight.trueAltitude() - (qnhEstimate - stbyBaroInHg) * kFeetPerInch;
}

void drawCase(Painter& paint) {
    paint.Mygllinewidth(1);
    paint.plainColour(kCaseGrey);
    paint.glBox({-100, -95}, {100, 84});
    paint.glBox({-100, -95}, {-70, 84});
    paint.glBox({100, -95}, {70, 84});
    paint.glBox({-100, -75}, {100, -95});
    paint.glBox({-70, -70}, {70, 70});
    paint.glDWhite();
    paint.polygon({{0, -76}, {-4, -69}, {4, -69}});
}

/// Fills `area` in grey and clips to it, ready for ticks and labels.
void beginScale(Painter& paint, const Rect& area) {
    clipHere(paint, area);
    paint.plainColour(kCaseGrey);
    paint.fillRect(area);
    paint.glDWhite();
    paint.Mygllinewidth(3);
}

void drawHeadingStrip(Painter& paint, double magHeading) {
    constexpr double kUnitsPerDegree = 2.32;
    beginScale(paint, kHeadingStrip);
    for (int step = -4; step <= 5; ++step) {
        const double degrees = 10 * (std::floor(magHeading / 10) + step);
        const double x = kUnitsPerDegree * (degrees - magHeading);
        const double halfway = x + 5 * kUnitsPerDegree;
        paint.lines({{x, -75}, {x, -81}, {halfway, -75}, {halfway, -78}});
        paint.glTextCenter(plainText(intDiv(FixAngle(degrees), 10)), {x, -89}, 10);
    }
}

void drawAltitudeTape(Painter& paint, double altitude) {
    constexpr double kFeetPerUnit = 5;
    beginScale(paint, kAltitudeTape);
    const int feet = mod(altitude, 1000);
    for (int mark = 100 * (feet / 100) - 600; mark <= feet + 600; mark += 100) {
        const double y = (mark - feet) / kFeetPerUnit;
        if (mark % 200 == 0) {
            paint.glTextCenter(PadFormat(mark + 2000, "000"), {85, y}, 15);
        } else {
            paint.glLine({70, y}, {80, y});
        }
    }
}

void drawSpeedTape(Painter& paint, double ias, int minIAS) {
    constexpr double kUnitsPerKnot = 2;
    beginScale(paint, kSpeedTape);
    // The ticks move in tenths of a knot, the labels smoothly.
    const double tickKnots = nearest(10 * ias) / 10.0;
    for (int step = -4; step <= 4; ++step) {
        const double knots = 20 * (std::floor(ias / 20) + step);
        const double y = kUnitsPerKnot * (knots - ias);
        const double halfway = kUnitsPerKnot * (knots + 10 - tickKnots);
        paint.glLine({-70, halfway}, {-80, halfway});
        if (knots >= minIAS) paint.glTextCenter(PadFormat(knots, "000"), {-85, y}, 16);
    }
}

/// The drums cover the last digits, so these are cut off, not rounded: 129.6 kt is not "13".
void drawReadouts(Painter& paint, double ias, double altitude) {
    paint.scissorreset();
    paint.glDefaultColor();
    paint.lines({{70, -95}, {70, 84}, {-70, -95}, {-70, 84}});
    for (const Rect& box : {Rect{48, -10, 52, 20}, Rect{-100, -10, 35, 20}}) {
        paint.glDefaultColor();
        paint.fillRect(box);
        paint.glDWhite();
        paint.glBoxWH(box);
    }
    paint.glTextCenter(PadFormat(truncateToInt(ias), "000"), {-82, 0}, 20);
    paint.glTextCenter(leftOf(PadFormat(truncateToInt(altitude), "  000"), 3), {64, 0}, 20);
}

void drawDrumBox(Painter& paint, double left, double right) {
    paint.glDefaultColor();
    paint.fillRect({left, -15}, {right, 15});
    paint.glDWhite();
    paint.Mygllinewidth(1);
    paint.strip({{left, 10}, {left, 15}, {right, 15}, {right, -15}, {left, -15}, {left, -10}});
}

void drawDrums(Painter& paint, double ias, double altitude) {
    drawDrumBox(paint, 80, 101);
    drawDrumBox(paint, -77, -64);
    clipHere(paint, {80, -15, 20, 30});
    drawDrum(paint, twentiesDrum(altitude, 81, kStandbyDrum));
    clipHere(paint, {-80, -15, 20, 30});
    for (int row = 2; row >= -1; --row) {
        const double knots = std::floor(ias) + row;
        paint.glText(lastDigit(knots), {-76, -5 + 16 * (knots - ias)}, 20);
    }
    paint.scissorreset();
}

void drawSetting(Painter& paint, const DisplayState& display, const PressureSetting& setting) {
    const bool hectopascals = display.isisBaroUnit == kIsisButtonOn ||
                              (display.isisBaroUnit == 0 && display.baroInHectopascals());
    paint.glGreen();
    if (display.isisStd) return paint.glText("STD", {45, 73}, 12);
    if (!hectopascals) return paint.glText(setting.inches() + " IN", {18, 73}, 12);
    paint.glText(setting.hectopascals(kHectopascalsPerInchIsis, "0000.0") + " HPA", {11, 73}, 12);
}

}  // namespace

void crtISIS(Scene& scene, IsisMemory& memory, const Mount& mount, double stbyBaroInHg) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    SimFlightData& flight = cockpit.flight;
    flight.ias = flight.standbyIas;
    const double altitude = measureAltitude(scene, memory.isisQnhEstimate, stbyBaroInHg);

    const auto placed = mounted(paint, mount);
    drawCase(paint);
    drawHeadingStrip(paint, flight.magHeading);
    drawIsisAttitude(paint, cockpit, memory.reset.update(cockpit, scene.clock.now()));
    drawAltitudeTape(paint, altitude);
    drawSpeedTape(paint, flight.ias, cockpit.settings.minIAS);
    drawReadouts(paint, flight.ias, altitude);
    drawSetting(paint, cockpit.display, standbySetting(cockpit, stbyBaroInHg));
    if (flight.mach > 0.4) {
        paint.glWhite();
        paint.glText("M" + formatNumber(flight.mach, ".000"), {-67, 73}, 12);
    }
    drawDrums(paint, flight.ias, altitude);
    drawIsisApproach(paint, cockpit);
    drawSelectionRing(scene, elStandbyHorizon);
}

}  // namespace zar
