#include "zar/eicas/upper_block.h"

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/draw/overlays.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/flap_indication.h"
#include "zar/eicas/gear_indication.h"
#include "zar/eicas/information_lines.h"
#include "zar/eicas/lettering.h"
#include "zar/eicas/message_display.h"
#include "zar/eicas/start_readouts.h"
#include "zar/eicas/thrust_reference.h"
#include "zar/standby/trim_gauges.h"
#include "zar/state/cockpit.h"

#include <cmath>

namespace zar {
namespace {

/// The default of `enginePage4Offset`: out of sight.
constexpr int kAsideFromCompactPage = 1000;

/// These pages fill the whole display.
bool pageLeavesNoRoom(const Cockpit& cockpit) {
    const int page = cockpit.display.lowerEicasPage;
    const int engines = cockpit.engines.engineCount();
    return (page == kSecondaryEnginePage && engines == 4) ||
           (page == kStatusEnginePage && engines == 2 && !cockpit.aircraft.non737Type);
}

/// Items make way for the 767's dials, which stand on the right, and for the compact page.
Placement movedAside(Scene& scene, Point in767Style) {
    const Cockpit& cockpit = scene.cockpit;
    const bool compact = cockpit.display.lowerEicasPage == kCompactEnginePage;
    return scene.paint.translated(cockpit.aircraft.eicas767 ? in767Style : Point{})
        .translated({compact ? cockpit.settings.enginePage4Offset : 0, 0});
}

void drawAirTemperature767(Painter& paint, double celsius) {
    paint.glLightBlue();
    paint.glText("TAT", {-110, 175}, 12);
    paint.Mygllinewidth(2);
    paint.glLine({-110, 173}, {-52, 173});

    const std::string degrees = PadFormat(std::abs(std::floor(celsius)), "  0");
    paint.glWhite();
    paint.glText(join(celsius > 0 ? "+" : "-", degrees, kCelsius), {-89, 175}, 11);
}

void drawAirTemperature(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double celsius = cockpit.flight.totalAirTemperature();
    const bool dials = cockpit.settings.engineGaugesRound;
    if (dials && cockpit.aircraft.eicas767) {
        const bool primary = cockpit.display.lowerEicasPage == kPrimaryEnginePage;
        if (primary) drawAirTemperature767(paint, celsius);
        return;
    }

    const double y = dials ? 175 : 181;
    dials ? selectLabelColour(scene) : paint.glBlue();
    paint.glText("TAT", {-230, y}, 12);
    paint.glWhite();
    paint.glText(join(PadFormat(celsius, "  0"), kCelsius), {-213, y}, 12);
}

void drawHeadline(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    if (cockpit.display.lowerEicasPage != kSecondaryEnginePage) drawThrustReference(scene);
    cockpit.autopilot.lastThrustRefMode = cockpit.autopilot.thrustRefMode;
    if (pageHasSidePanel(cockpit.display)) drawAirTemperature(scene);
}

void drawInformation(Scene& scene, AdvisoryText& advisory) {
    {
        const auto placed = movedAside(scene, {-200, 80});
        drawControlPositions(scene);
    }
    const auto placed = movedAside(scene, {-220, 0});
    drawInformationLines(scene, advisory);
}

void drawMessages(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const int engines = cockpit.engines.engineCount();
    if (engines != 2) cockpit.aircraft.non737Type = false;
    updateMemos(scene);

    if (cockpit.link.connected && cockpit.display.engineStartDebugShown) {
        const auto placed = movedAside(scene, {-180, 0}).translated({engines == 3 ? 20 : 0, 0});
        drawEngineStartReadouts(scene);
    }
    MessageDisplay(scene);
}

/// The 767 has gauges of its own for the gear and the flaps.
void drawConfiguration(Scene& scene, Stamp& gearChangeTime) {
    Cockpit& cockpit = scene.cockpit;
    const Settings& settings = cockpit.settings;
    const bool ownGauges = cockpit.aircraft.eicas767;
    if (ownGauges) cockpit.handover.flapIndicationShown = true;
    if (!pageHasSidePanel(cockpit.display)) return;

    if (!ownGauges && cockpit.systems.gearShown) drawGearIndication(scene, gearChangeTime);
    if (settings.alternateTrim) crtStabTrim(scene);
    if (!ownGauges && (cockpit.systems.flapsShown || settings.flapGaugeHide)) {
        cockpit.handover.flapIndicationShown = true;
        drawFlapIndication(scene);
    }
}

}  // namespace

void crtContrA(Scene& scene, UpperBlockMemory& memory, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    Settings& settings = cockpit.settings;
    if (!upperEicasPowered(cockpit) || pageLeavesNoRoom(cockpit)) return;
    if (settings.enginePage4Offset == 0) settings.enginePage4Offset = kAsideFromCompactPage;

    const auto placed =
        scene.paint.translated(origin + Point{0, settings.engineGaugesRound ? 20 : 10})
            .scaled(eicasScale(cockpit));
    drawHeadline(scene);
    memory.alerts.update(scene);
    if (infoLinesShown(cockpit)) {
        drawInformation(scene, memory.advisory);
    } else {
        drawMessages(scene);
    }
    drawConfiguration(scene, memory.gearChangeTime);
    DoDimmer(scene, DimmedDisplay::UpperEicas);
}

}  // namespace zar
