#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"
#include "zar/state/stamp.h"

namespace zar::synoptic {

struct HydraulicSystem {
    double psi = 0;
    double quantity = 0;  ///< 1 is full.
};

/// The systems program, while it runs, has the last word on the first three pressures.
Numbered<HydraulicSystem, 4> hydraulicSystems(Scene& scene);

/// A four-engined aircraft's pressure readouts leave out what is left in an idle system.
inline double withoutResidue(double psi) { return psi < 5 ? 0 : psi; }

/// The values of "hydeng1sel" to "hydeng4sel".
enum class DemandSelector { Off = 0, Auto = 1, On = 2, Auxiliary = 3 };

/// At AUTO, the pumps of the outer systems help while gear or flaps move, and for two seconds more.
class DemandPumps {
public:
    /// Once for each drawing of the page, before `running`.
    void watch(double gear, double flaps);

    bool running(int system, DemandSelector selector, double now);

private:
    Numbered<Stamp, 4> demandPumpStart_;
    double lastGearPosition_ = 0;
    double lastFlapPosition_ = 0;
    bool moving_ = false;
};

}  // namespace zar::synoptic
