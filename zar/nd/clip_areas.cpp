#include "zar/nd/clip_areas.h"

#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kPanel767{-95, 120, 140, 152};
constexpr Rect kArc737{-95, -47, 190, 246};
constexpr Rect kCentred737{-95, 0, 190, 200};
constexpr Rect kPlainArc{-155, -30, 310, 285};
constexpr Rect kWholeArc{-155, -20, 310, 275};

/// The clip frame knows nothing of the group's own scale.
Rect inGroup(const Cockpit& cockpit, const Rect& area) {
    const double scale = cockpit.handover.ndGroupScale;
    return Rect::between(area.lowerLeft() * scale, area.upperRight() * scale);
}

/// The operator can move the display within the 767 panel.
Rect movedInPanel(const Cockpit& cockpit, const Rect& area) {
    const ElementPlacement& element = cockpit.layout.element(elND767);
    return area + Point{element.PosX, element.PosY};
}

Rect unnamedArcClip(const Cockpit& cockpit) {
    if (cockpit.aircraft.efis767) return movedInPanel(cockpit, kPanel767);
    if (cockpit.aircraft.efis737) return kArc737;
    return cockpit.handover.ndTapeShifted() ? Rect{-175, -20, 350, 275} : kWholeArc;
}

Rect namedArcClip(const Cockpit& cockpit) {
    if (cockpit.aircraft.efis737) return kArc737;
    if (!cockpit.settings.arc45) {
        // Beside the customer's panel the map is narrower, by as much on the right as on the left.
        return cockpit.program.customerPanelStarted() ? Rect{-130, -30, 260, 285} : kPlainArc;
    }
    // Any wider, the mask round the arc would wipe the readouts of the primary display.
    return cockpit.handover.ndEmbeddedInZar ? kPlainArc : Rect{-177, -30, 360, 285};
}

}  // namespace

Rect arcClip(const Cockpit& cockpit, Point arcCentre) {
    if (cockpit.display.efis.mode() == NdMode::Unnamed) return unnamedArcClip(cockpit) + arcCentre;
    if (!cockpit.aircraft.efis767) return inGroup(cockpit, namedArcClip(cockpit) + arcCentre);

    const Rect area =
        cockpit.program.customerPanelStarted() ? kPanel767 : Rect{-110, 140, 149, 142};
    return movedInPanel(cockpit, area + arcCentre);
}

Rect arcPointerClip(const Cockpit& cockpit, Point arcCentre) {
    if (cockpit.aircraft.efis767) {
        Rect area = kPanel767;
        if (!cockpit.program.customerPanelStarted()) area.height = 165;
        return movedInPanel(cockpit, area + arcCentre);
    }
    if (cockpit.aircraft.efis737) return kArc737 + arcCentre;
    if (cockpit.settings.arc45) return inGroup(cockpit, Rect{-177, -30, 360, 295} + arcCentre);
    return Rect{-150, -40, 310, 315} + arcCentre;
}

Rect centredMapClip(const Cockpit& cockpit, Point arcCentre) {
    if (cockpit.aircraft.efis767) return kPanel767 + arcCentre;
    if (cockpit.aircraft.efis737) return kCentred737 + arcCentre;
    const double scale = cockpit.handover.ndGroupScale;
    return Rect{-147, -49, 294 * scale, 299 * scale} + arcCentre;
}

Rect centredRouteClip(const Cockpit& cockpit, Point arcCentre) {
    if (cockpit.aircraft.efis767 || cockpit.aircraft.efis737) {
        return centredMapClip(cockpit, arcCentre);
    }
    return inGroup(cockpit, Rect{-130, -32, 265, 269} + arcCentre);
}

Rect centredPlanClip(const Cockpit& cockpit, Point arcCentre) {
    if (cockpit.aircraft.efis737) return Rect{-98, -55, 200, 220} + arcCentre;
    return (cockpit.aircraft.efis767 ? kPanel767 : Rect{-155, -40, 310, 285}) + arcCentre;
}

Rect expandedPlanClip(const Cockpit& cockpit, Point arcCentre) {
    if (cockpit.aircraft.efis767) return kPanel767 + arcCentre;
    return (cockpit.aircraft.efis737 ? Rect{-80, -50, 180, 246} : kWholeArc) + arcCentre;
}

}  // namespace zar
