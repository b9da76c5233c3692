#include "zar/primary/autopilot_status.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/annunciated_modes.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

struct StatusPlace {
    Point shift;
    double textSize;
    double row = 0;  ///< Height of the text after the shift.
};

constexpr double kBoxedRow737 = -40;

/// By `AnnunciatorStyle`.
constexpr StatusPlace kPlaces[] = {
    {{0, 0}, 20}, {{126, 47}, 14}, {{130, 49}, 14}, {{110, -199}, 16}};

StatusPlace statusPlace(const Cockpit& cockpit, AnnunciatorStyle style) {
    StatusPlace place = kPlaces[static_cast<std::size_t>(style)];
    if (cockpit.handover.zarTapeShift != 0) place.shift.y = -18;
    // The 737 EFIS boxes the status in line with the modes.
    const double usualRow = style == AnnunciatorStyle::Efis737 ? kBoxedRow737 : -50;
    place.row = cockpit.settings.newPFDNDRatio ? -35 : usualRow;
    if (cockpit.settings.customerLayout2) place.row += 23;
    return place;
}

/// The crew is warned of an autopilot that would fight the take-off.
bool engagedOnGround(const Cockpit& cockpit) {
    return cockpit.autopilot.fmaApMode == AutopilotStatus::Command && cockpit.flight.rawIas < 45 &&
           !cockpit.settings.customerLayout;
}

std::string_view statusText(const Cockpit& cockpit, AutopilotStatus status) {
    return cockpit.aircraft.fmaTexts.at(FmaColumn::Status, static_cast<int>(status)).text;
}

/// The text of every status but "no autoland". It drops a flight director that is switched off.
std::string_view ordinaryText(Cockpit& cockpit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    AutopilotStatus& status = autopilot.fmaApMode;
    if (!cockpit.display.captainSide && cockpit.settings.coPilotFD && autopilot.fdOn) {
        const bool onlyDirects = autopilot.fmaPitchMode == PitchMode::None;
        return statusText(cockpit, onlyDirects ? AutopilotStatus::FlightDirector : status);
    }
    if (status == AutopilotStatus::FlightDirector) {
        if (!autopilot.fdOn) status = AutopilotStatus::None;
        // Kept in the table, where the first officer's own flight director reads it too.
        if (autopilot.fdOn && cockpit.settings.customerLayout) {
            cockpit.aircraft.fmaTexts.setText(FmaColumn::Status, 2, "FD");
        }
    }
    return statusText(cockpit, status);
}

void drawGlassBox(Painter& paint, const Cockpit& cockpit) {
    const double unshifted = cockpit.settings.customerLayout ? 13 : -10;
    const auto placed = paint.translated({0, cockpit.handover.zarTapeShift != 0 ? -13 : unshifted});
    paint.call(List::AutopilotStatusFrame);
}

void drawSingleChannel(Painter& paint, const SimAutopilotData& autopilot,
                       const StatusPlace& place) {
    const auto onRow = paint.translated({0, place.row});
    const bool withCdu = autopilot.cduState != 0;
    paint.glDimmedAmber();
    if (withCdu && autopilot.fmaPitchMode == PitchMode::Glideslope) {
        paint.glGreen();
        paint.Mygllinewidth(2.5);
        paint.loop(
            {{-27, 21}, {28, 21}, {28, 5}, {12, 5}, {12, -10}, {-12, -10}, {-12, 5}, {-27, 5}});
    }
    paint.glTextCenter("SINGLE", {-2, 12}, place.textSize - 3);
    paint.glTextCenter("CH", {withCdu ? -1 : -2, -2}, place.textSize - 1);
}

/// True when it takes the 737's form, "SINGLE CH".
bool drawNoAutoland(Painter& paint, const Cockpit& cockpit, const StatusPlace& place) {
    const AircraftType& aircraft = cockpit.aircraft;
    if (contains(aircraft.acType, "737") && !aircraft.efis737) {
        drawSingleChannel(paint, cockpit.autopilot, place);
        return true;
    }

    const std::string_view text = statusText(cockpit, AutopilotStatus::NoAutoland);
    paint.glDimmedAmber();
    if (text.size() < 6) {
        paint.glTextCenter(text, {0, place.row}, place.textSize);
    } else if (aircraft.efis737) {
        paint.glTextCenter("CH 1", {-5, kBoxedRow737}, place.textSize);
    } else {
        if (!aircraft.is747) paint.glRed();
        paint.glTextCenter(text, {-5, place.row}, 15);
    }
    return false;
}

}  // namespace

AnnunciatorStyle annunciatorStyle(const AircraftType& aircraft) {
    if (aircraft.efis737) return AnnunciatorStyle::Efis737;
    if (!aircraft.efis767) return AnnunciatorStyle::Glass;
    return aircraft.efisEADI ? AnnunciatorStyle::Eadi767 : AnnunciatorStyle::Efis767;
}

bool StatusLine::draw(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double now = scene.clock.now();
    if (cockpit.display.expandedF6Active) takeOwnSwitch(cockpit, now);
    noteChange(cockpit, now);

    paint.glLightGreen();
    if (cockpit.settings.customerLayout2) {
        paint.glDefaultColor();
        paint.fillRect({-22, -38}, {22, -15});
        paint.glGreen();
    }

    const AnnunciatorStyle style = annunciatorStyle(cockpit.aircraft);
    const StatusPlace place = statusPlace(cockpit, style);
    const bool noAutoland = cockpit.autopilot.fmaApMode == AutopilotStatus::NoAutoland;
    const bool changed = fmaApChangeTime_.within(kHighlightSeconds, now);
    if (style == AnnunciatorStyle::Glass && !noAutoland && (changed || engagedOnGround(cockpit))) {
        if (!changed) paint.glDimmedAmber();
        drawGlassBox(paint, cockpit);
    } else if (style == AnnunciatorStyle::Efis737 && changed) {
        const auto placed = paint.translated({127, place.shift.y - 49});
        paint.call(List::RollModeFrame);
    }

    const auto shifted = paint.translated(place.shift);
    if (noAutoland) return drawNoAutoland(paint, cockpit, place);
    if (engagedOnGround(cockpit)) paint.glDimmedAmber();
    paint.glTextCenter(ordinaryText(cockpit), {0, place.row}, place.textSize);
    return false;
}

/// With both sides in one window, each has a flight director switch of its own.
void StatusLine::takeOwnSwitch(Cockpit& cockpit, double now) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    const bool captainSide = cockpit.display.captainSide;
    const bool on = autopilot.fdOn = ownDirectorSwitch(cockpit);
    if (!captainSide) {
        cockpit.settings.coPilotFD = true;
        if (on && autopilot.fmaApMode == AutopilotStatus::None) {
            autopilot.fmaApMode = AutopilotStatus::FlightDirector;
        }
    }
    const bool switched = std::exchange(previousSwitch_.of(captainSide), on) != on;
    if (switched && autopilot.fmaApMode == AutopilotStatus::FlightDirector && (captainSide || on)) {
        fmaApChangeTime_.set(now);
    }
}

void StatusLine::noteChange(const Cockpit& cockpit, double now) {
    const AutopilotStatus status = cockpit.autopilot.fmaApMode;
    const bool changed = std::exchange(fmaPrevApMode_, status) != status;
    if (status == AutopilotStatus::None) return fmaApChangeTime_.clear();
    if (status == AutopilotStatus::FlightDirector && !ownDirectorSwitch(cockpit)) return;
    if (changed && status < AutopilotStatus::NoAutoland) fmaApChangeTime_.set(now);
}

}  // namespace zar
