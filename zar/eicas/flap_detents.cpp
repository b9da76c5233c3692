#include "zar/eicas/flap_detents.h"

#include <algorithm>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/primary/flap_schedule.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// Detents and learned positions run from 0 to this.
constexpr double kDetentScale = 40;

/// Entry 0 is unused.
using LearnedPositions = std::array<int, kMaxFlapDetents + 1>;

/// The detent that the flaps are travelling towards, by the aircraft type's table.
struct Destination {
    int detent = 0;            ///< The first that is not behind the flaps; 0 for none.
    double position = 0;       ///< On the detent scale.
    double passedSetting = 0;  ///< Of the last detent that the flaps have reached.
};

double onDetentScale(double word) { return flapFraction(word) * kDetentScale; }

double onTape(double word) { return nearest(flapFraction(word) * kFlapTapeLength); }

/// The flaps' own travel, no further than the tape's end.
double linearTape(double word) { return std::min(onTape(word), kFlapTapeLength); }

int detentCount(const Cockpit& cockpit) {
    return std::clamp(cockpit.aircraft.flapCount, 0, kMaxFlapDetents);
}

int at(const LearnedPositions& positions, int detent) {
    return positions[static_cast<std::size_t>(detent)];
}

/// The first detent at or beyond `position`; 0 for none.
int detentReaching(const LearnedPositions& positions, int count, double position) {
    for (int detent = 1; detent <= count; ++detent) {
        if (position <= at(positions, detent)) return detent;
    }
    return 0;
}

/// A single detent cannot divide the tape.
bool allLearned(const Cockpit& cockpit) {
    const int count = detentCount(cockpit);
    for (int detent = 2; detent <= count; ++detent) {
        if (at(cockpit.settings.flapDetentPos, detent) == 0) return false;
    }
    return count != 1 && !cockpit.link.simFlag100;
}

/// Where a detent, or a place between two, stands on the learned tape.
double tapeAt(double detent, int count) { return (detent - 1) * kFlapTapeLength / (count - 1); }

double learnedTape(const LearnedPositions& angles, int count, double angle) {
    const int next = detentReaching(angles, count, angle);
    if (next == 0) return kFlapTapeLength;

    const double span = at(angles, next) - at(angles, next - 1);
    const double shortOfIt = finiteOr((at(angles, next) - angle) / span);
    return std::min(tapeAt(next - shortOfIt, count), kFlapTapeLength);
}

Destination destinationOf(const Cockpit& cockpit, int position) {
    for (int number = 1; position != 0 && number <= detentCount(cockpit); ++number) {
        const FlapDetent next = cockpit.aircraft.flapDetent(number);
        if (position == next.flppos) return {number, next.flppos, next.flpset};
        if (position > next.flppos) continue;

        // Row 0 lies before the first detent: the type file may name a setting there.
        const FlapDetent before = cockpit.aircraft.flapDetent(number - 1);
        return {number, cockpit.systems.flapsRetracting ? before.flppos : next.flppos,
                before.flpset};
    }
    return {};
}

void publishSetting(Cockpit& cockpit, int position, int detent) {
    DrawerHandover& handover = cockpit.handover;
    if (position == 0) handover.speedTapeVar = "UP";
    if (detent != 0) handover.speedTapeVar = plainText(cockpit.aircraft.flapDetent(detent).flpset);
    handover.currentFlapsText = trimmedLeft(handover.speedTapeVar);
}

/// The lever's detents are evenly spaced, so its word tells which one this is.
void learnDetent(Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    const double lever = cockpit.systems.ctrlIn1;
    const double stepsFromUp = flapFraction(lever) * (detentCount(cockpit) - 1);
    const int detent = nearest(limited(stepsFromUp, 100)) + 1;
    if (!within(detent, 0, kMaxFlapDetents)) return;

    const auto index = static_cast<std::size_t>(detent);
    settings.flapDetentPos[index] = nearest(onDetentScale(lever));
    settings.flapDetentDeg[index] = nearest(onDetentScale(cockpit.systems.flapPosition()));
    settings.flapDetentText[index] =
        detent == 1 ? "UP" : plainText(cockpit.aircraft.flapDetent(detent).flpset);
}

/// The tape is divided evenly between the detents.
double calibratedTape(const Cockpit& cockpit) {
    const int count = detentCount(cockpit);
    const double flaps = cockpit.systems.flapPosition();
    return count == 0 ? linearTape(flaps)
                      : learnedTape(cockpit.settings.flapDetentDeg, count, onDetentScale(flaps));
}

/// The marker follows the lever.
void markLever(Cockpit& cockpit, const Destination& destination, FlapReading& reading) {
    const Settings& settings = cockpit.settings;
    const int count = detentCount(cockpit);

    const int lever = nearest(onDetentScale(cockpit.systems.ctrlIn1));
    const int selected = detentReaching(settings.flapDetentPos, count, lever);
    const int detent = selected != 0 ? selected : destination.detent;
    cockpit.handover.speedTapeVar = settings.flapDetentText[static_cast<std::size_t>(detent)];
    reading.marker = tapeAt(detent, count);
    reading.markerText = cockpit.handover.speedTapeVar;
}

/// The marker stands on the detent ahead of the flaps.
FlapReading linearReading(const Cockpit& cockpit, const Destination& destination) {
    const bool backToPassed = cockpit.systems.flapsRetracting && destination.passedSetting != 0;
    return {
        .tape = linearTape(cockpit.systems.flapPosition()),
        .marker = onTape(destination.position / kDetentScale * kFullTravel),
        .markerText =
            backToPassed ? plainText(destination.passedSetting) : cockpit.handover.speedTapeVar,
    };
}

}  // namespace

FlapReading updateFlapReading(Cockpit& cockpit) {
    const int position = nearest(onDetentScale(cockpit.systems.flapPosition()));
    const Destination destination = destinationOf(cockpit, position);
    publishSetting(cockpit, position, destination.detent);

    // The tape goes by the detents as they were learned before, the lever's marker also by what
    // this frame learns.
    const bool calibrated = allLearned(cockpit);
    FlapReading reading = calibrated
                              ? FlapReading{.tape = calibratedTape(cockpit), .calibrated = true}
                              : linearReading(cockpit, destination);
    if (!cockpit.systems.flapsMoving) learnDetent(cockpit);
    if (calibrated) markLever(cockpit, destination, reading);
    return reading;
}

}  // namespace zar
