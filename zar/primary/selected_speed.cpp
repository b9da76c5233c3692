#include "zar/primary/selected_speed.h"

#include <algorithm>
#include <utility>

#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/primary/speed_scale.h"
#include "zar/primary/symbols.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kBracketOpen = 12;
constexpr double kBracketRate = 3;  // a second

/// From the pointer to either end of the tape, kt.
double visibleKnots(const Cockpit& cockpit) { return cockpit.handover.zarTapeShift != 0 ? 68 : 60; }

/// A Mach number counts as the airspeed that it stands for at this altitude.
double selectedKnots(const Cockpit& cockpit) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    const SimFlightData& flight = cockpit.flight;
    if (!autopilot.machSelected) return autopilot.selectedAirspeed();
    return flight.mach != 0 ? autopilot.selectedMach() * flight.ias / flight.mach : 0;
}

}  // namespace

void SelectedSpeedBug::update(Cockpit& cockpit) {
    if (!cockpit.settings.apElan) {
        cockpit.autopilot.machSelected =
            hasAny(cockpit.autopilot.simOut5, autothrottle_flag::kMachHold);
    }
    const double target = std::max<double>(selectedKnots(cockpit), cockpit.settings.minIAS);
    const bool farAway = std::abs(target - selSpeedDrawn_) > visibleKnots(cockpit);
    selSpeedDrawn_ = eased(selSpeedDrawn_, target, farAway ? 2 : 5);
}

void SelectedSpeedBug::moveBrackets(bool open, double now) {
    // The frame in which the mode changes only starts the clock.
    const bool turned = std::exchange(bracketsOpening_, open) != open;
    if (!turned && bracketTime_.isSet()) {
        const double step = kBracketRate * bracketTime_.age(now);
        markerBracket_ = limited(markerBracket_ + (open ? step : -step), 0, kBracketOpen);
    }
    bracketTime_.set(now);
}

void SelectedSpeedBug::draw(Painter& paint, const Cockpit& cockpit, double now) {
    // Set with or without a marker: the customer plate above the tape is outlined in this width.
    paint.glMagenta();
    paint.Mygllinewidth(2.5);
    if (cockpit.autopilot.selectedAirspeed() == 0) return;
    const double height = limited(tapeHeight(selSpeedDrawn_, cockpit.flight.ias),
                                  kUnitsPerKnot * visibleKnots(cockpit));
    const auto placed = paint.translated({0, height});
    paint.loop({{43, 0}, {50, 5}, {65, 5}, {65, -5}, {50, -5}});

    moveBrackets(cockpit.handover.speedBracketMode, now);
    if (markerBracket_ == 0) return;
    const double reach = 5 + 1.75 * markerBracket_;
    paint.strip({{54, 5}, {54, reach}, {50, reach}});
    paint.strip({{54, -5}, {54, -reach}, {50, -reach}});
}

void drawSelectedSpeed(Painter& paint, const Cockpit& cockpit, Point tapeOrigin) {
    if (cockpit.settings.customerLayout2) {
        drawCustomerPlate(paint, {-164 - tapeOrigin.x, 140}, {-115 - tapeOrigin.x, 121});
    }
    const SimAutopilotData& autopilot = cockpit.autopilot;
    const double base = 125 + cockpit.handover.tapeOffset;
    paint.glMagenta();
    if (autopilot.machSelected) {
        paint.glText(PadFormat(autopilot.selectedMach(), ".000"), {4, base}, 18);
    } else {
        paint.glText(formatNumber(autopilot.selectedAirspeed(), "000"), {11, base}, 18);
    }
}

}  // namespace zar
