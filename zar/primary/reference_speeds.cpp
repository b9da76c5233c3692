#include "zar/primary/reference_speeds.h"

#include <algorithm>

#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/flap_tracker.h"
#include "zar/primary/speed_scale.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTakeoffWindowSeconds = 10;
constexpr double kFastestReference = 300;  // kt
constexpr double kNotSetUpTo = 10;         // kt
constexpr double kAwaited = 2;             // stands for a speed that has been asked for
constexpr double kTakeoffReach = 100;      // of the marks, from the pointer
constexpr double kLandingReach = 120;

/// What the CDU's speed page is set to.
enum class SpeedEntry { Automatic = 0, V1 = 1, Vr = 2, Vref = 4, Set = 6, Reset = 60 };

SpeedEntry speedEntry(const SimAutopilotData& autopilot) {
    return static_cast<SpeedEntry>(autopilot.cduValue3 / 256);
}

bool isSet(double knots) { return std::abs(knots) > kNotSetUpTo; }

void drawNoSpeedsFlag(Painter& paint, bool is747) {
    paint.glDimmedAmber();
    if (is747) {
        paint.glText("NO", {54, 104}, 10);
        paint.glText("V-", {54, 95}, 10);
        paint.glText("SPD", {54, 86}, 10);
        return;
    }
    paint.glText("NO", {55, 72}, 14);
    paint.glText("V", {58, 53}, 14);
    paint.glText("S", {58, 37}, 14);
    paint.glText("P", {58, 24}, 14);
    paint.glText("D", {58, 11}, 14);
}

/// The white bug that stands a margin above V2 or VREF.
void drawMarginBug(Painter& paint, double height) {
    const auto placed = paint.translated({0, height});
    paint.glWhite();
    paint.polygon({{48, -2}, {44, 0}, {48, 2}, {55, 2}, {55, -2}});
}

// Take-off

bool takeoffSpeedsMissing(const Cockpit& cockpit) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    return cockpit.flight.radioAlt < 80 && speedEntry(autopilot) != SpeedEntry::Set &&
           !(isSet(autopilot.vrSpeed) && isSet(autopilot.v1Speed));
}

void askForTakeoffSpeeds(Cockpit& cockpit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    if (!autopilot.cduRunning()) cockpit.aircraft.typeReloadPending = true;
    autopilot.v1Speed = autopilot.vrSpeed = autopilot.v2Speed = kAwaited;
}

void drawV1(Painter& paint, const Cockpit& cockpit) {
    const double v1 = cockpit.autopilot.v1Speed;
    const double height = tapeHeight(v1, cockpit.flight.ias);
    if (v1 <= kNotSetUpTo || std::abs(height) >= kTakeoffReach) return;
    paint.glText("V1", {53, height - 3}, 11);
    paint.rawLineWidth(2);
    paint.glLine({43, height}, {52, height});
}

/// Until it comes into sight, the speed is written at the top of the tape.
void drawVr(Painter& paint, const Cockpit& cockpit) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    const double ias = cockpit.flight.ias;
    const bool announcesV1 = cockpit.settings.showV1OnGround;
    const double announced = announcesV1 ? autopilot.v1Speed : autopilot.vrSpeed;
    if (announced <= kNotSetUpTo) return;

    if (std::abs(tapeHeight(announced, ias)) < kTakeoffReach) {
        const double height = tapeHeight(autopilot.vrSpeed, ias);
        const bool clearOfV1 = std::abs(autopilot.v1Speed - autopilot.vrSpeed) > 3;
        paint.glText(clearOfV1 ? " VR" : "  R", {53, height - 3}, 11);
        paint.Mygllinewidth(2);
        paint.glLine({47, height}, {52, height});
    } else if (announced > ias) {
        const double top = cockpit.handover.zarTapeShift != 0 ? 120 : 106;
        paint.glText(announcesV1 ? "V1" : "VR", {54, top}, 12);
        paint.glText(formatNumber(announced, "0"), {54, top - 9}, 12);
    }
}

// Approach

/// "30/142", once the CDU knows both; else empty.
std::string landingFlapsAndSpeed(const CduTypeRecord& cdu) {
    const std::string_view flaps = trimmedRight(cdu.cduLandingFlaps);
    if (flaps.empty() || cdu.cduVref == 0) return {};
    return join(flaps, "/", plainText(std::abs(cdu.cduVref)));
}

void drawVref(Painter& paint, const Cockpit& cockpit, double vref) {
    const double height = tapeHeight(vref, cockpit.flight.ias);
    const std::string detail = std::abs(height) > 88 ? landingFlapsAndSpeed(cockpit.cdu) : "";
    const std::string knots = formatNumber(vref, "0");

    paint.glGreen();
    if (std::abs(height) < kLandingReach) {
        paint.glText("REF", {52, height - 3}, 11);
        paint.glText(detail, {52, height - 15}, 11);
        paint.Mygllinewidth(3);
        paint.glLine({40, height}, {50, height});
    } else if (cockpit.aircraft.is737) {
        const double base =
            (height > 0 ? 115 : -105) - (cockpit.handover.zarTapeShift != 0 ? 11 : 0);
        paint.glText("REF", {55, base}, 12);
        paint.glText(detail.empty() ? knots : detail, {55, base - 10}, 12);
    } else {
        paint.glText("REF " + knots, {55, -113}, 12);
    }
}

bool needsLandingSpeed(const Cockpit& cockpit, const FlapTracker& flaps) {
    return cockpit.aircraft.is747 && cockpit.flight.radioAlt < 10000 &&
           !cockpit.autopilot.togaActive && flaps.extending() && cockpit.handover.flapLeverPos > 18;
}

}  // namespace

bool TakeoffWindow::update(bool onGround, double now) {
    if (onGround) {
        takeoffWindowStart_.clear();
        return true;
    }
    if (!takeoffWindowStart_.isSet()) takeoffWindowStart_.set(now);
    return takeoffWindowStart_.within(kTakeoffWindowSeconds, now);
}

void acceptSpeedEntries(Cockpit& cockpit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    if (!cockpit.link.connected && cockpit.input.mcpAirspeed != 0) {
        autopilot.simOut6 = cockpit.input.mcpAirspeed;
    }
    for (double* knots :
         {&autopilot.v1Speed, &autopilot.vrSpeed, &autopilot.v2Speed, &autopilot.vrefSpeed}) {
        if (*knots > kFastestReference) *knots = 0;
    }
    takeCduSpeeds(autopilot);
}

void takeCduSpeeds(SimAutopilotData& autopilot, CduCodes codes) {
    const SpeedEntry page = speedEntry(autopilot);
    if (page == SpeedEntry::Automatic) return;
    if (page == SpeedEntry::Reset && codes == CduCodes::NotAutomaticOrReset) return;
    const auto take = [&autopilot](SpeedEntry entry, double& knots) {
        const int entered = autopilot.cduSpeedEntries[static_cast<std::size_t>(entry)];
        if (entered != 0) knots = entered;
    };
    take(SpeedEntry::V1, autopilot.v1Speed);
    take(SpeedEntry::Vr, autopilot.vrSpeed);
    take(SpeedEntry::Vref, autopilot.vrefSpeed);
}

void ReferenceSpeeds::drawTakeoff(Scene& scene, bool takingOff) {
    Cockpit& cockpit = scene.cockpit;
    if (takeoffSpeedsMissing(cockpit)) {
        drawNoSpeedsFlag(scene.paint, cockpit.aircraft.is747);
        askForTakeoffSpeeds(cockpit);
    }

    scene.paint.glGreen();
    const bool landing = cockpit.handover.flapLeverPos > 35 ||
                         (cockpit.engines.higherN1() <= 40 && cockpit.flight.radioAlt >= 70);
    if (takingOff && !landing) {
        drawV1(scene.paint, cockpit);
        drawVr(scene.paint, cockpit);
    }
    drawV2(scene);
}

void ReferenceSpeeds::drawV2(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const std::string& flaps = cockpit.handover.speedTapeVar;
    const bool is737 = cockpit.aircraft.is737;
    const bool unmoved =
        is737 ? valueOf(takeoffFlapsText_) == valueOf(flaps) : takeoffFlapsText_ == flaps;
    if (!unmoved) return takeoffFlapsText_.clear();

    const bool enteredByCrew = cockpit.cdu.cduV2 < -30;
    if (!enteredByCrew) return;
    const double ias = cockpit.flight.ias;
    if (is737) {
        if (cockpit.engines.higherN1() <= 60) return;
        return drawMarginBug(scene.paint, tapeHeight(15 - cockpit.cdu.cduV2, ias));
    }

    const SimAutopilotData& autopilot = cockpit.autopilot;
    const double height = tapeHeight(autopilot.v2Speed, ias);
    if (isSet(autopilot.v2Speed) && std::abs(height) < kTakeoffReach &&
        speedEntry(autopilot) != SpeedEntry::Set) {
        scene.paint.glText("V2", {52, height - 3}, 11);
        scene.paint.Mygllinewidth(2);
        scene.paint.glLine({48, height}, {52, height});
    }
}

double ReferenceSpeeds::drawApproach(Scene& scene, const FlapTracker& flaps) {
    const Cockpit& cockpit = scene.cockpit;
    const double vref = cockpit.autopilot.vrefSpeed;
    if (cockpit.flight.radioAlt >= 20000) return 0;
    if (vref <= 0) {
        if (needsLandingSpeed(cockpit, flaps)) drawNoSpeedsFlag(scene.paint, true);
        return 0;
    }

    const auto markMargin = [&](double knots) {
        if (valueOf(cockpit.handover.speedTapeVar) <= 10) return;
        drawMarginBug(scene.paint, tapeHeight(knots, cockpit.flight.ias));
    };
    if (flaps.panelSpeed() != 0) {
        flapSpeedSmoothed_ = eased(flapSpeedSmoothed_, flaps.panelSpeed(), 10);
        const bool bothRun = std::min(cockpit.engines.n1Eng1Disp, cockpit.engines.n1Eng2Disp) > 18;
        markMargin(bothRun ? flapSpeedSmoothed_ + 20 : 0);
        return flapSpeedSmoothed_;
    }
    if (!isSet(vref) || cockpit.autopilot.togaActive) return 0;
    markMargin(vref + 20);
    if (cockpit.handover.flapLeverPos >= 0) drawVref(scene.paint, cockpit, vref);
    return vref;
}

void ReferenceSpeeds::latchTakeoffFlaps(const Cockpit& cockpit, bool takingOff) {
    if (takingOff || prevTakeoffWindow_) takeoffFlapsText_ = cockpit.handover.speedTapeVar;
    prevTakeoffWindow_ = takingOff;
}

}  // namespace zar
