#include <algorithm>
#include <array>
#include <cstdint>

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/frame/classic_panels.h"
#include "zar/frame/layout_defaults.h"
#include "zar/frame/layout_view.h"
#include "zar/input/keys/actions.h"
#include "zar/panels/dialogs.h"
#include "zar/panels/mcp_controls.h"

namespace zar::keys {
namespace {

/// A step to the right, up and towards the eye.
struct Nudge {
    int x = 0;
    int y = 0;
    int z = 0;
};

constexpr Nudge nudgeOf(Key key, int step = 1) {
    switch (key) {
        case Key::Left: return {.x = -step};
        case Key::Right: return {.x = step};
        case Key::Down: return {.y = -step};
        case Key::Up: return {.y = step};
        case Key::Minus:
        case Key::KeypadMinus: return {.z = -step};
        case Key::Equals:
        case Key::KeypadPlus: return {.z = step};
        default: return {};
    }
}

/// For the menu and the control panel.
Nudge coarseNudge(const KeyPress& press) {
    return nudgeOf(press.key, press.modifiers == Modifiers::Ctrl ? 20 : 10);
}

/// For the displays. While a bezel part is selected, the plain "=" and "-" work the other way.
Nudge fineNudge(const KeyPress& press) {
    if (holds(press.modifiers, Modifiers::Ctrl)) return nudgeOf(press.key, 10);
    const bool reversed = press.cockpit.input.selectedFramePart != 0 && press.key >= Key::Equals;
    return nudgeOf(press.key, reversed ? -1 : 1);
}

template <class Stored>
void move(int& x, int& y, const Nudge& nudge) {
    addWithin<Stored>(x, nudge.x);
    addWithin<Stored>(y, nudge.y);
}

bool placesSubItemOf(const KeyPress& press, ElementId nd) {
    return press.layout() == kLayoutOverview && !press.cockpit.layout.element(nd).Hide;
}

void moveSubItem(const KeyPress& press, ElementId nd, int subItem) {
    SubItemOffset* offset = elementAt(press.cockpit.layout.element(nd).Plus, subItem);
    if (!offset) return;
    const Nudge nudge = nudgeOf(press.key, 2);
    offset->x += nudge.x;
    offset->y += nudge.y;
    offset->z += nudge.z / 100.0;
}

constexpr double kZoomStep = 0.005;

/// These add their zoom to a base scale, so for them a zoom near 0 is an ordinary one.
bool zoomIsAdded(int element) { return within(element, elPanel767, elChronometer); }

/// A zoom that was never set, or has dwindled below a tenth of full size, starts again at the
/// element's own size: 1 where the zoom is the scale, 0 where it is added to a base scale.
double steppedZoom(int element, double zoom, int sense) {
    const double base = zoomIsAdded(element) ? classicBaseScale(element) : 0;
    const double restart = zoomIsAdded(element) ? 0 : 1;
    const auto usable = [&](double value) { return base + value < 0.1 ? restart : value; };
    return sense > 0 ? usable(zoom) + kZoomStep : usable(zoom - kZoomStep);
}

/// The bezel parts of a layout, which the selection steps through.
struct BezelParts {
    Layout layout;
    int first;
    int last;
};

constexpr BezelParts kBezelParts[] = {
    {kLayoutZar, 1, 1},     {kLayoutNd, 2, 2},          {kLayoutEicas, 3, 3},
    {kLayoutZarNd, 4, 5},   {kLayoutBothEicas, 10, 11}, {kLayoutZarEicas, 6, 7},
    {kLayoutNdEicas, 8, 9},
};

bool pairsPrimaryAndNd(int layout) { return layout == kLayoutZarNd || layout == kLayoutNdZar; }

/// The copy is for the operator's own use, so unlike the numbers that the program shows and saves
/// it is written with the decimal separator of the regional settings.
void copyToClipboard(const KeyPress& press, Point place, std::string_view pattern) {
    Platform& platform = press.desktop.platform;
    const std::string separator = platform.decimalSeparator();
    const auto regional = [&](double value) {
        std::string text = formatNumber(value, pattern);
        if (const auto point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, separator);
        }
        return text;
    };
    platform.setClipboardText(join(regional(place.x), ", ", regional(place.y)));
}

}  // namespace

// The displays that a selector puts in an ND's place

bool placesCaptainSubItem(const KeyPress& press) { return placesSubItemOf(press, elCaptainND); }

bool placesFirstOfficerSubItem(const KeyPress& press) {
    return placesSubItemOf(press, elFirstOfficerND);
}

void selectSubItem(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    const bool captain = press.modifiers == Modifiers::None;
    (captain ? display.selectedSubItem : display.selectedSubItem2) =
        stepsFrom(Key::Digit0, press.key);
}

void moveCaptainSubItem(const KeyPress& press) {
    moveSubItem(press, elCaptainND, press.cockpit.display.selectedSubItem);
}

void moveFirstOfficerSubItem(const KeyPress& press) {
    moveSubItem(press, elFirstOfficerND, press.cockpit.display.selectedSubItem2);
}

// The graphical mode control panel

bool panelInSetUp(const KeyPress& press) { return zar::panelInSetUp(press.cockpit.input); }

void closePanelSetUp(const KeyPress& press) { clearClickItems(press.cockpit.input); }

void movePanelInSetUp(const KeyPress& press) {
    InputState& input = press.cockpit.input;
    ElementPlacement& panel = press.cockpit.layout.element(elArincAutopilot);
    // An enlarged panel is not drawn at its own placement, which must not take that one's values;
    // that placement takes the same steps, from the size the panel has when not enlarged.
    if (input.mcpZoomStep == 0) {
        panel.PosX = input.itemLayerX;
        panel.PosY = input.itemLayerY;
        panel.Zoom = input.itemLayerScale;
    } else if (panel.Zoom == 0) {
        panel.Zoom = 1;
    }

    const Nudge nudge = nudgeOf(press.key);
    const int zoomSteps = (press.key == Key::PageUp) - (press.key == Key::PageDown);
    for (double* x : {&panel.PosX, &input.itemLayerX}) *x += nudge.x;
    for (double* y : {&panel.PosY, &input.itemLayerY}) *y += nudge.y;
    for (double* zoom : {&panel.Zoom, &input.itemLayerScale}) *zoom += zoomSteps * kZoomStep;
}

// Whatever is selected

void keepSelectionShown(const KeyPress& press) { press.cockpit.input.lastInputTime.set(press.now); }

void zoom787(const KeyPress& press) {
    addWithin<std::int16_t>(press.cockpit.display.viewDistance, nudgeOf(press.key, 10).z);
}

void moveControlPanel(const KeyPress& press) {
    Settings& settings = press.cockpit.settings;
    const Nudge nudge = coarseNudge(press);
    move<std::int32_t>(settings.controlsX, settings.controlsY, nudge);
    addWithin<std::int32_t>(settings.controlsZ, nudge.z);
}

void moveMenu(const KeyPress& press) {
    Settings& settings = press.cockpit.settings;
    const Nudge nudge = coarseNudge(press);
    settings.menuX += nudge.x;
    settings.menuY += nudge.y;
    settings.menuZ += nudge.z;
}

bool zoomableElementSelected(const KeyPress& press) {
    const int element = press.cockpit.input.selectedElement;
    return zoomIsAdded(element) || within(element, 30, elTrimGauge) ||
           within(element, elCaptainZAR, 67) || within(element, elGraphicalUserControls, 90);
}

void zoomElement(const KeyPress& press) {
    LayoutState& layout = press.cockpit.layout;
    const int element = press.cockpit.input.selectedElement;
    const int sense = nudgeOf(press.key).z;

    double& zoom = layout.element(element).Zoom;
    zoom = steppedZoom(element, zoom, sense);
    if (press.modifiers == Modifiers::Ctrl) zoom += sense * 2 * kZoomStep;
    if (within(element, elStandbyHorizon, elTrimGauge))
        layout.standbyOf(element).standbyZoom = zoom;
}

void selectNextBezelPart(const KeyPress& press) {
    int& part = press.cockpit.input.selectedFramePart;
    for (const auto& [layout, first, last] : kBezelParts) {
        if (layout != press.layout()) continue;
        part = part == 0 ? first : part == first && first != last ? last : 0;
    }
}

void moveBezelPart(const KeyPress& press) {
    BezelPart& part = press.cockpit.layout.bezelPart(press.cockpit.input.selectedFramePart);
    const Nudge nudge = fineNudge(press);
    move<std::int32_t>(part.frameX, part.frameY, nudge);
    addWithin<std::int32_t>(part.frameSize, nudge.z);
}

// The layout

void moveView(const KeyPress& press) {
    LayoutView& stored = press.cockpit.layout.view(press.layout());
    const bool maximised = press.maximised();
    const Nudge nudge = fineNudge(press);

    (maximised ? stored.modeTransX : stored.modePanX) += nudge.x;
    (maximised ? stored.modeTransY : stored.modePanY) += nudge.y;
    (maximised ? stored.modeTransZ : stored.modeZoom2) += nudge.z;
    if (!maximised && nudge.z != 0) press.cockpit.requests.relist = true;
}

void movePane(const KeyPress& press) {
    auto& panes = press.cockpit.layout.panes;
    const int layout = press.layout();
    const bool maximised = press.maximised();

    if (pairsPrimaryAndNd(layout)) {
        PanePlacement& pane = panes[layout - kLayoutZarNd];
        move<std::int16_t>(maximised ? pane.paneOffsetX : pane.paneOffsetXWin,
                           maximised ? pane.paneOffsetY : pane.paneOffsetYWin, fineNudge(press));
    } else if (within(layout, kLayoutOverview, kLayoutStandby)) {
        // The standby layout shares the last entry.
        PanePlacement& pane = panes[std::min<int>(layout, kLayoutNdEicas) - kLayoutOverview];
        move<std::int32_t>(maximised ? pane.panePosX : pane.panePosXWin,
                           maximised ? pane.panePosY : pane.panePosYWin, fineNudge(press));
    }
}

void movePaneInDepth(const KeyPress& press) {
    const int layout = press.layout();
    const int step = fineNudge(press).z;
    float& depth = press.cockpit.layout.view(layout).modeDepth;

    if (pairsPrimaryAndNd(layout) || (layout == kLayoutZarEicas && press.maximised())) {
        depth += step;
    } else if (layout == kLayoutZarEicas && press.modifiers == Modifiers::Alt) {
        depth += step / 1000.0;
    }
}

void selectNextStandbyInstrument(const KeyPress& press) {
    constexpr std::array<const char*, 3> kNotices{
        "Hor/Alt/Speed Selected",
        "Altimeter Selected, press Alt+Cursor Keys to move.",
        "Speed Indicator Selected, press Alt+Cursor Keys to move.",
    };
    int& part = press.cockpit.layout.movablePart;
    part = nextInRing(part, 1, 3);
    // A number from a damaged record names no instrument, so the notice keeps the text it had.
    if (const char* const* notice = elementAt(kNotices, part - 1)) {
        press.dialogs.showNotice(*notice, press.now);
    } else {
        press.dialogs.showNotice(press.now);
    }
}

void moveStandbyInstrument(const KeyPress& press) {
    LayoutState& layout = press.cockpit.layout;
    // 0 means the first instrument; a number that names none, from a damaged record, moves nothing.
    const int part = layout.movablePart == 0 ? 1 : layout.movablePart;
    StandbyPlacement* instrument = elementAt(layout.standby, part - 1);
    if (!instrument || !press.maximised()) return;
    move<std::int32_t>(instrument->standbyX, instrument->standbyY, fineNudge(press));
}

void shiftEnginePanes(const KeyPress& press, Sense sense) {
    addWithin<std::int32_t>(press.cockpit.layout.ndEicasOffsetX, 10 * sense);
}

void resetArrangement(const KeyPress& press) { resetLayout(press.cockpit, press.desktop.window); }

// The place the pointer's read-out shows: in the units of the control panel or menu under it.
void copyPointerPlace(const KeyPress& press) {
    const InputState& input = press.cockpit.input;
    copyToClipboard(press, {input.readoutX, input.readoutY}, "0");
}

void copyPointerPlaceFinely(const KeyPress& press) {
    const InputState& input = press.cockpit.input;
    copyToClipboard(press, {input.readoutX, input.readoutY - 200}, "0.0");
}

}  // namespace zar::keys
