#include "zar/eicas/information_lines.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/data/trim_axis.h"
#include "zar/eicas/alert_rules.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/engine_readings.h"
#include "zar/link/sim_texts.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// The height of each line.
enum Line {
    kType = 155,
    kTemperature = 145,
    kTransponder = 135,
    kRadio = 125,
    kTrim = 115,
    kSpeedbrake = 105,
    kPitotHeat = 95,
    kBrakes = 85,
    kCabinSigns = 75,
};

constexpr double kFirstColumn = -10;
constexpr double kSecondColumn = 40;

constexpr int kAutobrakeOff = 1;
constexpr std::string_view kAutobrakeTexts[] = {"AUTOBRAKE RTO", "AUTOBRAKE OFF", "AUTOBRAKE 1",
                                                "AUTOBRAKE 2",   "AUTOBRAKE 3",   "AUTOBRAKE MAX",
                                                "AUTOBRAKE RTO"};

void write(Painter& paint, Line line, std::string_view text, double x = kFirstColumn) {
    paint.glText(text, {x, static_cast<int>(line)}, 10);
}

/// A word of four decimal digits, a nibble each.
std::string packedDigits(int word) {
    return std::string(rightOf("000" + hexText(static_cast<std::uint32_t>(word)), 4));
}

void drawAdvisory(Scene& scene, AdvisoryText& advisory) {
    constexpr int kLineLength = 60;
    if (!scene.cockpit.settings.advDisp) return;
    advisory.GetAdvText(scene.link, scene.clock);
    scene.paint.glText(leftOf(advisory.advText(), kLineLength), {-220, 205}, 12);
    scene.paint.glText(mid(advisory.advText(), kLineLength + 1, kLineLength), {-220, 195}, 12);
}

void drawFlightLines(Painter& paint, const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    write(paint, kType, capitals(cockpit.aircraft.acType));
    write(paint, kType,
          join(formatNumber(flight.utcHours(), "00"), formatNumber(flight.utcMinutes(), "00"), "Z"),
          kSecondColumn);
    write(paint, kTemperature, "TAT " + formatNumber(flight.totalAirTemperature(), "0.0"));
    write(paint, kTemperature, "OAT " + formatNumber(staticAirTemperature(cockpit), "0.0"),
          kSecondColumn);

    const int squawk = cockpit.nav.xpdrCode;
    const bool decimal = cockpit.link.xpValue1 != 0;
    const std::string com = packedDigits(cockpit.nav.com1Freq);
    write(paint, kTransponder,
          "XPDR " + (decimal ? formatNumber(squawk, "0000") : packedDigits(squawk)));
    write(paint, kRadio, join("COM 1", leftOf(com, 2), ".", rightOf(com, 2)));
}

/// Green on the ground while the trim is set for take-off.
void drawTrim(Painter& paint, const Cockpit& cockpit) {
    const AircraftType& type = cockpit.aircraft;
    const double word = cockpit.systems.stabiliserTrim();
    paint.glWhite();
    if (type.trimScaleMin == 0 && type.trimScaleMax == 0) {
        return write(paint, kTrim, "TRIM " + plainText(nearest(nominalTrimUnits(word))));
    }

    const bool hasBand = nearest(type.trimMin) != 0 || nearest(type.trimMax) != 0;
    if (hasBand && cockpit.flight.onGround() && trimBand(type, word) != TrimBand::Outside) {
        paint.glGreen();
    }
    write(paint, kTrim, "TRIM " + formatNumber(CalibrateAxis(type, word), "0.0"));
}

void drawSpeedbrake(Painter& paint, const Cockpit& cockpit) {
    const double lever = cockpit.systems.spoilers();
    if (lever < kSpoilersStowedBelow) {
        paint.glWhite();
        if (cockpit.flight.altitude < 10000) write(paint, kSpeedbrake, "SPL RET");
    } else if (cockpit.engines.speedbrakeArmed() && lever <= kSpoilersArmed) {
        paint.glLightGreen();
        write(paint, kSpeedbrake, "SPL ARM");
    } else if (lever >= kSpoilersArmed) {
        const double percent = 100 * (lever - kSpoilersArmed) / (kRawFullScale - kSpoilersArmed);
        paint.glRed();
        write(paint, kSpeedbrake, join("SPL ", plainText(nearest(percent)), "%"));
    }
}

void drawPitotHeat(Painter& paint, const Cockpit& cockpit) {
    if (!cockpit.systems.pitotHeatOn()) {
        paint.glRed();
        write(paint, kPitotHeat, "PITOT HEAT OFF");
    } else if (cockpit.flight.radioAlt < 500) {
        paint.glWhite();
        write(paint, kPitotHeat, "PITOT HEAT ON");
    }
}

/// X-Plane gives 1 for a set parking brake. From here on this frame reads it as the other
/// simulators give it, so that the displays drawn later take it for a brake that holds.
void takeXPlanesParkingBrake(SimSystemsData& systems, const SimLinkState& link) {
    constexpr double kXPlaneSet = 1;
    constexpr double kSet = 32768;
    if (link.xpValue1 != 0 && systems.simOut9 == kXPlaneSet) systems.simOut9 = kSet;
}

/// The systems program's autobrake setting, in green, goes before the simulator's switch.
void drawBrakes(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const int ownSwitch = nearest(cockpit.systems.autobrakeSwitch());
    if (!pageHasSidePanel(cockpit.display)) return;
    if (cockpit.flight.radioAlt >= 2500 && ownSwitch == kAutobrakeOff) return;

    if (parkingBrakeOn(cockpit)) {
        paint.glRed();
        return write(paint, kBrakes, "PARK BRAKE SET");
    }
    if (!cockpit.link.connected) return;

    const int reported = nearest(scene.sysVars.GetSysVar("qvautobrake"));
    reported != 0 ? paint.glGreen() : paint.glWhite();
    if (const auto* text = elementAt(kAutobrakeTexts, reported != 0 ? reported : ownSwitch)) {
        write(paint, kBrakes, *text);
    }
}

std::string_view cabinSignsText(const SimSystemsData& systems) {
    if (systems.noSmokingSign) return systems.seatbeltSign ? "PASS SIGNS ON" : "NO SMOKE ON";
    return systems.seatbeltSign ? "SEATBELTS ON" : "";
}

}  // namespace

void drawControlPositions(Scene& scene) {
    constexpr double kUnitsPerWord = 30 / kRawFullScale;
    Painter& paint = scene.paint;
    const SimSystemsData& systems = scene.cockpit.systems;
    paint.call(List::ControlPositionFrame);

    const Point wheel = Point{systems.aileron(), systems.elevator()} * kUnitsPerWord;
    const double rudder = nearest(15 + systems.rudderInput * kUnitsPerWord);
    paint.glWhite();
    paint.fillRect(Rect::around(Point{15, -80} + wheel, 4, 4));
    paint.triangles({{rudder, -116}, {rudder - 4, -120}, {rudder + 4, -120}});
}

void drawInformationLines(Scene& scene, AdvisoryText& advisory) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    paint.glWhite();
    drawAdvisory(scene, advisory);
    drawFlightLines(paint, cockpit);
    write(paint, kCabinSigns, cabinSignsText(cockpit.systems));
    drawTrim(paint, cockpit);
    drawSpeedbrake(paint, cockpit);
    drawPitotHeat(paint, cockpit);
    takeXPlanesParkingBrake(scene.cockpit.systems, cockpit.link);
    drawBrakes(scene);
}

}  // namespace zar
