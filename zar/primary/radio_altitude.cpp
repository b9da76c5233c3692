#include "zar/primary/radio_altitude.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kCeiling = 2500;      // ft
constexpr double kFeetPerTurn = 1000;  // of the dial
constexpr double kDialRadius = 22;

double roundedDown(double feet, double step) { return step * std::floor(feet / step); }

std::string readoutText(double feet) {
    return formatNumber(feet < 100 ? nearest(feet) : roundedDown(feet, 20), "0");
}

double dialNumber(double feet) {
    if (feet > 500) return roundedDown(feet, 20);
    return roundedDown(feet, feet > 100 ? 10 : 2);
}

double dialAngle(double feet) { return feet / kFeetPerTurn * 360; }

void drawDial(Painter& paint, double radioAlt) {
    paint.Mygllinewidth(3);
    for (int angle = 0; angle <= 360; angle += 36) paint.glArcLine({}, kDialRadius, angle, -3);
    // A type's offset can leave more than 1000 ft here: the arc then winds on over its start.
    const int lastAngle = floorToInt(dialAngle(radioAlt));
    for (int angle = 0; angle <= lastAngle; ++angle) paint.glArcLine({}, kDialRadius, angle, -1);
}

void drawDecisionHeightMark(Painter& paint, int minimums, bool below) {
    if (minimums <= 0) return;
    const auto turned = paint.rotated(-dialAngle(minimums));
    below ? paint.glDimmedAmber() : paint.glGreen();
    paint.loop({{0, kDialRadius}, {3, 17}, {-3, 17}});
}

void glRoundAGL(Scene& scene, double feet) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const SimFlightData& flight = cockpit.flight;
    cockpit.settings.aoaShow = false;  // the dial stands in that gauge's place

    const double number = dialNumber(feet);
    const bool onApproach =
        number < kFeetPerTurn && flight.ias > 60 && cockpit.systems.flapPosition() > 5000;
    const bool alerting =
        onApproach && flight.radioAlt < cockpit.display.minimums && !flight.onGround();
    if (alerting && scene.clock.inFirstHalfSecond()) return;

    const auto centred =
        paint.translated(cockpit.settings.newPFDNDRatio ? Point{88, 125} : Point{87, 118});
    const auto selectColour = [&] { alerting ? paint.glDimmedAmber() : paint.glWhite(); };
    if (onApproach) {
        selectColour();
        drawDial(paint, flight.radioAlt);
        drawDecisionHeightMark(paint, cockpit.display.minimums, alerting);
    }
    selectColour();
    paint.glTextCenter("   " + formatNumber(number, "0"), {-13, 0}, 16);
}

/// On a dark ground at the foot of the horizon.
void drawBoxedReadout(Painter& paint, double feet, bool style787) {
    const auto placed = paint.translated({0, style787 ? -52 : 0});
    paint.glDefaultColor();
    paint.fillRect({-24, -92}, {23, -73});
    paint.glWhite();
    // Placed by the width of the feet before they are rounded down to 20.
    const auto digits = static_cast<double>(formatNumber(nearest(feet), "0").size());
    paint.glText(readoutText(feet), {-4.75 * digits, -89}, 20);
}

}  // namespace

void drawRadioAltitude(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    if (!(cockpit.flight.radioAlt < kCeiling) || cockpit.program.customerPanelStarted()) return;

    const double feet = std::max<double>(cockpit.flight.radioAlt - cockpit.aircraft.radioAltMax,
                                         cockpit.settings.minRadioAlt);
    if (cockpit.settings.roundAGL && !cockpit.display.display787) glRoundAGL(scene, feet);
    if (!cockpit.aircraft.is747) {
        return drawBoxedReadout(scene.paint, feet, cockpit.display.display787);
    }
    scene.paint.glWhite();
    scene.paint.glText(padLeft(readoutText(feet), 4), {65, 110}, 18);
}

}  // namespace zar
