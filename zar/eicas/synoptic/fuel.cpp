// The fuel pages of both styles.

#include <cmath>

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

std::string_view weightUnit(const Settings& settings) {
    return settings.kgs ? "KGS X 1000" : "LBS X 1000";
}

// The twin: a fixed picture

constexpr Caption kTwinCaptions[] = {
    {"MIN FUEL TEMP", {-142, -153}}, {"FUEL TEMP", {-142, -165}}, {"-37 C", {-68, -153}},
    {"+13 C", {-68, -165}},          {"FWD", {-154, 15}},         {"AFT", {-154, -47}},
    {"L MAIN", {-154, 30}},          {"FWD", {114, 15}},          {"AFT", {114, -47}},
    {"R MAIN", {103, 30}},           {"TOTAL", {-47, 68}},        {"FUEL", {-47, 59}},
};

void drawTwinValve(Painter& paint, Point centre) { paint.glCircleOpts(centre, 8, 11, 0); }

void drawTwinTanks(Painter& paint) {
    paint.Mygllinewidth(2);
    paint.glLightBlue();
    paint.glRectRound({-163, 26}, {-88, -59}, 5);
    paint.glRectRound({-51, 79}, {25, 56}, 5);
    paint.glRectRound({62, 26}, {137, -59}, 5);
    paint.glRectRound({-64, -53}, {37, -114}, 5);
    drawCentredCaptions(paint, 12, {{"L", {-30, -61}}, {"R", {6, -61}}, {"CENTER", {-12, -121}}});
    drawCaptions(paint, 11, kTwinCaptions);
}

void drawTwinPlumbing(Painter& paint) {
    selectWhite(paint, 2);
    drawBoxes(paint,
              {{{-42, -68}, {-19, -86}}, {{-157, -20}, {-134, -36}}, {{-157, 12}, {-134, -5}}});
    // The feed from the pumps and the one up to the engine overlap by a unit, as do the two
    // crossfeed lines, and where they overlap a smoothed line is drawn twice.
    drawStrips(paint, {{{-19, -77}, {-77, -77}, {-77, 4}},
                       {{-77, 3}, {-77, 95}},
                       {{-157, -28}, {-77, -28}},
                       {{-157, 4}, {-77, 4}}});
    drawTwinValve(paint, {-77, 55});
    drawTwinValve(paint, {-77, 85});
    drawStrips(paint, {{{-41, -12}, {-77, -12}},
                       {{-13, 5}, {-41, 5}, {-41, -12}},
                       {{-41, -11}, {-41, -28}, {-13, -28}}});

    drawBothHalves(paint, -77, [&] {
        drawStrips(paint, {{{-77, 65}, {-81, 65}, {-83, 72}, {-77, 72}},
                           {{-83, 72}, {-86, 72}, {-88, 77}, {-89, 81}, {-89, 89}, {-87.5, 95}},
                           {{-77, 95}, {-87.5, 95}, {-86, 99}, {-85, 100}, {-77, 100}}});
    });
}

void drawApuFeed(Painter& paint) {
    drawBoxes(paint, {{{-142, 89}, {-119, 78}}, {{-120, 35}, {-96, 18}}});
    drawStrips(paint, {{{-77, 45}, {-130, 45}, {-130, 78}}, {{-108, 45}, {-108, 35}}});
    paint.glText("APU", {-138, 80}, 11);
}

// Four engines

enum Tank { kMain1, kMain2, kMain3, kMain4, kCentre, kReserve2, kReserve3, kStabiliser, kTanks };

/// Pounds, by `Tank`.
using Contents = std::array<double, kTanks>;

struct TankLabel {
    Caption name;
    Point quantity;
};

constexpr std::array<TankLabel, kTanks> kTankLabels{{
    {{"MAIN 1", {-153.9, -87.5}}, {-142, -101}},
    {{"MAIN 2", {-92.4, -62.6}}, {-80, -75}},
    {{"MAIN 3", {45.4, -62.6}}, {58, -75}},
    {{"MAIN 4", {108.3, -88.1}}, {121, -101}},
    {{"CENTER", {-23.4, 22}}, {-11, 8}},
    {{"RES 2", {-89.1, -114.7}}, {-79.5, -125}},
    {{"RES 3", {47.1, -115.1}}, {57.5, -125}},
    {{"STAB", {-19, -166.7}}, {-11, -177}},
}};

constexpr Box kTankBoxes[] = {
    {{-157.6, -92.5}, {-125.1, -109.7}}, {{-104.2, -67.6}, {-54.7, -82.8}},
    {{-30.5, 17.1}, {9.4, 0.8}},         {{33, -68}, {83, -83}},
    {{105, -93}, {137, -110}},
};

struct Pump {
    std::string_view variable;
    Tank tank;
    Point centre;
};

constexpr Pump kPumps[] = {
    {"Fwd1Pump", kMain1, {-141.1, -43.6}},
    {"Aft1Pump", kMain1, {-141.1, -63.6}},
    {"Fwd2PumpAux", kMain2, {-95.4, -13.6}},
    {"Aft2PumpAux", kMain2, {-95.4, -33.6}},
    {"Fwd2Pump", kMain2, {-62.8, -9.6}},
    {"Aft2Pump", kMain2, {-62.8, -29.6}},
    {"Ctr1Pump", kCentre, {-20.4, 47}},
    {"Ctr2Pump", kCentre, {-0.7, 47}},
    {"Stab1Pump", kStabiliser, {-22.5, -144.7}},
    {"Stab2Pump", kStabiliser, {2.1, -144.7}},
    {"Fwd3Pump", kMain3, {41.9, -9.6}},
    {"Aft3Pump", kMain3, {41.9, -29.6}},
    {"Fwd3PumpAux", kMain3, {74.5, -13.4}},
    {"Aft3PumpAux", kMain3, {74.5, -33.4}},
    {"Fwd4Pump", kMain4, {120, -43}},
    {"Aft4Pump", kMain4, {120, -63}},
};

/// An arrow that points up before it is turned.
struct Transfer {
    std::string_view variable;
    Point shift;
    double turn = 0;
    double tailY = -21.4;
};

constexpr Transfer kTransfers[] = {
    {"FuelFromRes2", {-68, -84}},
    {"FuelFromRes3", {68, -84}},
    {"FuelFromMain1toMain2", {-94, -94}, -45},
    {"FuelFromMain4toMain3", {88, -80}, 45},
    {"FuelFromStab", {}, 0, -131.4},
};

constexpr Point kScavengeArrow[] = {{-26.1, -17.3}, {-37.3, -37.9}, {-40.1, -36.6}, {-39.1, -44.7},
                                    {-31.7, -41.2}, {-34.2, -39.1}, {-22.8, -19.1}};

constexpr Point kEngineOutline[] = {{5, 26.2},  {6.3, 37.2},  {24.2, 37.2}, {25.5, 26.2},
                                    {23, 26.2}, {20.3, 11.7}, {9.8, 11.7},  {7.5, 26.2}};
constexpr PerEngine<Point> kEnginePlaces{{{{-156.2, -4}, {-77.5, 28}, {26.7, 28}, {104.6, -4}}}};

Contents readContents(Scene& scene) {
    const SimEngineData& engines = scene.cockpit.engines;
    const reading::SingleTanks tanks = scene.link.fsFuelExEx();
    return {tanks.main1,  engines.fuelQtyLeft, engines.fuelQtyRight, tanks.main4,
            tanks.centre, tanks.reserve2,      tanks.reserve3,       tanks.stabiliser};
}

void drawPumps(Scene& scene, const Contents& contents) {
    Painter& paint = scene.paint;
    const bool centreHoldsFuel = scene.cockpit.engines.centreTankFuel() != 0;
    paint.ThinLine();
    for (const Pump& pump : kPumps) {
        paint.glWhite();
        if (scene.sysVars.isOn(pump.variable)) {
            selectGreenOrAmber(paint, centreHoldsFuel || contents[pump.tank] > 0);
            paint.glBoxWH(Rect::around(pump.centre, 6, 18));
        }
        paint.glBoxWH(Rect::around(pump.centre, 18, 18));
    }
}

void drawEngineOutlines(Painter& paint, const SimEngineData& engines) {
    constexpr double kIdleN1 = 16;
    for (int engine = 1; engine <= kMaxEngines; ++engine) {
        const auto placed = paint.translated(kEnginePlaces[engine]);
        selectWhiteOrAmber(paint, engines.displayedN1(engine) > kIdleN1);
        paint.loop(kEngineOutline);
    }
}

void drawManifold(Painter& paint) {
    paint.glWhite();
    drawBothHalves(paint, -10.75, [&] {
        drawStrips(paint, {{{-144, -34}, {-144, 8}},
                           {{-138, -34}, {-138, -12}, {-99, 4}, {-99, -4}},
                           {{-93, -4}, {-93, 7}, {-65, 19}, {-65, 0}},
                           {{-60, -1}, {-60, 39}},
                           {{-65, 40}, {-65, 25}, {-93, 13}, {-93, 69}, {-24, 69}, {-24, 56}},
                           {{-17, 56}, {-17, 69}, {-9, 69}},
                           {{-138, 8}, {-138, -6}, {-99, 10}, {-99, 75}, {-10, 75}},
                           {{-93, -118}, {-93, -134}, {-65, -134}, {-65, -118}},
                           {{-27, -171}, {-27, -186}, {-10, -186}}});
    });
}

void drawTransfers(Scene& scene) {
    Painter& paint = scene.paint;
    for (const auto& [variable, shift, turn, tailY] : kTransfers) {
        if (!scene.sysVars.isOn(variable)) continue;
        const auto placed = paint.translated(shift).rotated(turn);
        paint.loop({{-12, tailY},
                    {-12, -9.5},
                    {-15.4, -9.5},
                    {-10.6, -2.2},
                    {-5.7, -9.5},
                    {-9, -9.5},
                    {-9, tailY}});
    }
    if (scene.sysVars.isOn("FuelScavenge")) paint.loop(kScavengeArrow);
}

void drawQuantities(Painter& paint, const Cockpit& cockpit, const Contents& contents) {
    const AircraftType& aircraft = cockpit.aircraft;
    const double perPound = cockpit.settings.kgs ? 0.4536 : 1;

    paint.glWhite();
    paint.ThinLine();
    drawBoxes(paint, kTankBoxes);
    for (std::size_t tank = 0; tank < kTanks; ++tank) {
        const double hundreds = std::floor(contents[tank] * perPound / 100);
        paint.glTextCenter(formatNumber(hundreds / 10, "0.0"), kTankLabels[tank].quantity, 12);
    }
    const double total = 1.0 * aircraft.grossWeight - aircraft.payload - aircraft.netWeight;
    paint.glText(PadFormat(total * perPound / 1000, "##0.0"), {-120, 102}, 16);
    paint.glText(weightUnit(cockpit.settings), {-75.5, 96.1}, 10);

    paint.glBlue();
    paint.glText("TOTAL FUEL", {-75.4, 106.2}, 10);
    for (const TankLabel& label : kTankLabels) paint.glText(label.name.text, label.name.at, 9);
    drawCaptions(
        paint, 9,
        {{"1", {-142.7, 20.5}}, {"2", {-64.1, 51.5}}, {"3", {39.7, 51.5}}, {"4", {118.6, 19.8}}});
}

}  // namespace

void drawTwinFuel(Scene& scene) {
    Painter& paint = scene.paint;
    drawTwinTanks(paint);
    paint.glText(weightUnit(scene.cockpit.settings), {-37, 44}, 11);
    paint.glWhite();
    paint.glText("CROSSFEED", {-35, -15}, 11);

    drawBothHalves(paint, -13, [&] { drawTwinPlumbing(paint); });
    drawApuFeed(paint);
    for (const int y : {5, -28}) drawTwinValve(paint, {-13, y});
}

void drawQuadFuel(Scene& scene, CrossfeedValves& valves) {
    const Contents contents = readContents(scene);
    drawPumps(scene, contents);
    drawEngineOutlines(scene.paint, scene.cockpit.engines);
    drawManifold(scene.paint);
    drawTransfers(scene);
    valves.draw(scene);
    drawFuelFlow(scene, valves);
    drawQuantities(scene.paint, scene.cockpit, contents);
}

}  // namespace zar::synoptic
