#include "zar/data/power_feed.h"

#include "zar/data/interface_words.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// How long displays take to come up after the avionics switch.
struct WarmUp {
    int displays;
    double seconds;
};

constexpr WarmUp kWarmUps[] = {
    {power_off::kCaptainPrimary | power_off::kFirstOfficerPrimary, 1},
    {power_off::kCaptainNd | power_off::kFirstOfficerNd, 2},
    {power_off::kUpperEicas | power_off::kLowerEicas, 3},
};

void sendPowerWord(SimLink& link, int word) {
    link.WriteSimInt(offset::kCockpitPower, word);
    link.fsRequest();
}

void restartFadeIn(Cockpit& cockpit) {
    cockpit.display.brightness = 0;
    cockpit.display.brightnessExt = FadeIn{};
    cockpit.requests.relist = true;
}

}  // namespace

void PowerFeed::update(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    SimSystemsData& systems = cockpit.systems;
    const int received = cycle.link.fsCheck().powerBits;
    systems.cockpitPowerBits = received;

    const bool keyPressed = cockpit.input.menuState == kKeyPressed;
    const bool darkStartDue = cockpit.settings.startElecOff && !systems.elecOffStartDone;
    if (keyPressed) {
        cockpit.input.menuState = 0;
        if (received != 0) sendPowerWord(cycle.link, 0);
    } else if (darkStartDue && received == 0 && !cycle.settling) {
        sendPowerWord(cycle.link, power_off::kAll);
        systems.cockpitPowerBits = power_off::kAll;
        systems.elecOffStartDone = true;
    }

    if (received_.changed(received)) restartFadeIn(cockpit);
    if (cockpit.settings.startElecAvionics) systems.cockpitPowerBits |= unpoweredByAvionics(cycle);
}

int PowerFeed::unpoweredByAvionics(const Cycle& cycle) {
    if (!cycle.cockpit.flight.avionicsOn()) {
        if (!cycle.settling) avionicsLastOff_.set(cycle.now);
        return power_off::kAll;
    }

    int unpowered = 0;
    for (const auto& [displays, seconds] : kWarmUps) {
        if (avionicsLastOff_.within(seconds, cycle.now)) unpowered |= displays;
    }
    return unpowered;
}

}  // namespace zar
