#include "zar/nd/annunciations.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/data/system_variables.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/navaid_layer.h"
#include "zar/nd/traffic_layer.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

/// A line of the column on the left.
void drawLabel(Scene& scene, std::string_view text, Point place) {
    const Point column = scene.cockpit.aircraft.efis737 ? Point{-124, -62} : Point{-150, 0};
    scene.paint.myglColor5f(kMapCyan);
    scene.paint.glText(text, column + place, 10);
}

void drawMapOptions(Scene& scene) {
    using namespace efis_switch;
    const EfisState& efis = scene.cockpit.display.efis;
    if (efis.switchedOn(kAirports)) drawLabel(scene, "ARPT", {0, -40});
    if (efis.switchedOn(kFixes)) drawLabel(scene, "WPT", {0, -50});
    if (efis.switchedOn(kVorStations | kNdbStations)) drawLabel(scene, "STA", {0, -60});
}

/// Whether the mode line said anything.
bool drawRadarMode(Scene& scene, std::string_view mode, double tilt) {
    drawLabel(scene, mode, {0, -70});
    drawLabel(scene, join(tilt >= 0 ? "+" : "", plainText(tilt)), {0, -79});
    return !mode.empty();
}

/// Whether anything was written on the line of the mode.
bool drawRadarLabel(Scene& scene) {
    static constexpr std::array kRemoteModes{"WX", "WX+T", "WXR(VAR)", "MAP", "TEST"};
    constexpr double kFarthestPicture = 640;  // NM
    const Cockpit& cockpit = scene.cockpit;
    WeatherRadar& radar = scene.navData.weather;

    // One source of pictures sends this in place of its true reference.
    GeoPoint& reference = radar.picture.wxrRef;
    if (reference == GeoPoint{1, -109}) reference = {34, -118};

    if (const int remote = cockpit.map.wxrRemoteMode; remote != 0) {
        // The tilt stands until a picture says otherwise. The picture keeps its own code, which
        // places it.
        radar.wxrTilt = cockpit.map.wxrRemoteTilt;
        const auto* name = remote > 0 ? elementAt(kRemoteModes, remote - 1) : nullptr;
        return drawRadarMode(scene, name ? *name : "", radar.wxrTilt);
    }
    if (GreatCircle(reference, aircraftPosition(cockpit)) < kFarthestPicture) {
        return drawRadarMode(scene, radar.wxrTurbulence ? "WXR+TURB" : "WXR",
                             radar.picture.fromRadar() ? radar.wxrTilt : 1);
    }
    if (cockpit.aircraft.customer == kCustomerNoIrsNoWxr) return false;
    scene.paint.plainColour(Colour::grey(0.8));
    scene.paint.glText("NO WXR", cockpit.aircraft.efis737 ? Point{-124, -131} : Point{-150, -71},
                       10);
    return true;
}

/// Its line is the radar's too, so it gives way to the right while the radar says something there.
void drawTerrainLabel(Scene& scene, bool lineTaken) {
    const Cockpit& cockpit = scene.cockpit;
    if (!scene.navData.terrain.available() || cockpit.settings.terrainOff) return;
    drawLabel(scene, "TERR", {lineTaken ? 40 : 0, -69});
}

struct TcasLabel {
    std::string_view system;
    std::string_view state;
};

TcasLabel tcasLabel(const Cockpit& cockpit) {
    constexpr auto kRemoteOff = static_cast<TcasMode>(9);
    const EfisState& efis = cockpit.display.efis;
    const TcasMode mode = efis.tcasMode;
    if (cockpit.alerts.tcasTestTime.isSet()) return {"TCAS", "TEST"};
    if ((mode >= TcasMode::Off && mode <= TcasMode::CallSigns) || mode == kRemoteOff) {
        return {"TCAS", "OFF"};
    }
    const bool advisoriesOnly =
        mode == TcasMode::TaOnly || (mode == TcasMode::TaRa && cockpit.flight.onGround());
    return {efis.tcasTrafficShown ? "TFC" : "", advisoriesOnly ? "TA ONLY" : ""};
}

void settleTcasMode(Cockpit& cockpit) {
    constexpr auto kLastTrafficMode = static_cast<TcasMode>(6);
    EfisState& efis = cockpit.display.efis;
    if (efis.tcasMode == TcasMode::Standby && cockpit.settings.tcasNoCallSign) {
        efis.tcasMode = TcasMode::Off;
    }
    if (efis.tcasMode < TcasMode::TaOnly || efis.tcasMode > kLastTrafficMode) {
        efis.tcasTrafficShown = false;
    }
}

void drawTcasLabel(Scene& scene) {
    Painter& paint = scene.paint;
    settleTcasMode(scene.cockpit);
    const auto [system, state] = tcasLabel(scene.cockpit);

    paint.glDefaultColor();
    paint.fillRect({-155, -85}, {-130, -95});
    if (state == "TA ONLY") paint.fillRect({-155, -95}, {-110, -105});

    paint.myglColor5f(kMapCyan);
    if (state == "OFF") paint.glAmber();
    if (scene.cockpit.aircraft.efis737) {
        paint.glText(system, {-115, 170}, 12.5);
        paint.glText(state, {-115, 160}, 12.5);
    } else {
        paint.glText(system, {-150, -93}, 10);
        paint.glText(state, {-150, -103}, 12);
    }
}

void drawFmcSource(Scene& scene) {
    constexpr double kBothOnLeft = 0;
    constexpr double kBothOnRight = 2;
    const double source = scene.sysVars.GetSysVar("FMCSource");
    const bool left =
        source == kBothOnLeft || (source != kBothOnRight && scene.cockpit.display.captainSide);
    scene.paint.glTextCenter(left ? "FMC L" : "FMC R", {left ? -60 : 60, -136}, 10);
}

/// Required and actual navigation performance, NM.
struct Performance {
    double rnpValue;
    double anpValue;
};

Performance performanceOn(const PlanLeg* leg, double radioAltitude) {
    enum Phase { kDeparture = 1, kEnRoute, kArrival, kApproach };
    const int phase = leg && leg->rnpCode > 10 ? leg->rnpCode / 10 : 0;
    if (phase == kApproach && radioAltitude < 2500) return {0.06, 0.03};
    if (phase == kDeparture || phase == kArrival || phase == kApproach) return {1, 0.3};
    return {2, phase == kEnRoute ? 0.6 : 0.3};
}

void drawPerformance(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const auto drawColumn = [&](std::string_view title, double miles, double x) {
        scene.paint.glTextCenter(title, {x, -126}, 10);
        scene.paint.glTextCenter(PadFormat(miles, "0.00"), {x, -136}, 10);
    };
    const auto [required, actual] = performanceOn(
        scene.navData.plan.planLegs.at(cockpit.map.activeLeg()), cockpit.flight.rawRadioAlt);
    drawColumn("RNP", required, -20);
    drawColumn("ANP", actual, 20);
}

}  // namespace

void drawMapLabels(Scene& scene, const TrafficMemory& traffic) {
    const Cockpit& cockpit = scene.cockpit;
    drawMapOptions(scene);
    const bool radarLine = cockpit.display.efis.wxrOn && drawRadarLabel(scene);
    drawTerrainLabel(scene, radarLine);

    const bool trafficKnown = !traffic.table.targets().empty() && cockpit.map.routeListState == 0;
    if (trafficKnown || cockpit.display.efis.tcasMode != TcasMode::Off ||
        cockpit.alerts.tcasTestTime.isSet()) {
        drawTcasLabel(scene);
    }
}

void drawTrafficAlert(Scene& scene) {
    const int advisories = scene.cockpit.alerts.vsiState;
    const bool resolution = hasAny(advisories, traffic_advisory::kResolution);
    if (!resolution && hasAny(advisories, traffic_advisory::kTraffic)) {
        scene.paint.glAmber();
    } else if (resolution || testTrafficShown(scene)) {
        scene.paint.glRed();
    } else {
        return;
    }
    scene.paint.glText("TRAFFIC", {97, 56}, 16);
}

void drawFmcStatus(Scene& scene) {
    const SimAutopilotData& autopilot = scene.cockpit.autopilot;
    scene.paint.glGreen();
    if (scene.cockpit.link.systemsPresent) drawFmcSource(scene);

    const bool lnav = autopilot.lnavActive || autopilot.apModeNibble == ArmedRollMode::Lnav;
    if (autopilot.cduRunning() && lnav) drawPerformance(scene);
}

}  // namespace zar
