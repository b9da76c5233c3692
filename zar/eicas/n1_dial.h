#pragma once

#include <string>

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"
#include "zar/state/stamp.h"

namespace zar {

/// The N1 reference that the bug and its readout show. It glides, one step for each dial drawn.
class N1Reference {
public:
    /// Percent; 0 for none. Also keeps the shared `n1RefTarget` valid, and at a change of the
    /// thrust reference has a pending aircraft type load carried out (even without a simulator).
    double update(Scene& scene, int engine);

private:
    void holdTakeoffReference(Cockpit& cockpit, double now);

    std::string thrustRefText_;
    Stamp textChangedAt_;
    double n1RefTakeoff_ = 0;
    double lastValid_ = 0;
    double n1RefDisp_ = 0;
    Numbered<double, 2> perEngine_;
};

/// What one engine's N1 dial remembers.
struct N1DialEngine {
    double cmdN1 = 0;       ///< Walks towards the N1 learned for the lever's position.
    double cmdN1Shown = 0;  ///< The same, smoothed.
    bool reversing = false;
    Stamp reverseChangedAt;
    int n1Published = 0;  ///< Whole percent times 10, as last sent.
};

struct N1DialMemory {
    N1Reference reference;
    PerEngine<N1DialEngine> engines;
};

/// Fan speed with its thrust indications. Also publishes it for the sibling programs.
void crtN1Dial(Scene& scene, N1DialMemory& memory, int engine, Point centre);

}  // namespace zar
