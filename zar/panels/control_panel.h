#pragma once

#include <optional>

#include "zar/draw/scene.h"
#include "zar/standby/flaps_gauge.h"

namespace zar {

/// `selectedElement` while the on-screen control panel is selected.
inline constexpr int kControlPanelElement = 99;

/// The levers' slots run from this height down, in the panel's units.
inline constexpr double kSlotTop = 10;
inline constexpr double kSlotLength = 115;

/// The flap lever's word, and what it grows by from one detent to the next.
inline constexpr int kFlapLeverWord = 0x0BDC;
inline constexpr int kFlapDetentIncrement = 0x3BFA;

struct ControlPanelMemory {
    double throttleShown = 0;  ///< Percent.
    std::optional<double> lastTypeLoad;
};

/// Due after the settings or the aircraft type have been loaded.
void crtControls(Scene& scene, ControlPanelMemory& memory);

/// The on-screen control panel, in a view of its own.
void ControlsProc(Scene& scene, ControlPanelMemory& memory, GaugeMemory& gauges);

/// Without a simulator that counts detents, the flap lever is a share of its whole travel.
bool flapLeverIsProportional(const Cockpit& cockpit);

}  // namespace zar
