#include "zar/primary/selected_altitude.h"

#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/primary/symbols.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kFeetPerMetre = 3.281;
constexpr double kBugReach = 399;        // ft
constexpr double kAcquiringFrom = 750;   // ft from the selection
constexpr double kAcquiredWithin = 200;  // ft
constexpr double kLandingFlaps = 12200;  // flap word beyond which leaving the altitude is meant
constexpr double kFlashSeconds = 0.25;

/// The panel hardware's window counts, rather than a constraint of the CDU.
bool showsPanelWindow(const Settings& settings) {
    return settings.apElan && settings.showMCPAltitude;
}

double squareLayoutLift(const Cockpit& cockpit) {
    return cockpit.handover.zarTapeShift != 0 ? 20 : 0;
}

double shownSelection(const Cockpit& cockpit, bool directorsTarget) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    if (showsPanelWindow(cockpit.settings)) return autopilot.mcpAltitude();
    return directorsTarget ? autopilot.fdTargetAltitude : autopilot.selectedAltitude();
}

}  // namespace

void SelectedAltitudeBug::draw(Painter& paint, const Cockpit& cockpit) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    selAltSmoothed_ = eased(selAltSmoothed_, autopilot.selectedAltitude(), 8);
    const double feet =
        showsPanelWindow(cockpit.settings) ? autopilot.mcpAltitude() : selAltSmoothed_;
    const int above = nearest(limited(feet - cockpit.flight.altitude, kBugReach));

    const auto placed = paint.translated({0, above / cockpit.handover.altTapeScale});
    if (cockpit.settings.customerLayout && autopilot.mcpAltitude() != 0) {
        paint.glDefaultColor();
        paint.Mygllinewidth(5);
        paint.call(List::SelectedAltitudeBug);
    }
    if (feet == 0) return;
    paint.glMagenta();
    paint.Mygllinewidth(3);
    paint.call(List::SelectedAltitudeBug);
}

void drawSelectedAltitude(Painter& paint, Cockpit& cockpit, Point tapeOrigin) {
    if (cockpit.display.metricAltShown) {
        paint.glMagenta();
        drawMetres(paint, shownSelection(cockpit, cockpit.settings.apElan),
                   {1, 143 + squareLayoutLift(cockpit)});
    }
    cockpit.settings.showMCPAltitude = true;
    if (cockpit.settings.customerLayout2) {
        drawCustomerPlate(paint, {171 - tapeOrigin.x, 140}, {119 - tapeOrigin.x, 121});
    }

    const double feet = shownSelection(cockpit, cockpit.autopilot.vnavActive);
    const double thousands = std::floor(feet / 1000);
    const double base = 125 + cockpit.handover.tapeOffset;
    paint.glMagenta();
    paint.glText(padLeft(formatNumber(thousands, "0"), 2), {9, base}, 18);
    paint.glText(formatNumber(std::floor(feet - 1000 * thousands), "000"), {27, base}, 15);
}

void AltitudeAlert::draw(Painter& paint, Cockpit& cockpit, double now) {
    timeAcquisition(cockpit, now);
    bool& deviating = cockpit.autopilot.altAlertActive;
    if (cockpit.systems.flapPosition() > kLandingFlaps) deviating = false;

    if (deviating) {
        altAlertTime_.clear();
        // A phase lasts more than its quarter second, not just that long.
        if (altAlertBlinkTime_.dueMoreThan(kFlashSeconds, now))
            altAlertBlinkOn_ = !altAlertBlinkOn_;
        selectBlinkingAmber(paint, altAlertBlinkOn_);
        paint.Mygllinewidth(3);
        paint.loop({{16, 6}, {10, 0}, {16, -6}, {16, -18}, {65, -18}, {65, 18}, {16, 18}});
        paint.Mygllinewidth(1);
    } else if (altAlertTime_.within(90, now)) {
        paint.glWhite();
        paint.Mygllinewidth(2);
        paint.glBoxWH({8, 123 + squareLayoutLift(cockpit), 41, 15});
        paint.Mygllinewidth(1);
    }
}

void AltitudeAlert::timeAcquisition(const Cockpit& cockpit, double now) {
    const double toGo = std::abs(cockpit.flight.altitude - cockpit.autopilot.selectedAltitude());
    if (toGo < kAcquiredWithin || toGo >= kAcquiringFrom) {
        altAlertTime_.clear();
    } else if (toGo > kAcquiredWithin || panelAlerted_) {
        altAlertTime_.set(now);
    }
    panelAlerted_ = hasAny(cockpit.autopilot.mcpFlags, mcp_flag::kAltitudeApproaching);
}

void drawMetres(Painter& paint, double feet, Point start) {
    paint.glText(PadFormat(nearest(feet / kFeetPerMetre), "    0"), start, 15);
    paint.glBlue();
    paint.glText("     M", start + Point{9, 0}, 12);
}

}  // namespace zar
