#include "zar/primary/flight_director.h"

#include <algorithm>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/primary/annunciated_modes.h"
#include "zar/primary/flap_schedule.h"
#include "zar/primary/pitch_scale.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLargestRollCommand = 50;  // degrees
constexpr double kCaptureBand = 300;        // ft from the target altitude
constexpr double kHoldBand = 30;            // ft
constexpr double kCaptureRate = 500;        // ft/min

/// The selections, as far as a captured beam does not replace them.
GuidanceTargets capturedTargets(Scene& scene, FlightDirectorMemory& memory,
                                const AnnunciatedModes& modes) {
    Cockpit& cockpit = scene.cockpit;
    const SimAutopilotData& autopilot = cockpit.autopilot;
    GuidanceTargets targets{autopilot.hdgBugCopy, autopilot.fdTargetVs, autopilot.fdTargetAltitude};
    if (cockpit.settings.apElan) return targets;
    if (modes.hdgSelEngaged && !modes.approachModeSelected) return targets;

    const auto station = [&scene] { return scene.link.fsILS().value_or(reading::IlsStation{}); };
    ApproachCapture& capture = memory.capture;
    if (modes.approachModeSelected) capture.request();
    const bool underWay = capture.approachState() != ApproachState::Inactive;
    if (modes.approachModeSelected || (underWay && !memory.navLockActive)) {
        capture.Approach(cockpit, station(), targets, scene.clock.now());
    }
    if (modes.navModeSelected || memory.navLockActive) {
        capture.Nav1Lock(cockpit, station(), targets, scene.clock.now());
        memory.navLockActive = true;
    }
    return targets;
}

// Roll

void holdTakeoffHeading(const Cockpit& cockpit, double& togaHeading) {
    const SimFlightData& flight = cockpit.flight;
    if (!cockpit.autopilot.togaActive || flight.radioAlt >= 400) {
        togaHeading = 0;
    } else if (flight.radioAlt < 60) {
        togaHeading = flight.magHeading;
    }
}

double headingToFly(const SimAutopilotData& autopilot, double togaHeading, double target) {
    if (autopilot.lnavActive || autopilot.appLocActive) return autopilot.apHeading;
    return togaHeading != 0 ? togaHeading : target;
}

double bankLimit(const Cockpit& cockpit) {
    if (cockpit.systems.flapPosition() > 0) return cockpit.settings.refBankFlaps;
    const bool guided = cockpit.autopilot.engaged() || cockpit.autopilot.fdOn;
    return guided ? cockpit.settings.refBankClean : 30;
}

double commandedBank(const Cockpit& cockpit, double headingError) {
    const double size = std::abs(headingError);
    if (!cockpit.settings.fdCross) {
        return size < 10 ? headingError : sign(headingError) * bankLimit(cockpit);
    }
    if (size < 0.2) return 0;
    if (size < 5) return 3 * headingError;
    return sign(headingError) * (size <= 20 ? 15 : 20);
}

void commandRoll(Cockpit& cockpit, FlightDirectorMemory& memory, double target, double now) {
    const double heading = headingToFly(cockpit.autopilot, memory.togaHeading, target);
    const double bank = commandedBank(cockpit, AngleDiff(heading, cockpit.flight.magHeading));
    const double secondsPerDegree = cockpit.settings.fdCross ? 0.1 : 0.25;

    if (floorToInt(bank) == floorToInt(memory.fdBankFollower)) {
        memory.fdBankFollower = bank;
    } else if (memory.fdBankStepTime.olderThan(secondsPerDegree, now)) {
        memory.fdBankFollower += sign(bank - memory.fdBankFollower);
        memory.fdBankStepTime.set(now);
    }
    cockpit.autopilot.fdBarRoll =
        limited(memory.fdBankFollower - cockpit.flight.bank, kLargestRollCommand);
}

// Pitch

double pitchGain(const Cockpit& cockpit) {
    const CduTypeRecord& cdu = cockpit.cdu;
    if (cdu.cduFdPitchGainLow == 0) return 40;
    return (cockpit.flight.ias < 200 ? cdu.cduFdPitchGainLow : cdu.cduFdPitchGainHigh) / 100.0;
}

/// Deflection of the pitch bar towards the target altitude or vertical speed, drawing units.
double pathDeflection(const Cockpit& cockpit, const GuidanceTargets& targets, double vs) {
    const double toClimb = targets.altitude - cockpit.flight.altitude;
    if (!cockpit.autopilot.glideslopeCaptured && std::abs(toClimb) < kCaptureBand) {
        if (toClimb == 0) return 0;
        const bool holding = std::abs(toClimb) < kHoldBand;
        return 30 * ((holding ? toClimb / 750 : kCaptureRate * sign(toClimb)) - vs) / 6000;
    }
    const double vsError = targets.vs - vs;
    const bool settled = std::abs(targets.vs) == 300 && std::abs(vsError) < 300;
    return 0.768 * (settled ? cockpit.autopilot.fdBarPitch : vsError * pitchGain(cockpit) / 5000);
}

void chooseTakeoffTargets(Cockpit& cockpit) {
    AircraftType& aircraft = cockpit.aircraft;
    const CduTypeRecord& cdu = cockpit.cdu;
    if (cdu.cduAccelHeight != 0) aircraft.togaAccAGL = cdu.cduAccelHeight;
    if (cdu.cduAccelHeight1Eng != 0) aircraft.togaAccAGL1Eng = cdu.cduAccelHeight1Eng;

    const bool engineOut = cockpit.engines.engineOut;
    const double steepest = 20 - 5 * flapFraction(cockpit.systems.flapPosition());
    cockpit.autopilot.togaAccelHeight = engineOut ? aircraft.togaAccAGL1Eng : aircraft.togaAccAGL;
    cockpit.autopilot.togaPitchTarget =
        std::min(engineOut ? aircraft.togaPitch1Eng : aircraft.togaPitch, steepest);
}

/// The attitude to fly on the runway and in the first climb; nothing at other times.
std::optional<double> takeoffPitch(Cockpit& cockpit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    const SimFlightData& flight = cockpit.flight;
    if (!autopilot.togaActive) autopilot.togaClimbPhase = false;
    if (cockpit.program.customerPanelStarted() &&
        autopilot.fmaPitchMode == PitchMode::VerticalSpeed) {
        return std::nullopt;
    }

    const bool low = flight.radioAlt < 40;
    const double rollPitch = cockpit.aircraft.togaPitchInit;
    if (!autopilot.togaActive) return low ? std::optional(rollPitch) : std::nullopt;
    if (autopilot.togaClimbPhase) {
        if (low && flight.ias < 60) autopilot.togaClimbPhase = false;
        return std::nullopt;
    }
    if (low && flight.rawIas < 60) return std::min(rollPitch, autopilot.togaPitchTarget);
    return autopilot.togaPitchTarget;
}

void commandPitch(Cockpit& cockpit, const GuidanceTargets& targets, double vs) {
    const double pitch = cockpit.flight.pitch;
    double deflection = pathDeflection(cockpit, targets, vs);
    if (!cockpit.autopilot.engaged() && cockpit.settings.fdFactor != 0) {
        deflection *= cockpit.settings.fdFactor;
    }

    chooseTakeoffTargets(cockpit);
    const double command = takeoffPitch(cockpit).value_or(pitch + deflection / kUnitsPerDegree);
    // These bounds close in only at extreme attitudes, where they call for a recovery.
    cockpit.autopilot.fdBarPitch =
        limited(command, pitchHeight(-10, pitch), pitchHeight(25, pitch));
}

}  // namespace

void FDProc(Scene& scene, FlightDirectorMemory& memory, const AnnunciatedModes& modes) {
    steerTo(capturedTargets(scene, memory, modes), scene.cockpit, memory, scene.clock.now());
}

void steerTo(const GuidanceTargets& targets, Cockpit& cockpit, FlightDirectorMemory& memory,
             double now) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    const SimFlightData& flight = cockpit.flight;
    if (!cockpit.link.paused() && !cockpit.link.slewing()) memory.fdPrevVs = flight.vs;
    holdTakeoffHeading(cockpit, memory.togaHeading);

    if (autopilot.cockpitAp1 == 0) {
        commandRoll(cockpit, memory, targets.heading, now);
        commandPitch(cockpit, targets, memory.fdPrevVs);
        if (cockpit.program.customerPanelStarted() && autopilot.fmaRollMode == RollMode::TakeOff) {
            autopilot.fdBarRoll = 0;
        }
    }
    const bool taxiing = flight.onGround() && flight.ias < cockpit.settings.minIAS + 10.0;
    if (taxiing && !autopilot.togaActive) autopilot.fdBarRoll = 0;
}

}  // namespace zar
