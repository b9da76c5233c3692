#include "zar/frame/classic_panels.h"

#include "zar/base/number_text.h"
#include "zar/draw/bezel.h"
#include "zar/frame/displays.h"
#include "zar/nd/compass_rose.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// The 767

constexpr Point kHsiCentre{52, -190};

struct BaseScale {
    ElementId id;
    double scale;
};

constexpr BaseScale kBaseScales[] = {
    {elHorizon767, 0.45}, {elAirspeed767, 0.45}, {elAltimeter767, 0.4},
    {elRMI767, 0.3},      {elND767, 0.5},        {elVSI767, 1},
    {elRA767, 0.5},       {elChrono767, 0.4},    {elChronometer, 0.4},
};

/// Placed at `centre`, with the operator's adjustments added.
Mount adjusted(const Cockpit& cockpit, ElementId id, Point centre) {
    const ElementPlacement& element = cockpit.layout.element(id);
    return {centre + Point{element.PosX, element.PosY}, classicBaseScale(id) + element.Zoom};
}

void drawElectronicHsi(Displays& displays, const Mount& mount) {
    Scene& scene = displays.scene;
    displays.LoadNavaids();
    const auto placed = mounted(scene.paint, mount);
    drawBezel(scene, 4, kHsiCentre + Point{7, 180}, 1.9);
    for (const int y : {100, 40, -60, -110}) drawBezel(scene, 5, kHsiCentre + Point{7, y}, 1.9);
    drawBezel(scene, 6, kHsiCentre + Point{7, -180}, 1.9);
    displays.ndInClassicPanel(kHsiCentre);
    scene.paint.scissorreset();
}

void drawMechanicalHsi(Displays& displays, const Mount& mount) {
    Scene& scene = displays.scene;
    Painter& paint = scene.paint;
    const auto placed = mounted(paint, {mount.centre, mount.scale - 0.06});
    doBitmap767(scene, 9, {55, -190}, 5.4);
    crtNDRose(scene, displays.memory.nd, kHsiCentre);
    paint.scissorreset();

    const int course = scene.cockpit.nav.nav1Course;
    const bool north360 = scene.cockpit.settings.north360;
    paint.glWhite();
    paint.glTextCenter("COURSE", {-45, -41}, 15);
    paint.glTextCenter("MILES", {145, -41}, 15);
    paint.glTextCenter(course == 0 ? "---" : HeadingText(course, "000", north360), {-65, -60}, 28);
    paint.glTextCenter("---", {165, -60}, 28);
}

void drawBasicSix(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;
    StandbyMemory& memory = displays.memory.standby;

    if (!hasAny(cockpit.systems.cockpitPowerBits, power_off::kAll)) {
        crt767Horizon(scene, displays.memory.primary, adjusted(cockpit, elHorizon767, {29, 103}));
        memory.horizon767.panelHorizonDrawn();
    }
    const double altimeterX = cockpit.aircraft.raGauge ? 223 : 173;
    crt767Airspeed(scene, adjusted(cockpit, elAirspeed767, {-130, 88}));
    crt767Altimeter(scene, adjusted(cockpit, elAltimeter767, {altimeterX, 70}));
    crt767RMI(scene, memory.rmi767, adjusted(cockpit, elRMI767, {-122.3, -48.4}));
    crt767VSI(scene, adjusted(cockpit, elVSI767, {174.9, -41.7}));

    const Mount hsi = adjusted(cockpit, elND767, {});
    cockpit.handover.ehsiScale = hsi.scale;
    cockpit.aircraft.steamGauges ? drawMechanicalHsi(displays, hsi)
                                 : drawElectronicHsi(displays, hsi);
}

// The 737

enum class Instrument { Horizon, Airspeed, Altimeter, VerticalSpeed, Rmi, Hsi };

struct Slot {
    Instrument instrument;
    Mount mount;
};

constexpr Slot kCaptain[] = {
    {Instrument::Airspeed, {{-99, 66}, 0.67}},
    {Instrument::Horizon, {{108, 54.6}, 0.85}},
    {Instrument::Hsi, {{108, -154.6}, 1}},
    {Instrument::Rmi, {{-99, -97}, 0.55}},
};
constexpr Slot kCaptainBesideNd[] = {
    {Instrument::Altimeter, {{-101, 61.8}, 0.65}},
    {Instrument::VerticalSpeed, {{-99, -82}, 1.8}},
};
constexpr Slot kCaptainCompact[] = {
    {Instrument::Horizon, {{0, 63}, 0.75}},       {Instrument::Airspeed, {{-124, 76}, 0.43}},
    {Instrument::Altimeter, {{128.5, 76}, 0.49}}, {Instrument::Rmi, {{-124, -97}, 0.36}},
    {Instrument::Hsi, {{0, -94.6}, 0.7}},         {Instrument::VerticalSpeed, {{128.5, -97}, 1.7}},
};
constexpr Slot kFirstOfficer[] = {
    {Instrument::Altimeter, {{128.5, 61.8}, 0.7}},
    {Instrument::Horizon, {{-80.2, 54.6}, 0.85}},
    {Instrument::Hsi, {{-80.2, -154.6}, 1}},
    {Instrument::VerticalSpeed, {{128.5, -97}, 2.1}},
};
constexpr Slot kFirstOfficerBesideNd[] = {
    {Instrument::Airspeed, {{99, 66}, 0.6}},
    {Instrument::Rmi, {{99, -82}, 0.55}},
};

void draw737Instrument(Displays& displays, Instrument instrument, const Mount& mount) {
    Scene& scene = displays.scene;
    StandbyMemory& memory = displays.memory.standby;
    const bool side = scene.cockpit.display.captainSide;
    switch (instrument) {
        case Instrument::Horizon:
            return crt737Horizon(scene, memory.horizon737.of(side), displays.memory.primary, mount);
        case Instrument::Airspeed: return crt737Airspeed(scene, memory.barberPole.of(side), mount);
        case Instrument::Altimeter: return crt737Altimeter(scene, mount);
        case Instrument::VerticalSpeed: return crt737VSI(scene, mount);
        case Instrument::Rmi: return crt737RMI(scene, memory.rmi737.of(side), mount);
        case Instrument::Hsi: return crt737HSI(scene, mount);
    }
}

void drawSlots(Displays& displays, std::span<const Slot> slots, Point origin) {
    for (const auto& [instrument, mount] : slots) {
        draw737Instrument(displays, instrument, {origin + mount.centre, mount.scale});
    }
}

std::span<const Slot> arrangement737(const DisplayState& display) {
    if (!display.captainSide) return kFirstOfficer;
    if (display.panel737Alternate) return kCaptainCompact;
    return kCaptain;
}

}  // namespace

double classicBaseScale(int element) {
    for (const auto& [id, scale] : kBaseScales) {
        if (id == element) return scale;
    }
    return 1;
}

void crt767Main(Displays& displays, Point origin) {
    Scene& scene = displays.scene;
    {
        const auto placed = scene.paint.translated(origin);
        const auto clipFrame = scene.paint.clipFrame();
        drawBezel(scene, 7, {}, 238);
        drawBasicSix(displays);
    }

    // These two do not move with the panel.
    if (scene.cockpit.aircraft.raGauge) {
        crt767RA(scene, adjusted(scene.cockpit, elRA767, {134.9, 51.7}));
    }
    crt767Chrono(scene, displays.memory.standby.clock,
                 adjusted(scene.cockpit, elChrono767, {173, -135}));
}

void crt737Main(Displays& displays, Point origin) {
    drawSlots(displays, arrangement737(displays.scene.cockpit.display), origin);
    crtPFDFMA(displays.scene, displays.memory.primary.annunciator, origin + Point{-33.9, 174.2});
}

void draw737BesideNd(Displays& displays, Point origin) {
    const bool captain = displays.scene.cockpit.display.captainSide;
    drawSlots(displays, captain ? kCaptainBesideNd : kFirstOfficerBesideNd, origin);
}

}  // namespace zar
