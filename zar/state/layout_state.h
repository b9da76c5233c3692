#pragma once

#include <array>
#include <cstddef>

#include "zar/platform/window_geometry.h"

namespace zar {

/// What the operator can move, zoom and hide. Other numbers up to 110 are valid too.
enum ElementId : int {
    elNone = 0,
    elEicasPage = 3,
    elPanel767 = 11,  ///< The classic 767 panel as a whole.
    elHorizon767 = 12,
    elAirspeed767 = 13,
    elAltimeter767 = 14,
    elRMI767 = 15,
    elND767 = 16,
    elVSI767 = 17,
    elRA767 = 18,
    elChrono767 = 19,
    elChronometer = 20,  ///< The stand-alone chronometer.
    elStandbyHorizon = 31,
    elStandbyAltimeter = 32,
    elStandbySpeed = 33,
    elStandbyFlapsGauge = 34,
    elTrimGauge = 35,
    elCaptainZAR = 61,  ///< The first of the six-display layout.
    elCaptainND = 62,
    elUpperEICAS = 63,
    elLowerEICAS = 64,
    elFirstOfficerND = 65,
    elFirstOfficerZAR = 66,
    elGraphicalUserControls = 81,
    elArincAutopilot = 82,
};

inline constexpr int kLastElement = 110;
inline constexpr int kLastSubItem = 8;
inline constexpr int kLastLayout = 10;
inline constexpr int kLastBezelPart = 13;

/// Shift of an item inside an element, drawing units.
struct SubItemOffset {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const SubItemOffset&) const = default;
};

/// Where the operator has put an element; kept in "jxset.txt".
struct ElementPlacement {
    double PosX = 0;  ///< Offset, drawing units of its layout.
    double PosY = 0;
    double Zoom = 0;  ///< Scale; 0 when not set.
    bool Hide = false;
    bool Active = false;                                 ///< Switched on.
    std::array<SubItemOffset, kLastSubItem + 1> Plus{};  ///< By sub-item; 1 to 7 are saved.
    double instrX = 0;  ///< Centre where it was last drawn; not saved.
    double instrY = 0;

    bool operator==(const ElementPlacement&) const = default;
};

/// View and window of one display layout.
struct LayoutView {
    double modeTransX = 0;  ///< Shift in a maximised window, drawing units.
    double modeTransY = 0;
    double modeTransZ = 0;  ///< Minus the view distance there; 0 when not set.
    double modePanX = 0;    ///< Shift in a normal window, drawing units.
    double modePanY = 0;
    double modeZoom2 = 0;  ///< Minus the view distance there; 0 when not set.
    float modeDepth = 0;   ///< Further shift in depth, drawing units; kept in single precision.
    int modeWinLeft = 0;   ///< The normal window, twips.
    int modeWinTop = 0;
    int modeWinWidth = 0;
    int modeWinHeight = 0;

    bool operator==(const LayoutView&) const = default;
};

/// Place of a layout's further displays, drawing units. "Win" is for a normal window, the others
/// for a maximised one.
struct PanePlacement {
    int paneOffsetX = 0;  ///< Offset of the second display.
    int paneOffsetY = 0;
    int paneOffsetXWin = 0;
    int paneOffsetYWin = 0;
    int panePosX = 0;  ///< Position of the EICAS.
    int panePosY = 0;
    int panePosXWin = 0;
    int panePosYWin = 0;

    bool operator==(const PanePlacement&) const = default;
};

/// Place of a standby instrument.
struct StandbyPlacement {
    int standbyX = 0;  ///< Offset, drawing units.
    int standbyY = 0;
    double standbyZoom = 1;

    /// The arrangement keeps zooms in single precision, so a tenth reached in steps is a tenth.
    bool zoomBelowATenth() const { return static_cast<float>(standbyZoom) < 0.1; }

    bool operator==(const StandbyPlacement&) const = default;
};

/// Place of one piece of the bezel picture, drawing units.
struct BezelPart {
    int frameX = 0;
    int frameY = 0;
    int frameSize = 0;  ///< 0 or less when not set.

    bool operator==(const BezelPart&) const = default;
};

/// The arrangement on screen, which "zar.set" and "jxset.txt" keep from run to run.
struct LayoutState {
    std::array<LayoutView, kLastLayout + 1> views{};  ///< By display layout; see `view`.
    std::array<PanePlacement, 4> panes{};
    int ndEicasOffsetX = 0;  ///< Horizontal shift between paired displays, drawing units.
    WindowState windowState = WindowState::Normal;  ///< The window at the last exit.
    double backgroundTint = 0;     ///< Blue part of the background, 0 to 1; 0 is black.
    int setRecordInitialised = 0;  ///< 0 until the program has once started from a "zar.set".

    /// Horizon, altimeter, airspeed, flaps gauge, trim gauge; see `standbyOf`.
    std::array<StandbyPlacement, 5> standby{};
    int standbyShown = 0;  ///< 0 when the standby instruments are off, else 1 or -1.
    int movablePart = 0;   ///< What Alt+arrows move: 1 all (0 too), 2 altimeter, 3 airspeed.

    std::array<BezelPart, kLastBezelPart + 1> bezelParts{};  ///< See `bezelPart`.
    double frameZoom = 0;  ///< Darkening of the bezel: it is drawn in grey 1 - this.

    std::array<ElementPlacement, kLastElement + 1> elements{};  ///< See `element`.

    // Access by number. A number outside its table gives entry 0.
    LayoutView& view(int displayMode) { return views[slot(displayMode, views)]; }
    const LayoutView& view(int displayMode) const { return views[slot(displayMode, views)]; }

    ElementPlacement& element(int id) { return elements[slot(id, elements)]; }
    const ElementPlacement& element(int id) const { return elements[slot(id, elements)]; }

    BezelPart& bezelPart(int part) { return bezelParts[slot(part, bezelParts)]; }
    const BezelPart& bezelPart(int part) const { return bezelParts[slot(part, bezelParts)]; }

    /// The placement of `elStandbyHorizon` to `elTrimGauge`.
    StandbyPlacement& standbyOf(int id) { return standby[slot(id, standby, elStandbyHorizon)]; }
    const StandbyPlacement& standbyOf(int id) const {
        return standby[slot(id, standby, elStandbyHorizon)];
    }

    bool operator==(const LayoutState&) const = default;

private:
    template <typename Entry, std::size_t Size>
    static std::size_t slot(int number, const std::array<Entry, Size>&, int first = 0) {
        const bool inTable = number >= first && static_cast<std::size_t>(number - first) < Size;
        return inTable ? static_cast<std::size_t>(number - first) : 0;
    }
};

}  // namespace zar
