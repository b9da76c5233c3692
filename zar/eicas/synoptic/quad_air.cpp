// The air conditioning and bleed page of a four-engined aircraft.

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

constexpr double kAxis = -10;
constexpr double kValveRadius = 13;
constexpr double kValveBar = 14;
constexpr double kManifoldY = -75;

constexpr PerEngine<double> kDuctX{{-127, -55, 35, 107}};
constexpr PerEngine<double> kNacelleTap{{10, -10, 10, -10}};
constexpr Numbered<Point, 3> kPacks{{{{-127, -41}, {-10, -41}, {108, -41}}}};
constexpr Numbered<double, 3> kHighFlowX{{-146, -30, 88}};

/// From the first box: the cabin, the two upper decks, the holds.
constexpr Point kZoneShifts[] = {{0, 0},  {33, 0},  {66, 0},   {99, 0},   {132, 0},
                                 {0, 28}, {33, 28}, {16, -32}, {82, -32}, {115, -32}};

constexpr Point kEngineDucts[] = {
    {-130, -54},  {-130, -103}, {-140, -106}, {-130, -109}, {-130, -176}, {-135, -183},
    {-120, -183}, {-124, -176}, {-124, -165}, {-115, -162}, {-124, -159}, {-124, -118},
    {-58, -118},  {-58, -159},  {-68, -162},  {-58, -165},  {-58, -176},  {-62, -183},
    {-48, -183},  {-52, -176},  {-52, -113},  {-124, -113}, {-124, -54},
};

constexpr Caption kCaptions[] = {
    {"1", {-130, -194}},
    {"2", {-58, -194}},
    {"3", {32, -194}},
    {"4", {104, -194}},
    {"1", {-129, -23}},
    {"2", {-13, -23}},
    {"3", {105, -23}},
    {"TEMP F", {-59, 107}},
    {"MASTER", {-69, 89}},
    {"OUTFLOW VALVES", {52, 63}},
    {"L", {71, 52}},
    {"R", {109, 52}},
    {"OP", {88, 43}},
    {"CL", {87, 19}},
    {"PACK CONTROL", {-103, -44}},
    {"PACK CONTROL", {14, -44}},
};

constexpr Caption kDeckZones[] = {{"F/D", {-145, 99}}, {"U/D", {-112, 99}}, {"A", {-140, 72}},
                                  {"B", {-107, 72}},   {"C", {-74, 72}},    {"D", {-41, 72}},
                                  {"E", {-8, 72}}};

void drawZoneBoxes(Painter& paint) {
    for (const Point shift : kZoneShifts) {
        const auto placed = paint.translated(shift);
        paint.ThinLine();
        paint.strip({{-148, 74}, {-154, 74}, {-154, 55}, {-121, 55}, {-121, 74}, {-127, 74}});
        paint.glText("77", {-137, 59}, 13);
    }
}

void drawDucts(Painter& paint) {
    paint.ThinLine();
    drawBothHalves(paint, kAxis, [&] {
        drawStrips(paint, {kEngineDucts,
                           {{-124, -72}, {-13, -72}, {-13, -54}},
                           {{-123, -78}, {-13, -78}, {-13, -90}},
                           {{-131, -74}, {-141, -74}}});
        paint.glBox({-159, -67}, {-142, -81});
    });
}

void drawOutflowValves(Painter& paint) {
    for (const int shift : {0, 55}) {
        const auto placed = paint.translated({155, 138}).scaled(0.65).translated({shift, 0});
        paint.glArc({-120, -160}, 22, 180, 360);
        paint.glBox({-120, -138}, {-117, -182});
        paint.lines({{-120, -138}, {-120, -145}, {-120, -182}, {-120, -175}});
        paint.glLine({-142, -160}, {-135, -160});
    }
}

std::string_view packModeText(double mode) {
    if (mode == 0) return "OFF";
    if (mode == 1 || mode == 2) return "A";
    return mode == 3 ? "B" : "";
}

/// In the width in force: after the first pack, the one that the mode text leaves.
void drawPacks(Scene& scene) {
    Painter& paint = scene.paint;
    for (int pack = 1; pack <= 3; ++pack) {
        const double mode = unitValue(scene, "pack", pack);
        paint.glCircle(kPacks[pack], kValveRadius);
        paint.glTextCenter(packModeText(mode), kPacks[pack], 12);
        if (mode != 0 && scene.sysVars.isOn("hiflow")) {
            paint.glText("HI FLOW", {kHighFlowX[pack], -12}, 12);
        }
    }
}

/// A bar along its duct is open, a bar across it closed.
void drawValves(Scene& scene) {
    Painter& paint = scene.paint;
    const auto drawValve = [&](Point centre, double closedAngle, std::string_view variable) {
        const double angle = closedAngle + 90 * scene.sysVars.GetSysVar(variable);
        paint.glCircleOpts(centre, kValveRadius, kValveBar, angle);
    };
    drawValve({-68, kManifoldY}, 0, "bleedisolation1");
    drawValve({48, kManifoldY}, 0, "bleedisolation2");
    drawValve({kAxis, -104}, 90, "apubleed");

    for (int engine = 1; engine <= kMaxEngines; ++engine) {
        const Point centre{kDuctX[engine], -141};
        const bool open = unitOn(scene, "eng", engine, "bleed");
        paint.glCircleOpts(centre, kValveRadius, open ? kValveBar : 0, 0);
        if (!open) paint.glTextCenter("OFF", centre, 12);
    }
}

void drawLabels(Scene& scene) {
    Painter& paint = scene.paint;
    paint.glBlue();
    drawCaptions(paint, 12, kCaptions);
    drawCaptions(paint, 11, kDeckZones);
    drawCaptions(paint, 10, {{"FWD", {-129, 40}}, {"AFT", {-62, 40}}, {"BULK", {-32, 40}}});
    paint.ThinLine();
    paint.lines({{-59, 104}, {-26, 104}, {-69, 87}, {-34, 87}});

    if (scene.sysVars.isOn("ExtAir")) {
        paint.glGreen();
        drawCaptions(paint, 12, {{"EXT", {-31, -67}}, {"AIR", {-3, -67}}});
    }

    paint.glWhite();
    drawCaptions(paint, 12, {{"APU", {-18, -128}}, {"AUTO", {99, 6}}, {"MAN", {65, 6}}});
    for (const int x : {-99, 63}) {
        drawCaptions(paint, 12, {{"NAC", {x, -164}}, {"TAI", {x, -177}}, {"ENG", {x, -190}}});
    }
    for (const int x : {-160, 123}) {
        drawCaptions(paint, 9, {{"DUCT", {x, -55}}, {"PSI", {x + 2, -64}}});
        if (scene.sysVars.isOn("antiicewing")) {
            drawCaptions(paint, 9, {{"WING", {x, -105}}, {"TAI", {x + 2, -114}}});
        }
    }
}

/// True when the engine supplies air.
bool drawEngineFlow(Scene& scene, int engine) {
    if (!engineRunning(scene.cockpit, engine) || !unitOn(scene, "eng", engine, "bleed"))
        return false;
    const double x = kDuctX[engine];
    scene.paint.glLine({x, -182}, {x, -115});
    if (unitOn(scene, "AntiIceEng", engine)) {
        scene.paint.glLine({x, -162}, {x + kNacelleTap[engine], -162});
    }
    return true;
}

/// True when either engine of the wing supplies air.
bool drawWingFlow(Scene& scene, int outerEngine, int innerEngine, double wingTapX) {
    Painter& paint = scene.paint;
    const double riserX = kDuctX[outerEngine];
    const bool outer = drawEngineFlow(scene, outerEngine);
    const bool inner = drawEngineFlow(scene, innerEngine);
    if (inner) paint.glLine({kDuctX[innerEngine], -115.5}, {riserX, -115.5});
    if (!outer && !inner) return false;

    paint.glLine({riserX, -115}, {riserX, -74});
    if (scene.sysVars.isOn("antiicewing")) paint.glLine({riserX, -106}, {wingTapX, -106});
    return true;
}

void drawFlow(Scene& scene) {
    Painter& paint = scene.paint;
    const auto on = [&](std::string_view variable) { return scene.sysVars.isOn(variable); };
    const auto drawInlet = [&](double x) { paint.glLine({x, kManifoldY}, {x, -54}); };

    selectFlow(paint);
    if (on("ApuStartAvail") && on("ApuBleed")) paint.glLine({kAxis, -116}, {kAxis, -74});
    const bool leftSupply = drawWingFlow(scene, 1, 2, -138);
    const bool rightSupply = drawWingFlow(scene, 4, 3, 117);
    const bool apuSupply = scene.cockpit.systems.apuBleedAir != 0;

    // An inlet fed from two sides is drawn for each, so that its smoothed edge shows bolder.
    if (on("pack2") && apuSupply) drawInlet(kAxis);
    if (on("pack2") && leftSupply && on("bleedisolation1")) drawInlet(kAxis);

    // The outer packs are shown fed whenever they are on, and again through the manifold.
    if (on("pack1")) drawInlet(kDuctX[1]);
    if (on("pack3")) drawInlet(kDuctX[4]);
    const auto drawManifold = [&](std::string_view pack, double x, bool supplied) {
        if (!supplied || !on(pack)) return;
        paint.glLine({kAxis, kManifoldY}, {x, kManifoldY});
        drawInlet(x);
    };
    drawManifold("pack1", kDuctX[1], (leftSupply || apuSupply) && on("bleedisolation1"));
    drawManifold("pack3", kDuctX[4], (rightSupply || apuSupply) && on("bleedisolation2"));
}

void drawDuctPressure(Painter& paint, double psi, Point centre) {
    if (psi == 0) return;
    selectWhiteOrAmber(paint, !(psi < 12));
    paint.glTextCenter(formatNumber(psi, "00"), centre, 10);
}

}  // namespace

void drawQuadAir(Scene& scene) {
    Painter& paint = scene.paint;
    paint.glWhite();
    drawZoneBoxes(paint);
    drawDucts(paint);
    drawOutflowValves(paint);
    drawPacks(scene);
    drawValves(scene);
    drawLabels(scene);
    drawFlow(scene);
    drawDuctPressure(paint, unitValue(scene, "BleedPSI", 1), {-151, -74});
    drawDuctPressure(paint, unitValue(scene, "BleedPSI", 2), {130, -74});
}

}  // namespace zar::synoptic
