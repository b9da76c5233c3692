#include "zar/nd/traffic_layer.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/map_layers.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kAuralCodeWord = 0x5564;
/// The `distance` of a parked or lost target, NM.
constexpr int kFarAway = 1000;
/// A target this near in height has its label beside it, ft.
constexpr int kLevelBand = 300;
constexpr double kLeastTrend = 500;  // ft/min

void defaultTo(int& setting, int value) {
    if (setting == 0) setting = value;
}

/// Above the band +1, below it -1, inside it 0. A level target counts as above.
int labelSide(int relAlt, int bandFeet) {
    const double band = bandFeet / 100.0;
    if (relAlt >= 0) return relAlt > band ? 1 : 0;
    return relAlt < -band ? -1 : 0;
}

std::string altitudeLabel(int relAlt) { return join(relAlt >= 0 ? "+" : "", plainText(relAlt)); }

ExtensionTarget judge(const Cockpit& cockpit, const reading::ExtensionTraffic& aircraft,
                      int bandFeet) {
    const Settings& settings = cockpit.settings;
    const GeoPoint position{aircraft.latitudeE5 / 1e5, aircraft.longitudeE5 / 1e5};
    const int relAlt = relativeAltitude(aircraft.altitude, cockpit.flight.trueAltitude());
    const int side = labelSide(relAlt, bandFeet);
    if (side != 0) return {position, relAlt, side, 0};

    const double miles = GreatCircle(aircraftPosition(cockpit), position);
    return {position, relAlt, side,
            (miles < settings.tcasWarnNM ? traffic_alert::kWarning : 0) |
                (miles < settings.tcasAlertNM ? traffic_alert::kAlert : 0)};
}

void makexpTCAS(Scene& scene, TrafficMemory& traffic) {
    const auto places = scene.link.xpAI();
    if (!places) return;

    Settings& settings = scene.cockpit.settings;
    traffic.xpTraffic.clear();
    traffic.xpTrafficTime.set(scene.clock.now());
    for (const reading::ExtensionTraffic& aircraft : *places) {
        if (aircraft.latitudeE5 == 0) continue;
        if (!traffic.tableBandInForce) defaultTo(settings.tcasAlertAltDiff, 800);
        defaultTo(settings.tcasWarnNM, 8);
        defaultTo(settings.tcasAlertNM, 3);
        const int band = traffic.tableBandInForce ? kLevelBand : settings.tcasAlertAltDiff;
        traffic.xpTraffic.push_back(judge(scene.cockpit, aircraft, band));
    }
}

Motion ownMotion(const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    return {aircraftPosition(cockpit), flight.trueAltitude(), flight.trueTrack(),
            flight.groundSpeed, flight.vs};
}

void judge(Cockpit& cockpit, TcasTarget& target, TrafficMemory& traffic, double now) {
    Settings& settings = cockpit.settings;
    if (target.lastUpdate.expired(settings.tcasTimeout, now)) target.targetId = 0;
    target.sighting.reset();
    target.distance = kFarAway;
    if (target.targetId == 0 || target.motion.speedKt == 0) return;

    const Motion own = ownMotion(cockpit);
    const double miles = GreatCircle(own.position, target.motion.position);
    const double feet = std::abs(own.altitudeFt - target.motion.altitudeFt);
    target.distance = nearest(miles);
    if (!(miles <= settings.tcasRange)) return;
    if (settings.tcasAltRange != 0 && feet > settings.tcasAltRange) return;

    // Every target within the traffic's range is judged, so that the crew is told of it; the
    // defaults and the band of heights come only with one that the map has room for.
    if (miles < cockpit.display.efis.ndRange) {
        defaultTo(settings.tcasWarnNM, 5);
        defaultTo(settings.tcasAlertNM, 3);
        traffic.tableBandInForce = true;
    }
    const Assessment assessment = assess(own, target.motion);
    traffic.advisories.raise(cockpit, assessment, now);
    target.sighting = {assessment.threat,
                       relativeAltitude(target.motion.altitudeFt, own.altitudeFt)};
}

/// Whether the table is being read. Only the first display of a frame asks the link for more.
bool followTrafficTable(Scene& scene, TrafficMemory& traffic, bool firstDisplay) {
    Cockpit& cockpit = scene.cockpit;
    if (!cockpit.link.connected || cockpit.display.efis.tcasMode == TcasMode::Off) return false;
    const int lastSlot = scene.link.getTCASHeader().value_or(0);
    if (lastSlot == 0) return false;

    const double now = scene.clock.now();
    if (firstDisplay) traffic.table.scan(scene.link, lastSlot, now);
    cockpit.settings.tcasWarnNM = std::min(cockpit.settings.tcasWarnNM, 5);
    if (TcasTarget* target = traffic.table.nextTarget()) judge(cockpit, *target, traffic, now);
    return true;
}

void selectThreatColour(Painter& paint, Threat threat) {
    if (threat == Threat::ResolutionAdvisory) return paint.glRed();
    if (threat == Threat::TrafficAdvisory) return paint.glAmber();
    paint.glWhite();
}

/// Like every symbol of the map, it needs a navaid database.
void drawSymbol(Scene& scene, TrafficSymbol symbol) {
    symbol.onTurningMap = false;
    if (scene.navData.navaidList.size() > 0) glTCASSymbol(scene, symbol);
}

void drawOnMap(Scene& scene, GeoPoint position, const TrafficSymbol& symbol) {
    const auto upright = scene.paint.translated(mapPoint(listProjection(scene.cockpit), position))
                             .rotated(-scene.cockpit.map.mapRotation);
    drawSymbol(scene, symbol);
}

void drawTarget(Scene& scene, const TcasTarget& target) {
    const EfisState& efis = scene.cockpit.display.efis;
    const Motion& motion = target.motion;
    if (GreatCircle(aircraftPosition(scene.cockpit), motion.position) >= efis.ndRange) return;

    const auto [threat, relAlt] = *target.sighting;
    const bool named = efis.tcasMode == TcasMode::CallSigns;
    const std::string label = named ? target.label : altitudeLabel(relAlt);
    selectThreatColour(scene.paint, threat);
    drawOnMap(scene, motion.position,
              {.label = label,
               .at = {},
               .labelSide = named ? 0 : labelSide(relAlt, kLevelBand),
               .trend = std::abs(motion.verticalRate) > kLeastTrend ? sign(motion.verticalRate) : 0,
               .threat = threat});
}

void drawTarget(Scene& scene, const ExtensionTarget& target) {
    Painter& paint = scene.paint;
    paint.glWhite();
    if (hasAny(target.tcasAlertBits, traffic_alert::kWarning)) paint.myglColor5f({1, 0.5, 0});
    if (hasAny(target.tcasAlertBits, traffic_alert::kAlert)) paint.myglColor5f({1, 0, 0});
    const std::string label = altitudeLabel(target.relAlt);
    drawOnMap(scene, target.position, {.label = label, .at = {}, .labelSide = target.labelSide});
}

bool trafficWanted(const Cockpit& cockpit) {
    const EfisState& efis = cockpit.display.efis;
    if (efis.tcasAlerting()) return efis.tcasTrafficShown;
    return efis.tcasMode == TcasMode::CallSigns && cockpit.settings.tcasCallSign;
}

constexpr std::array<TrafficSymbol, 4> kTestTraffic{{
    {"  40", {-20, 20}, 10, 1, 1, Threat::Proximate},
    {"  30", {20, 20}, 10, 1, -1, Threat::Proximate},
    {"  20", {-20, -20}, 10, 1, -1, Threat::TrafficAdvisory},
    {"  10", {20, -20}, 10, 1, -1, Threat::ResolutionAdvisory},
}};

}  // namespace

void crtTCAS(Scene& scene, TrafficMemory& traffic) {
    Cockpit& cockpit = scene.cockpit;
    // A second question in the frame would take the place of the first, whose answer is lost.
    const bool firstDisplay = !std::exchange(traffic.scanned, true);
    if (cockpit.link.xpValue1 != 0) {
        if (firstDisplay) makexpTCAS(scene, traffic);
        return;
    }
    traffic.xpTrafficTime.clear();

    TcasMode& mode = cockpit.display.efis.tcasMode;
    if (cockpit.settings.tcasOnOffOnly && mode != TcasMode::Standby) mode = TcasMode::Off;
    const bool read = followTrafficTable(scene, traffic, firstDisplay);
    traffic.tableRead = read || (!firstDisplay && traffic.tableRead);

    traffic.advisories.expire(cockpit, scene.clock.now());
    for (const int code : traffic.advisories.takeAuralCodes(cockpit)) {
        scene.link.WriteSimInt(kAuralCodeWord, code);
    }
}

void drawTraffic(Scene& scene, const TrafficMemory& traffic) {
    if (!trafficWanted(scene.cockpit)) return;
    // Places that no longer come in, from either source, are not shown as live for long. While
    // the table is read, its targets go at their turns instead.
    const auto current = [&](const Stamp& update) {
        return !update.olderThan(std::max(scene.cockpit.settings.tcasTimeout, 1),
                                 scene.clock.now());
    };

    if (current(traffic.xpTrafficTime)) {
        for (const ExtensionTarget& target : traffic.xpTraffic) drawTarget(scene, target);
        return;
    }
    for (const TcasTarget& target : traffic.table.targets()) {
        if (target.sighting && (traffic.tableRead || current(target.lastUpdate))) {
            drawTarget(scene, target);
        }
    }
}

bool testTrafficShown(const Scene& scene) {
    return scene.cockpit.alerts.tcasTestTime.expired(3, scene.clock.now());
}

void drawTrafficRing(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool wanted = cockpit.display.efis.tcasTrafficShown && cockpit.settings.tcasRing;
    if (!wanted && !cockpit.alerts.tcasTestTime.isSet()) return;

    paint.glWhite();
    for (int hour = 0; hour < 12; ++hour) {
        paint.glCircleFill(compassPoint(40, 30 * hour), hour % 3 == 0 ? 2 : 1);
    }
    if (!testTrafficShown(scene)) return;
    for (const TrafficSymbol& symbol : kTestTraffic) {
        selectThreatColour(paint, symbol.threat);
        drawSymbol(scene, symbol);
    }
}

}  // namespace zar
