// The status pages of both styles.

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

void drawTwinFrames(Painter& paint) {
    paint.Mygllinewidth(4);
    paint.glLightBlue();
    paint.glRectRound({-142, 100}, {114, 45}, 5);
    paint.glRectRound({-142, 28}, {114, -13}, 5);
    paint.glRectRound({-66, -28}, {40, -55}, 5);
    drawPatches(paint, {{{-25, 35}, {0, 22}}, {{-45, 90}, {21, 110}}, {{-35, -35}, {11, -25}}});

    paint.glLightBlue();
    drawCentredCaptions(paint, 12,
                        {{"APU", {-14, 28}}, {"HYDRAULIC", {-14, 100}}, {"OXYGEN", {-14, -28}}});
    drawCentredCaptions(paint, 14, {{"L", {-55, 85}}, {"C", {10, 85}}, {"R", {75, 85}}});
    drawCaptions(paint, 14, {{"QTY", {-129, 66}}, {"PRESS", {-129, 52}}});
    drawCaptions(paint, 12,
                 {{"RPM", {-93, 10}},
                  {"EGT", {9, 10}},
                  {"OIL PRESS", {-129, -6}},
                  {"OIL TEMP", {-39, -6}},
                  {"OIL QTY", {47, -6}},
                  {"CREW PRESS", {-57, -46}}});
}

constexpr Caption kQuadCaptions[] = {
    {"1", {-47, 101}},          {"2", {-4, 101}},          {"3", {43, 101}},
    {"4", {87, 101}},           {"HYD QTY", {-129, 85}},   {"HYD PR", {-129, 68}},
    {"HYD TEMP", {-129, 51}},   {"APU", {-129, 33}},       {"OXY PR", {-129, 4}},
    {"MAIN BATT", {-129, -25}}, {"APU BATT", {-129, -52}}, {"CREW", {-117, -7}},
    {"PASS", {-13, -7}},        {"V-DC", {-116, -36}},     {"V-DC", {-116, -64}},
    {"A-DC", {-12, -36}},       {"A-DC", {-12, -64}},      {"CMD", {62, -36}},
    {"CMD", {62, -64}},
};

// The diagram of the control surfaces
constexpr double kTravel = 50;
constexpr double kRudderTravel = 120;
constexpr double kSpoilerX = 70;
constexpr double kAileronX = 140;

void drawSurfaceScales(Painter& paint) {
    paint.glLightBlue();
    drawCentredCaptions(paint, 18,
                        {{"AIL", {-kAileronX, -72}},
                         {"AIL", {kAileronX, -72}},
                         {"ELEV", {0, -72}},
                         {"SPL", {-kSpoilerX, -32}},
                         {"SPL", {kSpoilerX, -32}}});
    paint.glText("RUD", {-150, 85}, 18);

    selectWhite(paint, 1.5);
    for (const double x : {-kAileronX, -kSpoilerX, 0.0, kSpoilerX, kAileronX}) {
        paint.glLine({x, kTravel}, {x, std::abs(x) == kSpoilerX ? 0 : -kTravel});
        for (const double y : {-kTravel, 0.0, kTravel}) paint.glLine({x - 4, y}, {x + 4, y});
    }
    paint.glLine({-kRudderTravel, 90}, {kRudderTravel, 90});
    for (const double x : {-kRudderTravel, 0.0, kRudderTravel}) paint.glLine({x, 86}, {x, 94});
}

/// Points at `place` on an upright scale, from the left (-1) or the right (1).
void drawSurfacePointer(Painter& paint, Point place, int side) {
    paint.loop(
        {place + Point{5 * side, 0}, place + Point{17 * side, -6}, place + Point{17 * side, 6}});
}

void drawSurfaces(Painter& paint, const SimSystemsData& controls) {
    const auto placed = paint.translated({55, -150}).scaled(0.5);
    drawSurfaceScales(paint);

    const double rudder = kRudderTravel * controls.rudderInput / kRawFullScale;
    paint.loop({{rudder, 85}, {rudder - 6, 73}, {rudder + 6, 73}});
    paint.loop({{rudder, 95}, {rudder - 6, 105}, {rudder + 6, 105}});

    const double elevator = kTravel * controls.elevator() / kRawFullScale;
    const double aileron = kTravel * controls.aileron() / kRawFullScale;
    const double spoilers = kTravel * std::max(0.0, controls.spoilers() - kSpoilersArmed) /
                            (kRawFullScale - kSpoilersArmed);
    for (const int side : kBothSides) {
        drawSurfacePointer(paint, {0, elevator}, side);
        drawSurfacePointer(paint, {side * kSpoilerX, spoilers}, side);
        drawSurfacePointer(paint, {kAileronX, aileron}, side);
        drawSurfacePointer(paint, {-kAileronX, -aileron}, side);
    }
}

}  // namespace

void drawTwinStatus(Scene& scene) {
    Painter& paint = scene.paint;
    const SimSystemsData& apu = scene.cockpit.systems;
    drawTwinFrames(paint);

    const auto systems = hydraulicSystems(scene);
    const HydraulicSystem centre = {systems[3].psi,
                                    (systems[1].quantity + systems[2].quantity) / 2};
    paint.glWhite();
    for (const auto& [x, system] : {std::pair{-67, systems[1]}, {-2, centre}, {63, systems[2]}}) {
        paint.glText(PadFormat(system.quantity, "0.00"), {x, 66}, 14);
        paint.glText(PadFormat(system.psi, "   0"), {x, 52}, 14);
    }

    paint.glText(" " + PadFormat(apu.apuRpm, "  0.0"), {-75, 10}, 14);
    paint.glText(formatNumber(apu.apuEgt, "   0"), {17, 10}, 14);
    paint.glText("C", {59, 10}, 12);
    paint.Mygllinewidth(2);
}

void drawQuadStatus(Scene& scene) {
    Painter& paint = scene.paint;
    const SimSystemsData& state = scene.cockpit.systems;

    paint.glLightBlue();
    drawCaptions(paint, 13, kQuadCaptions);
    drawCaptions(
        paint, 12,
        {{"EGT", {-120, 23}}, {"N1", {-64, 23}}, {"N2", {-10, 23}}, {"OIL QTY", {47, 23}}});
    drawSurfaces(paint, state);

    constexpr Numbered<double, 4> kColumnX{{-57, -12, 32, 77}};
    const auto systems = hydraulicSystems(scene);
    for (int system = 1; system <= 4; ++system) {
        const auto [psi, quantity] = systems[system];
        const bool reported = scene.cockpit.link.systemsPresent && system < 4;
        paint.glText(PadFormat(100 * quantity, "  0"), {kColumnX[system], 85}, 14);
        paint.glText(PadFormat(reported ? psi : withoutResidue(psi), "   0"),
                     {kColumnX[system], 68}, 14);
    }

    paint.glText(PadFormat(state.apuEgt, "  0"), {-93, 23}, 14);
    paint.glText(PadFormat(state.apuRpm, "  0.0"), {-46, 23}, 14);
    paint.glText(PadFormat(0.95 * state.apuRpm, " 0.0"), {11, 23}, 14);
    paint.glText("0.83", {94, 23}, 14);
}

}  // namespace zar::synoptic
