#include "zar/eicas/dial_display.h"

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/data/systems_feed.h"
#include "zar/draw/overlays.h"
#include "zar/eicas/compact_page.h"
#include "zar/eicas/dial_columns.h"
#include "zar/eicas/lower_767.h"
#include "zar/eicas/side_blocks.h"
#include "zar/eicas/twin_pages.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kFuelUsedSeconds = 8;

// The cabin pressure alert
constexpr double kHighCabinAltitude = 10000;  ///< Ft.
constexpr double kHighDifferential = 8600;    ///< Thousandths of a psi.

/// Braking on the runway calls up the status page on a blank lower display.
bool brakingAtSpeed(const Cockpit& cockpit) {
    constexpr double kFirmly = 4000;
    const SimSystemsData& systems = cockpit.systems;
    const double parkingBrake = systems.simOut9;
    return cockpit.flight.rawIas > 40 &&
           (parkingBrake > kFirmly || systems.brakeLeft > kFirmly || systems.brakeRight > kFirmly);
}

void choosePage(Cockpit& cockpit, EicasUnit unit) {
    DisplayState& display = cockpit.display;
    const AircraftType& aircraft = cockpit.aircraft;
    int& page = display.lowerEicasPage;
    MfdPage& selection = display.mfdPageSelect;

    if (display.expandedF6Active && (page == kPrimaryEnginePage || page == kCompactEnginePage)) {
        page = aircraft.efis737 ? kCompactEnginePage : kPrimaryEnginePage;
    }
    if (aircraft.is737 && selection == MfdPage::Unset) selection = MfdPage::Engine;
    if (selection == MfdPage::Blank && brakingAtSpeed(cockpit)) selection = MfdPage::Status;
    if (aircraft.is737 && unit == EicasUnit::Lower) page = lowerPageOf(selection);
}

/// While the lower display does not show the engines, the upper one takes over what it can.
void chooseUpperPage(Cockpit& cockpit) {
    DisplayState& display = cockpit.display;
    if (cockpit.settings.engineTab || cockpit.aircraft.efis737) return;
    if (display.mfdPageSelect == MfdPage::Unset) return;

    const int standIn = cockpit.flight.onGround() ? kDigitalEnginePage : kReducedEnginePage;
    display.lowerEicasPage =
        display.mfdPageSelect == MfdPage::Engine ? kPrimaryEnginePage : standIn;
}

int lastPageOf(const AircraftType& aircraft) {
    if (aircraft.eicas767) return kDigitalEnginePage;
    return aircraft.non737Type ? kReducedEnginePage : kStatusEnginePage;
}

void readGearByte(Scene& scene) {
    int& gear = scene.cockpit.systems.simGearValue;
    gear = scene.cockpit.flight.onGround()
               ? nearestAs<std::uint8_t>(scene.sysVars.GetSysVar("simgear")).value_or(gear)
               : 0;
}

void replaceVibration(Cockpit& cockpit) {
    constexpr double kRawPerN2 = 73;
    constexpr double kRawPerOverride = kRawFullScale / 50;
    SimEngineData& engines = cockpit.engines;
    const SimSystemsData& systems = cockpit.systems;

    if (cockpit.link.simFlag100) {
        engines.engVibration1 = engines.n2Eng1Disp * kRawPerN2;
        engines.engVibration2 = engines.n2Eng2Disp * kRawPerN2;
    }
    if (systems.override1 == 0) return;
    if (systems.override8 != 0) engines.engVibration1 = systems.override8 * kRawPerOverride;
    if (systems.override9 != 0) engines.engVibration2 = systems.override9 * kRawPerOverride;
}

void timeFuelUsed(DisplayState& display, double now) {
    if (!display.fuelUsedShownAt.isSet()) return;
    display.fuelUsedShown = !display.fuelUsedShownAt.expired(kFuelUsedSeconds, now);
    if (!display.fuelUsedShown) display.fuelUsedShownAt.clear();
}

void drawCabinPressureAlert(Scene& scene, Point origin) {
    const Cockpit& cockpit = scene.cockpit;
    const int page = cockpit.display.lowerEicasPage;
    if (!cockpit.aircraft.is737 || !cockpit.link.systemsPresent) return;
    if (page != kPrimaryEnginePage && page != kDigitalEnginePage && page != kReducedEnginePage) {
        return;
    }
    const bool alert = scene.sysVars.GetSysVar("cabinalt") > kHighCabinAltitude ||
                       scene.sysVars.GetSysVar("cabindiffpress") > kHighDifferential;
    if (!alert || !scene.clock.inFirstHalfSecond()) return;

    scene.paint.glAmber();
    scene.paint.glTextCenter("CABIN PRESSURE ALERT", origin + Point{85, 50}, 10);
}

/// How far the dials of a twin move aside for what stands to their right.
double twinShift(const Cockpit& cockpit, bool infoLines) {
    const int page = cockpit.display.lowerEicasPage;
    if (cockpit.aircraft.eicas767) return page == kPrimaryEnginePage ? -35 : 0;
    if (infoLines) return 0;
    if (cockpit.aircraft.non737Type) return -35;
    return pageHasSidePanel(cockpit.display) && page != kStatusEnginePage ? -30 : 0;
}

void drawTwinPage(Scene& scene, EicasMemory& memory) {
    const int page = scene.cockpit.display.lowerEicasPage;
    const bool lowerPage = page == kSecondaryEnginePage || page == kDigitalEnginePage;
    if (scene.cockpit.aircraft.eicas767 && lowerPage) return lower767eicas(scene);

    switch (page) {
        case kPrimaryEnginePage: return drawPrimaryEnginePage(scene, memory.dials);
        case kSecondaryEnginePage: return drawSecondaryEnginePage(scene, memory.dials);
        case kDigitalEnginePage: return drawDigitalEnginePage(scene, memory.dials);
        case kReducedEnginePage: return drawReducedEnginePage(scene, memory.dials);
        case kCompactEnginePage: return drawCompactEnginePage(scene, memory.dials, memory.gauges);
        default: return;  // the status page is all side block
    }
}

Placement sideBlockPlace(Painter& paint, int page, bool infoLines) {
    if (infoLines && page == kPrimaryEnginePage) {
        return paint.translated({-10, -55}).scaled(0.75).translated({-15, -10}).scaled(0.8);
    }
    const bool belowDials = infoLines || page == kStatusEnginePage;
    return paint.translated(belowDials ? Point{-18, -75} : Point{115, -60}).scaled(0.6);
}

void drawSideBlock(Scene& scene, EicasMemory& memory, bool infoLines) {
    const Cockpit& cockpit = scene.cockpit;
    const int page = cockpit.display.lowerEicasPage;
    if (cockpit.aircraft.eicas767 || !pageHasSidePanel(cockpit.display)) return;

    if (cockpit.aircraft.non737Type) scene.paint.translate({35, 0});
    const auto placed = sideBlockPlace(scene.paint, page, infoLines);
    if (cockpit.aircraft.non737Type) return drawPressurisationBlock(scene);
    if (page == kStatusEnginePage) return drawEngineStatusPage(scene, memory.status);
    drawTwinFuelBlock(scene, memory.dials.fuelAlertFlag);
}

void drawTwin(Scene& scene, EicasMemory& memory, EicasUnit unit) {
    Cockpit& cockpit = scene.cockpit;
    const AircraftType& aircraft = cockpit.aircraft;
    const int page = cockpit.display.lowerEicasPage;
    const bool infoLines = infoLinesShown(cockpit);

    const bool roomForLights =
        !infoLines && page != kSecondaryEnginePage && page != kStatusEnginePage;
    if (roomForLights && contains(aircraft.acType, "73") && !aircraft.eicas767) {
        drawEngineLights(scene, memory.lights, memory.dials.fuelAlertFlag);
    }
    scene.paint.translate({twinShift(cockpit, infoLines), 0});
    if (unit == EicasUnit::Upper) chooseUpperPage(cockpit);
    drawTwinPage(scene, memory);
    drawSideBlock(scene, memory, infoLines);
}

void drawDials787(Scene& scene, EngineDialMemory& memory) {
    drawDialPair(scene, memory, EngineDial::N1, {-100, 80});
    drawDialPair(scene, memory, EngineDial::Egt, {-100, 20});
    drawDialPair(scene, memory, EngineDial::N2, {-100, -40});
}

void drawSynopticPage(Scene& scene, EicasMemory& memory) {
    crtEngineSyn(scene, memory.synoptics);
    DoDimmer(scene, DimmedDisplay::LowerEicas);
}

void drawEngines(Scene& scene, EicasMemory& memory, EicasUnit unit) {
    Cockpit& cockpit = scene.cockpit;
    if (cockpit.aircraft.eicas767) cockpit.aircraft.non737Type = false;
    wrapEnginePage(cockpit.display, lastPageOf(cockpit.aircraft));

    const auto scaled = scene.paint.scaled(eicasScale(cockpit));
    scene.paint.Mygllinewidth(2);
    switch (cockpit.engines.engineCount()) {
        case 2: return drawTwin(scene, memory, unit);
        case 3: return drawThreeEngineDials(scene, memory.dials);
        case 4: return drawFourEngineDials(scene, memory.dials);
        default: return;
    }
}

void drawPoweredDisplay(Scene& scene, EicasMemory& memory, EicasUnit unit) {
    Cockpit& cockpit = scene.cockpit;
    const DisplayState& display = cockpit.display;
    if (display.display787 || !display.enginePageName.empty()) {
        scene.paint.scale(eicasScale(cockpit));
        if (display.display787) return drawDials787(scene, memory.dials);
        return drawSynopticPage(scene, memory);
    }

    drawEngines(scene, memory, unit);
    if (cockpit.engines.engineCount() != 3 && display.lowerEicasPage != kSecondaryEnginePage) {
        crtCertTest(scene, memory.controlTest);
    }
}

}  // namespace

void crtEngine(Scene& scene, EicasMemory& memory, Point origin, EicasUnit unit) {
    Cockpit& cockpit = scene.cockpit;
    const EicasUnit supply = takeUnitRequest(cockpit);
    readHydraulics(scene, memory.status);
    readGearByte(scene);
    if (cockpit.display.instrumentsSuppressed()) return;

    choosePage(cockpit, unit);
    const bool selectedBlank = cockpit.display.mfdPageSelect == MfdPage::Blank;
    const bool lower = supply == EicasUnit::Lower && unit == EicasUnit::Lower;
    if (cockpit.aircraft.is737 && lower && selectedBlank) return;

    drawCabinPressureAlert(scene, origin);
    replaceVibration(cockpit);
    timeFuelUsed(cockpit.display, scene.clock.now());
    easeApu(cockpit.systems, scene.sysVars);
    if (cockpit.aircraft.acType.empty()) cockpit.aircraft.acType = "737-700";

    if (supply == EicasUnit::Lower) DoDimmer(scene, DimmedDisplay::LowerEicas);
    if (!eicasPowered(cockpit, supply)) return;

    const auto placed = scene.paint.translated(origin);
    drawPoweredDisplay(scene, memory, unit);
}

}  // namespace zar
