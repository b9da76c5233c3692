#include "zar/config/speed_selection.h"

#include <cstdlib>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kVref40Margin = 1.04;

/// After preflight, a CDU speed above this is taken as it stands, kt.
constexpr int kLowestCduSpeed = 100;

/// The speed of the last table called `name`; 0 when there is none.
double speedNamed(const std::vector<FlapSpeed>& tables, std::string_view name,
                  std::string_view otherName) {
    double knots = 0;
    for (const FlapSpeed& table : tables) {
        if (table.name == name || table.name == otherName) knots = table.knots;
    }
    return knots;
}

double stallSpeedFor(const std::vector<FlapSpeed>& tables, std::string_view flaps) {
    return speedNamed(tables, flaps, flaps == "UP" ? "0" : flaps);
}

/// A setting without a table takes that of the smallest flap setting.
double landingSpeedFor(const std::vector<FlapSpeed>& tables, std::string_view flaps) {
    double knots = flaps.empty() ? 0 : speedNamed(tables, flaps, flaps);
    if (knots != 0) return knots;

    double smallestSetting = 100;
    for (const FlapSpeed& table : tables) {
        if (valueOf(table.name) >= smallestSetting) continue;
        smallestSetting = valueOf(table.name);
        knots = table.knots;
    }
    return knots;
}

/// The crew's own entries are negative in the CDU's record; anything else gives 0.
int crewEntry(int cduKnots) { return cduKnots < 0 ? -cduKnots : 0; }

/// In preflight only the crew's entries count, and a VREF from the table is marked by its sign.
void chooseVSpeeds(SimAutopilotData& shown, const CduTypeRecord& cdu, const TakeoffSpeeds& takeoff,
                   double landing) {
    const bool preflight = cdu.cduPreflight;
    shown.v1Speed = preflight ? crewEntry(cdu.cduV1) : nearest(takeoff.v1);
    shown.vrSpeed = preflight ? crewEntry(cdu.cduVR) : nearest(takeoff.vr);
    shown.v2Speed = preflight ? crewEntry(cdu.cduV2) : nearest(takeoff.v2);
    shown.vrefSpeed = cdu.cduVref < 0 ? -cdu.cduVref : nearest(preflight ? -landing : landing);
}

void preferCduSpeeds(SimAutopilotData& shown, const CduTypeRecord& cdu) {
    if (cdu.cduV1 > kLowestCduSpeed) shown.v1Speed = cdu.cduV1;
    if (cdu.cduVR > kLowestCduSpeed) shown.vrSpeed = cdu.cduVR;
    if (cdu.cduV2 > kLowestCduSpeed) shown.v2Speed = cdu.cduV2;
    if (cdu.cduVref > kLowestCduSpeed) shown.vrefSpeed = cdu.cduVref;
}

void logSpeeds(Log& log, const SimAutopilotData& shown, const CduTypeRecord& cdu) {
    const auto digits = [](auto... knots) { return join(plainText(knots)...); };
    log.WriteLog("v1 vr v2 vref" + digits(cdu.cduV1, cdu.cduVR, cdu.cduV2, cdu.cduVref) +
                 " (craft)");
    log.WriteLog("v1 vr v2 vref (current)" +
                 digits(shown.v1Speed, shown.vrSpeed, shown.v2Speed, shown.vrefSpeed));
}

}  // namespace

void selectSpeeds(Cockpit& cockpit, const TypeFileResult& file, Log& log) {
    AircraftType& aircraft = cockpit.aircraft;
    CduTypeRecord& cdu = cockpit.cdu;
    const std::string_view flaps = trimmedLeft(cockpit.handover.speedTapeVar);
    if (!cockpit.autopilot.cduRunning()) cdu.cduPreflight = false;

    aircraft.stallSpeed = stallSpeedFor(aircraft.vssTable, flaps);
    chooseVSpeeds(cockpit.autopilot, cdu, file.takeoff, landingSpeedFor(aircraft.vrefTable, flaps));
    logSpeeds(log, cockpit.autopilot, cdu);

    if (file.flaps40Row) aircraft.vref40 = nearest(*file.flaps40Row * kVref40Margin);
    if (cdu.cduLandingFlaps == "40") aircraft.vref40 = std::abs(cdu.cduVref);

    if (cdu.cduPreflight) {
        log.WriteLog("Preflight On");
    } else if (cockpit.autopilot.cduRunning()) {
        preferCduSpeeds(cockpit.autopilot, cdu);
    }
}

}  // namespace zar
