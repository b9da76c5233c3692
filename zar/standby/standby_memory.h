#pragma once

#include <utility>

#include "zar/primary/per_side.h"
#include "zar/standby/flaps_gauge.h"
#include "zar/standby/isis.h"
#include "zar/standby/panel_737.h"
#include "zar/standby/panel_767.h"
#include "zar/standby/rmi.h"

namespace zar {

/// While the 767 panel draws its horizon, the standby horizon takes the same form; on other frames
/// the standby page's own setting decides. Within a frame either may be drawn first: a standby
/// horizon drawn before the panel's follows the panel as it was on the frame before.
class Horizon767Handover {
public:
    void newFrame() {
        drawnAfterStandbyBefore_ = std::exchange(drawnAfterStandby_, false);
        drawn_ = standbyDrawn_ = false;
    }
    void panelHorizonDrawn() {
        drawn_ = true;
        drawnAfterStandby_ = drawnAfterStandby_ || standbyDrawn_;
    }
    /// Asked as the standby horizon is drawn.
    bool standbyFollows() {
        standbyDrawn_ = true;
        return drawn_ || drawnAfterStandbyBefore_;
    }

private:
    bool drawn_ = false;                    ///< The panel's horizon, on this frame so far.
    bool standbyDrawn_ = false;             ///< The standby horizon, on this frame so far.
    bool drawnAfterStandby_ = false;        ///< The panel's horizon came after it on this frame,
    bool drawnAfterStandbyBefore_ = false;  ///< and on the frame before.
};

/// What the standby and classic-panel instruments remember from frame to frame.
struct StandbyMemory {
    GaugeMemory gauges;
    IsisMemory isis;
    RmiNeedles standbyRmi;

    RmiNeedles rmi767;
    ClockMemory clock;
    Horizon767Handover horizon767;

    PerSide<RmiNeedles> rmi737;
    PerSide<Horizon737Memory> horizon737;
    PerSide<BarberPole> barberPole;
};

}  // namespace zar
