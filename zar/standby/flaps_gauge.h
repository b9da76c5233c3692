#pragma once

#include "zar/standby/dial.h"
#include "zar/state/stamp.h"

namespace zar {

struct AircraftType;

/// The layout editor's number for the lights below the flaps gauge.
inline constexpr int kGearLightsElement = 36;

/// The lights of the leading-edge flaps, which other programs of the cockpit repeat.
class LeadingEdgeLights {
public:
    /// Keeps TRANSIT lit until the flaps have rested for a moment.
    void timeTransit(double now);
    /// Reads the flaps, and publishes the lights if they have changed.
    void readLEFlaps(SimLink& link);

    bool inTransit() const { return leTransit_; }
    bool extended() const;

private:
    int leSum_ = 0;
    int leSumLast_ = 0;
    bool leTransit_ = false;
    Stamp leChangeTime_;
    int leLightSent_ = 0;
};

struct GaugeMemory {
    LeadingEdgeLights leadingEdge;
    bool showTrimGauge = false;  ///< Lets the hidden trim gauge draw once.
};

/// `Adjusted` adds the gauge's offset and zoom in the standby cluster to what the caller gives.
enum class GaugePlacement { Direct, Adjusted };
enum class GaugeSwitch { AsSet, ForcedOn };

/// Enters the units of the flaps or the trim gauge.
Placement mountedGauge(Scene& scene, int element, const Mount& mount, GaugePlacement placement);

/// Degrees from the first detent's mark; `lever` is on the detent table's scale.
double flapNeedleAngle(const AircraftType& aircraft, double lever);

/// The flaps gauge, with the leading-edge and gear lights below it.
void crtFlapsGauge(Scene& scene, GaugeMemory& memory, const Mount& mount, GaugePlacement placement,
                   GaugeSwitch shown = GaugeSwitch::AsSet);

}  // namespace zar
