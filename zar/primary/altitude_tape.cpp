#include "zar/primary/altitude_tape.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/baro_setting.h"
#include "zar/primary/rolling_digits.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kDigitWindow{5, -16, 65, 32};
constexpr double kGroundBandBelow = 1500;  // ft
constexpr double kMinimumsReach = 476;     // ft

/// Height on the tape of what lies `feet` above the aircraft.
double heightOf(const Cockpit& cockpit, double feet) {
    return feet / cockpit.handover.altTapeScale;
}

void clipToTape(Painter& paint, const Cockpit& cockpit, double left = -10, double width = 80) {
    const double reach = cockpit.handover.zarTapeShift != 0 ? 135 : 120;
    paint.ScissorSet({left, -reach, width, 2 * reach});
}

/// The scale repeats itself every 1000 ft, so one strip is scrolled round and round.
void drawScale(Painter& paint, const Cockpit& cockpit) {
    const int feet = nearest(cockpit.flight.altitude);
    const auto scrolled = paint.translated({0, heightOf(cockpit, -(feet % 1000))});
    paint.call(feet < 1000 ? List::AltitudeTapeBelowZero : List::AltitudeTape);
}

/// The hatched ground, and a line that rises from it along the edge of the tape.
void drawGroundBand(Painter& paint, const Cockpit& cockpit) {
    const double radioAlt = cockpit.flight.radioAlt;
    if (radioAlt >= kGroundBandBelow) return;

    clipToTape(paint, cockpit, 0, 50);
    const auto placed = paint.translated({0, heightOf(cockpit, -radioAlt) - 5});
    radioAlt > 500 ? paint.glWhite() : paint.glDimmedAmber();
    paint.Mygllinewidth(2);
    for (int x = 0; x <= 60; x += 4) paint.glLine({x, -3}, {x - 10, 7});
    paint.glLine({0.5, -3}, {0.5, 250});
    clipToTape(paint, cockpit);
}

void drawMinimumsPointer(Painter& paint, const Cockpit& cockpit, bool alerting) {
    const EfisState& efis = cockpit.display.efis;
    const double above =
        limited(cockpit.display.minimums2 - cockpit.flight.altitude, kMinimumsReach);
    const auto placed = paint.translated({0, heightOf(cockpit, above)});

    alerting ? paint.glDimmedAmber() : paint.glGreen();
    paint.Mygllinewidth(3);
    const bool radioOnly = efis.switchedOn(efis_switch::kRadioMinimumsOnly);
    if (!radioOnly) paint.glLine({0, 0}, {50, 0});
    if (!radioOnly || !efis.switchedOn(efis_switch::kBaroMinimumsOnly)) {
        paint.call(List::MinimumsPointer);
    }
}

/// Rules above and below a whole thousand, and bold ticks on it and on the 500s beside it. The
/// thousand stands at `height`; the 500s are placed from the exact altitude.
void drawThousandMark(Painter& paint, const Cockpit& cockpit, double height, double feet) {
    paint.Mygllinewidth(2);
    paint.lines({{8, height - 8}, {47, height - 8}, {8, height + 8}, {47, height + 8}});
    paint.Mygllinewidth(6);
    paint.glLine({0, height}, {8, height});
    for (const double half : {-500, 500}) {
        const double tick = heightOf(cockpit, feet + half - cockpit.flight.altitude);
        paint.glLine({0, tick}, {7, tick});
    }
    paint.Mygllinewidth(2);
}

/// The strip carries only the hundreds of each label.
void drawThousands(Painter& paint, const Cockpit& cockpit) {
    const double altitude = cockpit.flight.altitude;
    paint.glWhite();
    for (int step = -3; step <= 3; ++step) {
        const double feet = 200 * (std::floor(altitude / 200) + step);
        const double height = heightOf(cockpit, nearest(feet - altitude));
        if (mod(feet, 1000) == 0) drawThousandMark(paint, cockpit, height, feet);
        if (feet < 1000) continue;
        paint.glText(formatNumber(std::floor(feet / 1000), "0"),
                     {feet < 10000 ? 17 : 9, height - 5}, 18);
    }
}

void drawReadout(Painter& paint, double altitude) {
    paint.call(List::AltitudeReadoutBox);
    drawFigures(paint, altitudeFigures(altitude), kDigitWindow);
    if (altitude <= 0 || altitude >= 9980) return;

    // A hatch fills the place of the ten thousands.
    const auto placed = paint.translated({19, -6.5});
    paint.glGreen();
    paint.Mygllinewidth(2);
    paint.lines(
        {{0, 5}, {2, 0}, {0, 10}, {4, 0}, {0, 15}, {6, 0}, {2, 15}, {6, 5}, {4, 15}, {6, 10}});
}

void drawMetricReadout(Painter& paint, double altitude) {
    paint.myglColor5f(kBlack);
    paint.fillRect({16, 18}, {65, 31});
    paint.glWhite();
    paint.Mygllinewidth(2);
    paint.glBox({16, 18}, {65, 31});
    drawMetres(paint, altitude, {19, 20});
}

/// The 737's pressurisation panel is set for another airport than the plan's.
bool landingAltitudeWrong(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const int elevation = cockpit.map.planRunwayElevation;
    return cockpit.aircraft.is737 && cockpit.link.systemsPresent &&
           elevation != kNoRunwayElevation &&
           std::abs(elevation - scene.sysVars.GetSysVar("landalt")) > 300;
}

void drawFoot(Scene& scene, Stamp& altDisagreeTime) {
    Painter& paint = scene.paint;
    const auto placed = paint.translated({10, -10});
    drawBaroSetting(scene);

    if (altimetersDisagree(scene.cockpit, altDisagreeTime, scene.clock.now())) {
        paint.glDimmedAmber();
        paint.glTextCenter("ALT DISAGREE", {21, -131}, 12);
    }
    if (landingAltitudeWrong(scene)) {
        paint.glDimmedAmber();
        paint.glTextCenter("LDG", {61, -121}, 12);
        paint.glTextCenter("ALT", {61, -131}, 12);
    }
}

void takeSelections(Cockpit& cockpit) {
    if (cockpit.settings.customerLayout) cockpit.display.altReadoutToggle = false;
    if (!cockpit.link.connected) {
        cockpit.autopilot.apAltitude = std::floor(cockpit.input.mcpAltDisplay / 100) * 100;
    }
    readStdSwitch(cockpit);
}

}  // namespace

void crtZARAltTape(Scene& scene, AltitudeTapeMemory& memory, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    takeSelections(cockpit);
    if (!primaryPowered(cockpit)) return;

    const bool captainSide = cockpit.display.captainSide;
    const bool showsGround = !cockpit.program.customerPanelStarted();
    const double now = scene.clock.now();
    const auto placed = paint.translated(origin);
    const auto clipFrame = paint.clipFrame();
    cockpit.handover.tapeOffset = cockpit.handover.zarTapeShift != 0 ? 20 : 0;
    clipToTape(paint, cockpit);

    drawScale(paint, cockpit);
    if (showsGround) drawGroundBand(paint, cockpit);
    memory.bug.draw(paint, cockpit);
    if (showsGround) {
        BaroMinimumsAlert& minimums = memory.baroMinimums.of(captainSide);
        minimums.update(cockpit, now);
        drawMinimumsPointer(paint, cockpit, minimums.baroMinimumsAlert);
    }
    drawThousands(paint, cockpit);
    drawReadout(paint, cockpit.flight.altitude);

    drawSelectedAltitude(paint, cockpit, origin);
    memory.alert.draw(paint, cockpit, now);
    drawFoot(scene, memory.altDisagreeTime.of(captainSide));
    if (cockpit.display.metricAltShown) drawMetricReadout(paint, cockpit.flight.altitude);
}

}  // namespace zar
