#include "zar/frame/frame_composer.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/frame/fade_in.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/layouts.h"
#include "zar/frame/trainer_layout.h"
#include "zar/link/sim_link.h"
#include "zar/panels/pointer.h"

namespace zar {
namespace {

/// A dark start keeps the power off until a key is pressed; a simulator without a position, which
/// is still loading, has no say in it.
void decidePower(Cockpit& cockpit) {
    SimSystemsData& systems = cockpit.systems;
    if (cockpit.link.connected && cockpit.settings.startElecOff && !systems.elecOffStartDone &&
        cockpit.input.menuState == 0) {
        systems.cockpitPowerBits = power_off::kAll;
    }
    if (std::abs(cockpit.flight.latitude) < 1 && std::abs(cockpit.flight.longitude) < 1) {
        systems.cockpitPowerBits = 0;
    }
}

void readFailures(Cockpit& cockpit, SimLink& link) {
    const auto words = link.qvFailFlags();
    if (!words) return;

    SimSystemsData& systems = cockpit.systems;
    systems.failFlags1 = (*words)[0];
    systems.failFlags2 = (*words)[1];
    systems.failFlags3 = (*words)[2];
    systems.failFlags4 = (*words)[3];

    cockpit.nav.zarStateA = hasAny(systems.failFlags1, 0x10000);
    cockpit.nav.zarStateB = hasAny(systems.failFlags1, 0x20000);
    systems.flapLeverLocked = hasAny(systems.failFlags3, 1);
    systems.spoilerLeverLocked = hasAny(systems.failFlags3, 2);
    systems.gearLeverLocked = hasAny(systems.failFlags3, 4);
    link.lockLevers({systems.flapLeverLocked, systems.spoilerLeverLocked, systems.gearLeverLocked});
}

/// The classic 767 panel holds its own ND, and the customer has one layout only.
int allowedLayout(const Cockpit& cockpit) {
    const int layout = cockpit.display.displayMode;
    if (cockpit.settings.customerLayout) return kLayoutZar;
    switch (layout) {
        case kLayoutNd:
        case kLayoutZarNd:
        case kLayoutNdZar:
        case kLayoutZarEicas:
        case kLayoutNdEicas: return cockpit.aircraft.efis767 ? kLayoutZar : layout;
        case kLayoutNone: return layout;
        default: return layout > kLastLayout ? kLayoutZar : layout;
    }
}

/// An element that the operator has selected and then left alone is let go.
void timeOutSelection(InputState& input, double now) {
    constexpr double kSelectionSeconds = 10;
    if (input.selectionShownSince.expired(kSelectionSeconds, now)) {
        input.selectionShownSince.clear();
        input.selectedElement = 0;
    } else if (!input.selectionShownSince.isSet() && input.selectedElement != 0) {
        input.selectionShownSince.set(now);
    }
}

/// The customer's panel takes the room of the optional instruments.
void hideForCustomerPanel(Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    settings.flightControlsOff = true;
    settings.isis = false;
    settings.flapGauge = false;
    settings.bitmapSmooth = false;
    cockpit.layout.standbyShown = 0;
}

}  // namespace

void FrameComposer::startBenchmark() {
    benchmark_.start(displays_.scene.cockpit, desktop_.window, displays_.scene.clock.now());
}

void FrameComposer::prepare() {
    Scene& scene = displays_.scene;
    Cockpit& cockpit = scene.cockpit;

    if (!cockpit.settings.benchmarkOff) Benchmark::takeLayout(cockpit);
    decidePower(cockpit);
    if (cockpit.link.connected) readFailures(cockpit, scene.link);
    if (cockpit.settings.benchmarkOff) {
        watchWeight();
        watchLayout();
        if (advanceFadeIn(cockpit.display, scene.clock.now())) cockpit.requests.relist = true;
    }
    watchZoom();
    watchShade();
}

void FrameComposer::myForm_Paint() {
    Scene& scene = displays_.scene;

    displays_.memory.nd.traffic.newFrame();
    displays_.memory.panels.mcpPageDrawn = false;
    displays_.memory.standby.horizon767.newFrame();
    // The gyro horizons drawn away from the standby page topple with this frame's switch too.
    scene.cockpit.handover.standbyGyroOff = !scene.cockpit.flight.avionicsOn();
    scene.paint.beginFrame();
    if (const auto saved = scene.paint.saved(); scene.cockpit.settings.benchmarkOff) {
        drawDisplays();
    } else {
        benchmark_.draw(displays_, desktop_);
    }
    drawOverlays();
    scene.paint.endFrame();

    warningTest_.update(scene);
    timeOutSelection(scene.cockpit.input, scene.clock.now());
}

/// The reference speeds come from the type file's tables by weight, in steps of 1000 lb.
void FrameComposer::watchWeight() {
    AircraftType& aircraft = displays_.scene.cockpit.aircraft;
    if (nearest(aircraft.grossWeight / 1000.0) == nearest(lastGrossWeight_ / 1000.0)) return;
    lastGrossWeight_ = aircraft.grossWeight;
    aircraft.typeReloadPending = true;
}

void FrameComposer::watchLayout() {
    Cockpit& cockpit = displays_.scene.cockpit;
    int& layout = cockpit.display.displayMode;
    // A layout asked for and then turned back is a change all the same.
    const int allowed = cockpit.display.ngFmsFlag ? layout : allowedLayout(cockpit);
    const bool turnedBack = std::exchange(layout, allowed) != allowed;
    sixDisplays_.leaveIfNotShown(cockpit);

    if (std::exchange(lastBuiltLayout_, layout) == layout && !turnedBack) return;
    cockpit.input.selectedElement = 0;
    cockpit.requests.relist = true;
}

/// Line widths depend on the depth of the view they are drawn in, so the artwork follows it once it
/// has come to rest: after a zoom, or a change to a layout or screen that stands at another depth.
/// The map's lists hold widths too.
void FrameComposer::watchZoom() {
    constexpr double kRestSeconds = 0.4;
    Cockpit& cockpit = displays_.scene.cockpit;
    const double now = displays_.scene.clock.now();

    const double depth = viewDepth(cockpit);
    if (std::exchange(lastViewDistance_, depth) != depth) viewDistanceChangedAt_.set(now);
    if (viewDistanceChangedAt_.expired(kRestSeconds, now)) {
        viewDistanceChangedAt_.clear();
        cockpit.requests.relist = true;
        cockpit.map.invalidateLists();
    }
}

/// The map's lists hold the colours of the brightness they were compiled at, and the artwork's
/// rebuild does not reach them: a change of brightness rebuilds them as well. A fade-in builds
/// nothing of the map, and the lists from before it are drawn on as they are, so they are only
/// marked stale once it is over. Blanked displays leave them out, and any built meanwhile hold no
/// colour at all, so once the displays are back the map is built again too.
void FrameComposer::watchShade() {
    const DisplayState& display = displays_.scene.cockpit.display;
    if (display.displaysBlanked) {
        wasBlanked_ = true;
        return;
    }
    if (!display.brightnessExt.over()) return;
    const bool dimmed = std::exchange(lastBrightness_, display.brightness) != display.brightness;
    if (std::exchange(wasBlanked_, false) || dimmed) {
        displays_.scene.cockpit.map.invalidateLists();
    }
}

/// A change of the power source blanks the instruments for a moment.
void FrameComposer::releaseSuppression() {
    constexpr double kBlankSeconds = 0.5;
    constexpr int kFailureWithoutBlanking = 2400030;
    Cockpit& cockpit = displays_.scene.cockpit;
    bool& suppressed = cockpit.display.ctrlKeyFlag;
    const double now = displays_.scene.clock.now();

    if (cockpit.systems.failureCode == kFailureWithoutBlanking ||
        suppressedSince_.expired(kBlankSeconds, now)) {
        suppressed = false;
    }
    if (!suppressed) {
        suppressedSince_.clear();
    } else if (!suppressedSince_.isSet()) {
        suppressedSince_.set(now);
    }
}

void FrameComposer::drawDisplays() {
    Cockpit& cockpit = displays_.scene.cockpit;
    DisplayState& display = cockpit.display;

    const bool trainerFirst = display.ngFmsFlag && display.controlsShown;
    if (display.display787 && display.displayMode != kLayoutNone && !trainerFirst) {
        if (display.fKeySelect == 0) display.fKeySelect = 1;
        if (!cockpit.program.windowMaximised) desktop_.window.setState(WindowState::Maximised);
        return displays_.Proc787();
    }
    if (takeOverForTrainer(cockpit, desktop_.window)) return drawTrainerLayout(displays_);

    if (!cockpit.settings.allowOldND && display.efis.ndModeName.empty()) {
        display.efis.ndModeName = "AC";
    }
    cockpit.handover.zarEicasScale = 1;
    display.expandedF6Active = false;
    releaseSuppression();

    if (display.displayMode == kLayoutNone) return;
    applyView(displays_.scene.paint, cockpit, display.displayMode, cockpit.program.windowMaximised);
    drawLayout(displays_, sixDisplays_);
}

/// Without a simulator's own controls the panel comes up by itself.
void FrameComposer::decideControlPanel() {
    Cockpit& cockpit = displays_.scene.cockpit;
    Settings& settings = cockpit.settings;
    DisplayState& display = cockpit.display;
    const bool standAlone = cockpit.link.standAloneMode;

    if (cockpit.program.customerPanelStarted()) hideForCustomerPanel(cockpit);
    if (standAlone && cockpit.link.standAloneControlsOff) {
        settings.flightControlsOff = true;
    } else if (standAlone && !std::exchange(standAlonePanelOffered_, true)) {
        settings.flightControlsOff = false;
    }

    display.flightControlsShown =
        standAlone ? !cockpit.link.standAloneControlsOff : !settings.flightControlsOff;
    display.controlsShown = display.flightControlsShown || settings.osaC;
    if (standAlone && !cockpit.input.menuOpen) {
        display.flightControlsShown = !settings.customerLayout;
    }
}

void FrameComposer::drawOverlays() {
    Scene& scene = displays_.scene;
    Cockpit& cockpit = scene.cockpit;
    const auto draw = [&](void (Displays::*overlay)()) {
        const auto saved = scene.paint.saved();
        scene.paint.scissorreset();
        (displays_.*overlay)();
    };

    decideControlPanel();
    if (cockpit.input.menuOpen) {
        cockpit.input.menuMessage.clear();
        draw(&Displays::DoMenu);
    } else if (cockpit.display.controlsShown) {
        draw(&Displays::ControlsProc);
        draw(&Displays::glMenuMessage);  // every frame, so that it sees its message go
    } else if (!cockpit.input.menuMessage.empty()) {
        draw(&Displays::glMenuMessage);
    }
    if (cockpit.display.frameTimeShown) frameTime_.draw(scene);
    displays_.memory.panels.elementList.draw(scene);
    if (cockpit.input.showMouseCoords) drawPointerCoordinates(scene);
    dialogs_.draw(scene);
}

}  // namespace zar
