#pragma once

#include "zar/primary/per_side.h"
#include "zar/state/flight_modes.h"
#include "zar/state/stamp.h"

namespace zar {

struct AircraftType;
struct Cockpit;
struct Scene;

/// The displays that carry a mode annunciator.
enum class AnnunciatorStyle { Glass, Efis737, Eadi767, Efis767 };

AnnunciatorStyle annunciatorStyle(const AircraftType& aircraft);

/// How long a changed annunciation stays boxed, s.
inline constexpr double kHighlightSeconds = 10;

/// The line of the annunciator that says who flies: "CMD", "F/D", "LAND 3".
class StatusLine {
public:
    /// The origin is the annunciator's. True when it has drawn "SINGLE CH".
    bool draw(Scene& scene);

private:
    void takeOwnSwitch(Cockpit& cockpit, double now);
    void noteChange(const Cockpit& cockpit, double now);

    Stamp fmaApChangeTime_;
    AutopilotStatus fmaPrevApMode_ = AutopilotStatus::None;
    PerSide<bool> previousSwitch_;
};

}  // namespace zar
