#pragma once

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

// The warnings, cautions, advisories and memos that this program raises by itself.

namespace zar {

/// Below this spoiler word the panels lie flat.
inline constexpr double kSpoilersStowedBelow = 250;

/// Simulators differ in the word that they give for a set parking brake. The brake line takes
/// 32768 for one as well.
bool parkingBrakeOn(const Cockpit& cockpit);
/// The warning and the memo leave 32768 out, but for X-Plane's brake, which the brake line turns
/// into it: a set brake would otherwise go unwarned whenever the lines are drawn first.
bool parkingBrakeWarned(const Cockpit& cockpit);

/// The trim word in the units of an aircraft without a scale of its own.
constexpr double nominalTrimUnits(double word) { return word / 16384 * 32; }

/// Each family words its engine messages in its own way.
enum class EngineMessageSet { Twin, FourEngine, PerEngine };

class AlertGenerator {
public:
    /// Raises and clears the warnings, cautions and advisories. Leaves the simulator the first ten
    /// seconds to settle.
    void update(Scene& scene);

private:
    void updateEngineMessages(Scene& scene);

    Stamp alertStartTime_;
    EngineMessageSet engineSet_ = EngineMessageSet::PerEngine;
    int enginesWatched_ = 0;  ///< By that set, when it was last evaluated.
};

/// Raises and clears the memos of the cabin signs and the brakes.
void updateMemos(Scene& scene);

}  // namespace zar
