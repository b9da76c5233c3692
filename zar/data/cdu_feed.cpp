#include "zar/data/cdu_feed.h"

#include <string_view>

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kLegMarked = 0x20;
constexpr int kResetSpeeds = 0x3CC3;

// Notifications
constexpr int kNewWeather = 76;
constexpr int kNewWeatherAgain = 77;
constexpr int kNewFlight = 99;

/// By the code of a speed entry.
constexpr std::array<std::string_view, 8> kSpeedNames{"SET AUTO", "V1",  "VR",  "WT",
                                                      "VREF",     "BUG", "SET", ""};

void readModeWords(SimLink& link, SimAutopilotData& autopilot) {
    const auto [modes, present] = link.fsCDUModes();
    autopilot.cduMode1 = modes[0];
    autopilot.cduMode2 = modes[1];
    autopilot.cduMode3 = modes[2];
    autopilot.cduMode4 = modes[3];
    autopilot.cduMode5 = modes[4];
    autopilot.cduPresent = present;
    autopilot.cduPath = link.fsCDUPath();
}

}  // namespace

bool CduFeed::update(const Cycle& cycle) {
    readModeWords(cycle.link, cycle.cockpit.autopilot);
    followPlan(cycle);
    readSpeedEntry(cycle);
    return readNotification(cycle);
}

void CduFeed::followPlan(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    const reading::CduExtras extras = cycle.link.fsCDUExtras();
    cockpit.autopilot.cduExtrasFlags = extras.flags;
    if (legMarked_.arrived(hasAny(extras.planFlags, kLegMarked)) && !cycle.settling) {
        cockpit.map.planReloadCount = -std::abs(cockpit.map.planReloadCount + 1);
    }

    const EfisState& efis = cockpit.display.efis;
    if (planWord_.changed(cockpit.autopilot.cduMode4) && cockpit.autopilot.cduRunning()) {
        const bool keepsCentre = efis.ndFormat == NdFormat::Centred || efis.mode() == NdMode::Plan;
        if (!keepsCentre) cockpit.map.routeListState = 0;
        cockpit.requests.loadPlan = true;
    }
}

void CduFeed::readSpeedEntry(const Cycle& cycle) {
    SimAutopilotData& autopilot = cycle.cockpit.autopilot;
    const int word = cycle.link.qvCDUValues().value_or(autopilot.cduValue3);
    autopilot.cduValue3 = word;
    // A word that stands at 0 must not wipe the aircraft type's speeds in every frame.
    if (!speedWord_.changed(word)) return;

    const int code = word == kResetSpeeds ? 0 : word >> 8;
    const int knots = word & 0xFF;
    const std::string_view* name = elementAt(kSpeedNames, code);
    if (!name) return;

    if (code == 0) {
        autopilot.cduSpeedEntries = {};
        autopilot.v1Speed = autopilot.vrSpeed = autopilot.vrefSpeed = 0;
        autopilot.speedSelMessage = *name;
    } else {
        *elementAt(autopilot.cduSpeedEntries, code) = knots;
        autopilot.speedSelMessage = join(*name, " ", plainText(knots));
    }
    autopilot.speedSelMessageTime.set(cycle.now);
}

bool CduFeed::readNotification(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    const reading::CduData data = cycle.link.fsCDUData();
    cockpit.autopilot.cduTypeCounter = data.typeCounter & 0xFF;

    const int code = data.notification & 0xFF;
    const bool heard = cockpit.autopilot.cduRunning() && !cockpit.link.netDir.empty();
    if (!notification_.changed(code) || !heard) return false;

    if (code == kNewWeather || code == kNewWeatherAgain) cockpit.requests.loadWeatherPicture = true;
    if (code == kNewFlight) cockpit.aircraft.typeReloadPending = cockpit.requests.loadPlan = true;
    return code == kNewFlight;
}

}  // namespace zar
