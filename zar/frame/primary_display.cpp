#include "zar/base/clock.h"
#include "zar/data/system_variables.h"
#include "zar/draw/overlays.h"
#include "zar/draw/painter.h"
#include "zar/frame/classic_panels.h"
#include "zar/frame/displays.h"
#include "zar/frame/layout_view.h"
#include "zar/primary/baro_setting.h"
#include "zar/primary/heading_scale.h"
#include "zar/primary/vertical_speed.h"
#include "zar/standby/head_up_display.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kSpeedEntrySeconds = 5;

/// Receiver failures and the attitude source, as they hold for the side being drawn.
void takeSideSensors(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const bool captainSide = cockpit.display.captainSide;
    if (cockpit.systems.failFlags1 == 0) {
        cockpit.nav.zarStateA = captainSide && scene.sysVars.isOn("bkr_nsns1");
        cockpit.nav.zarStateB = captainSide && scene.sysVars.isOn("bkr_mmr1");
    }
    auto& notAligned = cockpit.systems.irsNotAligned;
    if (cockpit.link.systemsPresent && notAligned[3])
        notAligned[0] = notAligned[captainSide ? 1 : 2];
}

bool movedToNdPlace(const DisplayState& display) {
    return display.expandedF6Active && display.displaySelector() == display_selector::kPrimary;
}

void dim(Scene& scene, Point origin) {
    const auto placed = scene.paint.translated(origin);
    DoDimmer(scene, DimmedDisplay::Zar);
}

/// Everything round the attitude indicator. The square layout draws it closer together.
void drawScales(Scene& scene, PrimaryMemory& memory, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    const bool customer = cockpit.settings.customerLayout;
    const auto shift = [&cockpit](double units) {
        return cockpit.handover.zarTapeShift = cockpit.settings.newPFDNDRatio ? units : 0;
    };

    if (!cockpit.display.display787 && !customer) {
        crtZARHeading(scene, origin + Point{0, -290 + shift(-10)});
    }
    crtPFDFMA(scene, memory.annunciator, origin + Point{0, 160 + shift(3)});
    const double altitudeShift = shift(4);
    if (!customer) crtPFDVSI(scene, origin + Point{177, 0});
    crtZARAltTape(scene, memory.altitudeTape, origin + Point{120 + altitudeShift, 0});
    crtZARSpeedTape(scene, memory.speedTape, origin + Point{-165, 0});
}

/// The customer layout has a map in the place of the heading scale.
void drawEmbeddedNd(Displays& displays, Point origin) {
    Cockpit& cockpit = displays.scene.cockpit;
    Painter& paint = displays.scene.paint;
    const bool fullSize = cockpit.display.ndScissorScale != 0;
    if (fullSize) {
        paint.glDefaultColor();
        paint.fillRect({-200, -100}, {200, -30});
    }

    const auto sized = paint.scaled(fullSize ? 1 : 0.75);
    cockpit.settings.customerLayout2 = true;
    cockpit.handover.ndEmbeddedInZar = true;
    displays.crtNDMain(origin + Point{0, fullSize ? -215 : -320});
    cockpit.handover.ndEmbeddedInZar = false;
    if (fullSize) drawCustomerBaroSetting(displays.scene, origin + Point{120, 80});
}

/// Confirms what was last entered on the 737's speed reference selector.
void drawSpeedEntry(Scene& scene, Point origin) {
    const SimAutopilotData& autopilot = scene.cockpit.autopilot;
    if (!scene.cockpit.aircraft.is737) return;
    if (!autopilot.speedSelMessageTime.within(kSpeedEntrySeconds, scene.clock.now())) return;
    scene.paint.glDimmedAmber();
    scene.paint.glTextCenter(autopilot.speedSelMessage, origin + Point{-90, -110}, 12);
    scene.paint.glWhite();
}

/// A horizon that fills the whole display must lie under the tapes.
bool hasWideHorizon(const Cockpit& cockpit) {
    return cockpit.display.display787 || cockpit.settings.customerLayout2;
}

void drawGlass(Displays& displays, Point origin) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;
    PrimaryMemory& memory = displays.memory.primary;

    if (hasWideHorizon(cockpit)) {
        displays.LoadNavaids();
        crtZARAttitude(scene, memory, origin);
    }
    drawScales(scene, memory, origin);
    if (cockpit.settings.customerLayout && cockpit.input.dragScale == 0) {
        drawEmbeddedNd(displays, origin);
    }
    scene.paint.rawLineWidth(2);
    // The customer's map, drawn for the first time, has just made the horizon a wide one: that
    // frame has none, as it would be drawn over the tapes. The next one draws it under them.
    if (!hasWideHorizon(cockpit)) crtZARAttitude(scene, memory, origin);

    scene.paint.scissorreset();
    drawSpeedEntry(scene, origin);
    dim(scene, origin);
    cockpit.handover.zarTapeShift = 0;
}

}  // namespace

void Displays::crtZAR(Point origin, bool inNavDisplay) {
    Cockpit& cockpit = scene.cockpit;
    if (cockpit.display.instrumentsSuppressed()) return;
    takeSideSensors(scene);
    if (cockpit.settings.osaC || (movedToNdPlace(cockpit.display) && !inNavDisplay)) return;

    if (cockpit.flight.radioAlt < 1000) cockpit.alerts.vsiState = 0;
    if (!cockpit.aircraft.efis767) {
        if (!primaryPowered(cockpit)) return;
        if (cockpit.display.expandedF6Active) cockpit.autopilot.fdOn = ownDirectorSwitch(cockpit);
    }
    if (cockpit.settings.hudMode && cockpit.display.displayMode == kLayoutZar) {
        crtHUD(scene, origin);
    } else if (cockpit.aircraft.efis737) {
        crt737Main(*this, origin);
        dim(scene, origin);
    } else if (cockpit.aircraft.efis767) {
        crt767Main(*this, origin);
    } else {
        drawGlass(*this, origin);
    }
}

}  // namespace zar
