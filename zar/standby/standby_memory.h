#pragma once

#include "zar/primary/per_side.h"
#include "zar/standby/flaps_gauge.h"
#include "zar/standby/isis.h"
#include "zar/standby/panel_737.h"
#include "zar/standby/panel_767.h"
#include "zar/standby/rmi.h"

namespace zar {

/// What the standby and classic-panel instruments remember from frame to frame.
struct StandbyMemory {
    GaugeMemory gauges;
    IsisMemory isis;
    RmiNeedles standbyRmi;

    RmiNeedles rmi767;
    ClockMemory clock;
    /// Set once the 767 panel has drawn its horizon: the standby horizon then takes the same form.
    bool horizon767Drawn = false;

    PerSide<RmiNeedles> rmi737;
    PerSide<Horizon737Memory> horizon737;
    PerSide<BarberPole> barberPole;
};

}  // namespace zar
