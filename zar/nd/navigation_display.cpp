#include "zar/nd/navigation_display.h"

#include "zar/base/clock.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/plan_view.h"
#include "zar/nd/compass_rose.h"
#include "zar/nd/expanded_map.h"
#include "zar/nd/information_layer.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"
#include "zar/nd/plan_mode.h"

namespace zar {
namespace {

constexpr int kCaptainPlanFlag = 0x5870;
constexpr int kFirstOfficerPlanFlag = 0x5878;

void watchTraffic(Scene& scene, TrafficMemory& traffic) {
    Cockpit& cockpit = scene.cockpit;
    const EfisState& efis = cockpit.display.efis;
    if (cockpit.systems.irsAligned() && efis.tcasMode != TcasMode::Off && showsMap(efis)) {
        crtTCAS(scene, traffic);
    }
    traffic.advisories.expire(cockpit, scene.clock.now());
}

void settleMode(Cockpit& cockpit) {
    EfisState& efis = cockpit.display.efis;
    if (cockpit.aircraft.efis737) {
        if (efis.mode() == NdMode::Unnamed) efis.ndModeName = "AC";
        if (efis.mode() == NdMode::Plan) efis.ndModeName = "PC";
    }
    if (efis.mode() != NdMode::Unnamed) {
        efis.ndFormat = efis.centred() ? NdFormat::Centred : NdFormat::Expanded;
    }
    followNdMode(cockpit);
}

bool showsRose(const EfisState& efis) {
    if (efis.mode() == NdMode::Unnamed) {
        return efis.ndFormat == NdFormat::Vor || efis.ndFormat == NdFormat::Approach;
    }
    return efis.centred() && efis.mode() != NdMode::Map && efis.mode() != NdMode::Plan;
}

/// The arc is made smaller, so that more of it fits.
void drawWidenedArc(Scene& scene, NdMemory& memory, Point centre) {
    constexpr double kScale = 0.85;
    const auto shrunk = scene.paint.scaled(kScale);
    scene.cockpit.handover.ndGroupScale = kScale;
    crtNDMapArc(scene, memory, (centre - Point{0, 61}) * (1 / kScale));
    scene.cockpit.handover.ndGroupScale = 1;
}

void drawMapOrPlan(Scene& scene, NdMemory& memory, Point centre) {
    const Settings& settings = scene.cockpit.settings;
    const EfisState& efis = scene.cockpit.display.efis;
    const Point arcCentre = centre - kArcToDisplayCentre;

    if (efis.mode() == NdMode::Plan) {
        if (efis.centred() || settings.planCtrOnly) return crtNDPlanCtr(scene, arcCentre);
        return crtNDMapPlan(scene, arcCentre);
    }
    const bool namedArc = efis.mode() != NdMode::Unnamed && !efis.centred();
    if (namedArc && settings.arc45 && !settings.customerLayout) {
        return drawWidenedArc(scene, memory, centre);
    }
    crtNDMapArc(scene, memory, arcCentre);
}

void drawStyleMessage(Scene& scene, Point centre) {
    constexpr double kShownSeconds = 3;
    const DisplayState& display = scene.cockpit.display;
    if (!display.ndStyleMessageTime.within(kShownSeconds, scene.clock.now())) return;

    const double halfWidth = 3 * static_cast<double>(display.ndStyleMessage.size());
    scene.paint.glWhite();
    scene.paint.glText(display.ndStyleMessage, centre - Point{halfWidth, 162}, 12);
}

}  // namespace

void selectNdSources(Cockpit& cockpit) {
    if (!cockpit.link.connected) cockpit.autopilot.hdgBugVar = cockpit.input.mcpHeading;

    auto& [shown, captains, firstOfficers, eachSideItsOwn] = cockpit.systems.irsNotAligned;
    if (cockpit.link.systemsPresent && eachSideItsOwn) {
        shown = cockpit.display.captainSide ? captains : firstOfficers;
    }
}

void exchangePlanCentre(Scene& scene, NdMemory& memory) {
    MapState& map = scene.cockpit.map;
    const DisplayState& display = scene.cockpit.display;
    if (const auto centres = scene.link.getVAVIWaypoint()) {
        map.simPathPart1 = identText(centres->captain);
        map.simPathPart2 = identText(centres->firstOfficer);
    }

    const std::string& centre = display.captainSide ? map.simPathPart1 : map.simPathPart2;
    if (auto& seen = memory.planCentreSeen.of(display.captainSide); seen != centre) {
        seen = centre;
        LoadPlan(scene);
    }
    scene.link.fsWriteD(display.captainSide ? kCaptainPlanFlag : kFirstOfficerPlanFlag,
                        display.efis.mode() == NdMode::Plan ? 1.0 : 0.0);
}

void crtNDMainProc(Scene& scene, NdMemory& memory, Point centre) {
    Cockpit& cockpit = scene.cockpit;
    if (cockpit.input.dragScale != 0) {
        scene.paint.glDefaultColor();
        scene.paint.fillRect(centre - Point{150, 150}, centre + Point{150, 180});
    }
    watchTraffic(scene, memory.traffic);
    settleMode(cockpit);

    if (showsRose(cockpit.display.efis)) {
        crtNDInfoMap(scene, memory, centre, InfoForm::Whole, InfoDimmer::ByTheRose);
        crtNDRose(scene, memory, centre);
    } else {
        drawMapOrPlan(scene, memory, centre);
        crtNDInfoMap(scene, memory, centre);
    }
    drawStyleMessage(scene, centre);
}

}  // namespace zar
