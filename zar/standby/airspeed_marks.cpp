#include "zar/standby/airspeed_marks.h"

#include <algorithm>

#include "zar/base/number_text.h"
#include "zar/primary/flap_schedule.h"
#include "zar/state/cockpit.h"

namespace zar {

std::optional<FlapDetent> followFlapLever(Cockpit& cockpit) {
    setFlapLeverPos(cockpit.handover, cockpit.systems.flapLever());
    const int number = detentAt(cockpit.aircraft, cockpit.handover.flapLeverPos);
    if (number == 0) return std::nullopt;
    const FlapDetent detent = cockpit.aircraft.flapDetent(number);
    cockpit.handover.speedTapeVar = detentText(detent);
    return detent;
}

double machLimited(const Cockpit& cockpit, double placard) {
    const SimFlightData& flight = cockpit.flight;
    if (flight.ias == 0 || flight.mach <= 0.2) return placard;
    return std::min(placard, flight.ias / flight.mach * cockpit.aircraft.mmo);
}

double selectedKnots(const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    if (!cockpit.autopilot.machSelected) return cockpit.autopilot.selectedAirspeed();
    return flight.mach != 0 ? cockpit.autopilot.selectedMach() * flight.ias / flight.mach : 0;
}

std::string machWindowText(double mach) { return mach > 0.4 ? PadFormat(mach, ".00") : ""; }

}  // namespace zar
