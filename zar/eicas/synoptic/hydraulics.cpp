// The hydraulic pages of both styles.

#include "zar/eicas/synoptic/hydraulics.h"

#include "zar/artwork/builders.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/status_page.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

// The twin

constexpr Caption kConsumerNames[] = {
    {"L REV", {-132, 79}},   {"FLT CTRL", {-132, 64}}, {"NOSE GEAR", {-84, 73}},
    {"STEERING", {-84, 64}}, {"ALTN/RESV", {-35, 73}}, {"BRAKES", {-35, 64}},
    {"FLAPS", {13, 88}},     {"MAIN GEAR", {13, 73}},  {"STEERING", {13, 64}},
    {"FLT CTRL", {61, 64}},  {"NORM BRKS", {108, 95}}, {"R REV", {108, 79}},
    {"FLT CTRL", {107, 64}},
};

constexpr Box kConsumers[] = {
    {{-151, 69}, {-112, 59}}, {{-151, 84}, {-112, 75}}, {{-107, 78}, {-58, 59}},
    {{-55, 78}, {-14, 59}},   {{-10, 92}, {38, 83}},    {{-10, 78}, {38, 59}},
    {{42, 69}, {81, 59}},     {{86, 99}, {129, 89}},    {{86, 84}, {129, 75}},
    {{86, 69}, {129, 59}},
};

constexpr Caption kSourceNames[] = {
    {"PRESS", {-77, -163}}, {"PRESS", {40, -163}}, {"SOV", {-137, -105}}, {"SOV", {103, -105}},
    {"ELEC", {103, -72}},   {"ELEC", {-139, -72}}, {"L", {-133, -64}},    {"R", {108, -64}},
    {"AIR", {-54, -55}},    {"AIR", {9, -55}},     {"C1", {-51, -64}},    {"C2", {11, -64}},
    {"RAT", {35, -62}},     {"ENG", {-133, -34}},  {"ENG", {103, -34}},   {"L", {-129, -26}},
    {"R", {107, -26}},      {"ISLN", {-87, 31}},   {"ISLN", {-53, 31}},   {"ELEC", {-49, -17}},
    {"C1", {-44, -26}},     {"ELEC", {0, -17}},    {"C2", {5, -26}},
};

constexpr double kArrowLength = 6;

void drawTwinValve(Painter& paint, Point centre) { paint.glCircleOpts(centre, 7, 1, 90); }

void drawSideSystem(Painter& paint) {
    paint.Mygllinewidth(2);
    paint.glGreen();
    paint.strip({{-147, -120}, {-147, 23}, {-129, 23}});
    paint.glBox({-157, -2}, {-136, -26});
    paint.glWhite();
    paint.strip({{-112, -120}, {-112, 23}, {-130, 23}});
    paint.glBox({-122, -65}, {-102, -89});
    paint.glGreen();
    paint.glLine({-130, 23}, {-130, 49});
    drawArrowhead(paint, {-130, 48}, Direction::Up, kArrowLength);
    drawTwinValve(paint, {-147, -101});
}

void drawCentreSystem(Painter& paint) {
    paint.Mygllinewidth(2);
    paint.glGreen();
    paint.strip({{-28, -120}, {-28, -113}, {-63, -113}, {-63, 22}, {-94, 22}, {-94, 49}});
    drawArrowhead(paint, {-94, 49}, Direction::Up, kArrowLength);
    drawTwinValve(paint, {-78, 22});
    drawTwinValve(paint, {-45, 22});

    selectWhite(paint, 2);
    drawStrips(paint, {{{-63, 22}, {-63, 41}, {-33, 41}, {-33, 48}},
                       {{-63, 22}, {52, 22}, {52, 48}},
                       {{9, 22}, {9, 48}},
                       {{10, -120}, {10, -105}},
                       // The second pump's line runs along the first's from the outlet, which
                       // makes the smoothed line a little bolder there.
                       {{10, -105}, {-29, -105}, {-29, 22}},
                       {{10, -105}, {-6, -105}, {-6, 22}},
                       {{10, -105}, {52, -105}, {52, 22}},
                       {{29, -105}, {29, 22}}});
    drawBoxes(paint, {{{-39, -56}, {-19, -80}},
                      {{-15, -56}, {4, -80}},
                      {{19, 7}, {39, -17}},
                      {{42, -29}, {63, -53}}});
    for (const int x : {-33, 9, 52}) drawArrowhead(paint, {x, 48}, Direction::Up, kArrowLength);
    drawArrowhead(paint, {40, 22}, Direction::Right, kArrowLength);
}

void drawDownwards(Painter& paint, std::string_view text, Point top) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        paint.glTextCenter(text.substr(i, 1), top - Point{0, 8 * i}, 10);
    }
}

// Four engines; each system is drawn in the place of the first

constexpr double kSystemPitch = 72;
constexpr double kPumpRadius = 12;
constexpr double kPumpBar = 15;
constexpr Point kDemandPump{-153, -35};
constexpr Point kAuxiliaryPump{131, -35};

void drawPiping(Painter& paint, int system) {
    paint.glBlue();
    drawCaptions(paint, 10.5, {{"EDP", {-145, -3}}, {"DEM", {-139, -38}}, {"SOV", {-143, -66}}});

    paint.glWhite();
    paint.ThinLine();
    drawStrips(
        paint,
        {{{-143, -116}, {-143, -86}, {-156, -86}, {-156, 14}, {-138, 14}, {-138, 25}},
         {{-138, -116}, {-138, -81}, {-150, -81}, {-150, 9}, {-122, 9}, {-122, 3}},
         {{-122, -17}, {-122, -81}, {-133, -81}, {-133, -110}},
         {{-143, -93}, {-148, -93}, {-148, -120}, {-124, -120}, {-124, -93}, {-128, -93}},
         {{-133, -93}, {-138, -93}},
         {{-138, 25}, {-138, 34}, {-143, 34}, {-136, 43}, {-128, 34}, {-133, 34}, {-133, 25}}});
    if (system < 4) {
        drawStrips(paint, {{{-133, 25}, {-133, 14}, {-116, 14}, {-116, 3}},
                           {{-116, -17}, {-116, -86}, {-128, -86}, {-128, -110}}});
    }
    paint.glCircleOpts({-119, -64}, 8, 22, 0);
}

/// The fourth system's loop goes round the auxiliary pump, in place of its engine pump's.
void drawAuxiliaryLoop(Painter& paint) {
    paint.glWhite();
    paint.ThinLine();
    drawStrips(paint, {{{83, 25}, {83, 14}, {134, 14}, {134, -86}, {88, -86}, {88, -110}},
                       {{100, 3}, {100, 9}, {128, 9}, {128, -81}, {100, -81}, {100, -17}}});
}

/// Over the fourth system's piping, which its flow crosses. Drawn in its own place.
void drawAuxiliaryPump(Painter& paint, bool running) {
    paint.glCircleOpts(kAuxiliaryPump, kPumpRadius, running ? kPumpBar : 0, 0);
    if (!running) return paint.glTextCenter("OFF", kAuxiliaryPump, 10);

    selectFlow(paint);
    paint.strip({{86, -110}, {86, -83.5}, {131, -83.5}, {131, 12}, {80, 12}});
}

void drawDemandPump(Painter& paint, DemandSelector selector, bool running) {
    if (running) {
        paint.glCircleOpts(kDemandPump, kPumpRadius, kPumpBar, 0);
        selectFlow(paint);
        paint.strip({{-140, -116}, {-141, -83}, {-153, -83}, {-153, 12}, {-136, 12}});
    } else if (selector == DemandSelector::Off) {
        paint.glCircleOpts(kDemandPump, kPumpRadius, 0, 0, true);
        paint.glTextCenter("OFF", kDemandPump, 10);
    } else if (selector == DemandSelector::Auto) {
        paint.glCircleOpts(kDemandPump, kPumpRadius, 0, 0);
        paint.glBlue();
        paint.glTextCenter("AUTO", kDemandPump, 10);
    }
}

void drawEnginePump(Painter& paint, bool running) {
    running ? paint.glDimmedYellow() : paint.glAmber();
    paint.ThinLine();
    paint.glBox({-128, 3}, {-109, -17});
    if (!running) return paint.glTextCenter("OFF", {-119, -7}, 10);

    paint.glWhite();
    paint.glBox({-122, 3}, {-116, -17});
    // Below the valve and on either side of the pump the feed is drawn twice, which makes the
    // smoothed line a little bolder there.
    selectFlow(paint);
    paint.lines({{-119, -83}, {-119, 12}, {-130, -109}, {-130, -84}, {-131, -83}, {-118, -83}});
    paint.lines({{-119, -83}, {-119, -72}, {-119, -17}, {-119, -56}});
    paint.lines({{-136, 12}, {-119, 12}, {-119, 12}, {-119, 3}});
}

void drawQuadSystem(Scene& scene, DemandPumps& pumps, int system) {
    Painter& paint = scene.paint;
    const Point place{kSystemPitch * (system - 1), 0};
    {
        const auto placed = paint.translated(place);
        drawPiping(paint, system);
    }

    auto selector = static_cast<DemandSelector>(nearest(unitValue(scene, "hydeng", system, "sel")));
    const bool auxiliary = system == 4 && selector == DemandSelector::Auxiliary;
    if (auxiliary) selector = DemandSelector::Off;
    // The smooth edge of the demand pump's disc takes the width that the auxiliary pump leaves.
    if (system == 4) drawAuxiliaryPump(paint, auxiliary);

    const bool demand = pumps.running(system, selector, scene.clock.now());
    const bool engineDriven =
        nearest(unitValue(scene, "hydeng", system)) != 0 && engineRunning(scene.cockpit, system);

    const auto placed = paint.translated(place);
    drawDemandPump(paint, selector, demand);
    drawEnginePump(paint, engineDriven);
    if (auxiliary || demand || engineDriven) {
        selectFlow(paint);
        paint.glLine({-136, 11}, {-136, 42});
    }
    paint.ThinLine();
}

}  // namespace

Numbered<HydraulicSystem, 4> hydraulicSystems(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const reading::Hydraulics simulated = scene.link.fsHydraulics();

    Numbered<HydraulicSystem, 4> systems;
    for (std::size_t i = 0; i < systems.items.size(); ++i) {
        const bool reported = cockpit.link.systemsPresent && i < 3;
        systems.items[i] = {reported ? cockpit.systems.systemsValues[i] / kReportedPerPsi
                                     : simulated.pressure[i] / kRawPerPsi,
                            simulated.quantity[i] / kRawFullScale};
    }
    return systems;
}

void DemandPumps::watch(double gear, double flaps) {
    moving_ = gear != lastGearPosition_ || flaps != lastFlapPosition_;
    lastGearPosition_ = gear;
    lastFlapPosition_ = flaps;
}

bool DemandPumps::running(int system, DemandSelector selector, double now) {
    constexpr double kRunOnSeconds = 2;
    const bool outer = system == 1 || system == 4;
    if (selector == DemandSelector::Off) return false;
    if (selector == DemandSelector::Auto && outer && moving_) demandPumpStart_[system].set(now);
    return selector == DemandSelector::On || demandPumpStart_[system].within(kRunOnSeconds, now);
}

void drawTwinHydraulics(Scene& scene) {
    Painter& paint = scene.paint;
    paint.glBlue();
    drawCentredCaptions(paint, 8, kConsumerNames);
    paint.Mygllinewidth(2);
    drawBoxes(paint, kConsumers);

    drawBothHalves(paint, -11.5, [&] { drawSideSystem(paint); });
    drawCentreSystem(paint);

    paint.glBlue();
    for (const int x : {-91, 70}) drawDownwards(paint, "PRIMARY DEMAND", {x, 1});
    drawCaptions(paint, 9, kSourceNames);

    const auto systems = hydraulicSystems(scene);
    // The systems program's side pressures stand as it reports them; the simulator's, and the
    // centre's from either, lose their residue.
    const bool reported = scene.cockpit.link.systemsPresent != 0;
    const auto side = [&](int system) {
        const double psi = systems[system].psi;
        return (reported ? psi : withoutResidue(psi)) -
               pressureLoss(scene.cockpit.systems.failureCode, system);
    };
    paint.glWhite();
    paint.glTextCenter(PadFormat(side(1), "   0"), {-131, -159}, 14);
    paint.glTextCenter(PadFormat(withoutResidue(systems[3].psi), "   0"), {-4, -159}, 14);
    paint.glTextCenter(PadFormat(side(2), "   0"), {107, -159}, 14);

    paint.Mygllinewidth(2);
    for (const int left : {-156, -32, 80}) paint.glBox({left, -120}, {left + 54, -149});
}

void drawQuadHydraulics(Scene& scene, DemandPumps& pumps) {
    Painter& paint = scene.paint;
    paint.glBlue();
    drawCaptions(
        paint, 10.5,
        {{"QTY", {-34, -131}}, {"PRESS", {-39, -141}}, {"TEMP", {-36, -152}}, {"AUX", {101, -38}}});
    drawCaptions(paint, 9.5, {{"RSVR", {99, -104}}, {"PRESS", {99, -112}}});
    drawCaptions(paint, 10,
                 {{"1", {-137, -163}}, {"2", {-65, -163}}, {"3", {7, -163}}, {"4", {78, -163}}});

    drawAuxiliaryLoop(paint);
    pumps.watch(scene.cockpit.systems.gearPosition(), scene.cockpit.systems.flapPosition());
    for (int system = 1; system <= 4; ++system) drawQuadSystem(scene, pumps, system);

    constexpr Numbered<double, 4> kValueX{{-146, -73, -1, 71}};
    const auto systems = hydraulicSystems(scene);
    paint.glWhite();
    for (int system = 1; system <= 4; ++system) {
        const auto [psi, quantity] = systems[system];
        paint.glText(PadFormat(100 * quantity, "  0"), {kValueX[system], -131}, 11);
        paint.glText(PadFormat(withoutResidue(psi), "   0"), {kValueX[system], -142}, 11);
    }
}

}  // namespace zar::synoptic
