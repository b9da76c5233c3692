#include "zar/eicas/synoptic/fuel_flow.h"

#include <algorithm>

#include "zar/data/system_variables.h"
#include "zar/eicas/synoptic/symbols.h"

namespace zar::synoptic {
namespace {

constexpr int kFullyOpen = 100;

struct Valve {
    std::string_view command;
    std::string_view movingFlag;
    Point centre;
    int step;
    int closedAngle;  ///< Of its bar; a compass angle.
};

constexpr Numbered<Valve, 4> kValves{{{
    {"FuelCrossFeed", "CrossFeedOpen", {-124, -3.2}, 1, -33},
    {"FuelCrossFeed2", "CrossFeedOpen2", {-78, 16.5}, 1, -33},
    {"FuelCrossFeed3", "CrossFeedOpen3", {56, 16.5}, 2, -167},
    {"FuelCrossFeed4", "CrossFeedOpen4", {102, -3.2}, 2, -170},
}}};

/// From each main tank up to its engine.
constexpr PerEngine<std::array<Point, 2>> kMainFeeds{{{
    {{{-141, -33}, {-141, 7}}},
    {{{-62.5, 1}, {-62.5, 39}}},
    {{{41, 1}, {41, 39}}},
    {{{119.5, -33}, {119.5, 7}}},
}}};

bool eitherPump(Scene& scene, int tank, std::string_view pump = "pump") {
    return unitOn(scene, "fwd", tank, pump) || unitOn(scene, "aft", tank, pump);
}

// These two draw the left half of the manifold.

void drawManifoldRiser(Painter& paint) {
    paint.lines({{-96, 72}, {-20.5, 72}, {-96, 72.6}, {-96, 8}});
}

/// Where the slopes to the outer and the inner engine end; the two sides differ a little.
struct Branches {
    Point outerEnd;
    Point innerEnd;
};

constexpr Branches kLeftBranches{{-141, -10}, {-63, 23}};
constexpr Branches kRightBranches{{-141.5, -10}, {-62, 23.5}};

void drawManifoldBranches(Painter& paint, const Branches& ends, bool outer, bool inner) {
    constexpr Point kRiserFoot{-96, 8.5};
    paint.glGreen();
    if (outer) paint.lines({kRiserFoot, ends.outerEnd, {-141, -10}, {-141, 7}});
    if (inner) paint.lines({kRiserFoot, ends.innerEnd, {-62.5, 23}, {-62.5, 39}});
}

}  // namespace

void CrossfeedValves::draw(Scene& scene) {
    for (int number = 1; number <= 4; ++number) {
        const Valve& valve = kValves[number];
        const bool commanded = scene.sysVars.isOn(valve.command);
        const bool moving = commanded && scene.sysVars.isOn(valve.movingFlag);

        int& travel = crossfeedTravel_[number];
        travel += commanded ? valve.step : -valve.step;
        scene.paint.glCircleOpts(valve.centre, 7, 24, valve.closedAngle + travel, moving);

        travel = std::clamp(travel, 0, kFullyOpen);
        if (travel == kFullyOpen) scene.sysVars.SetSysVar(valve.movingFlag, 0);
    }
}

void drawFuelFlow(Scene& scene, const CrossfeedValves& valves) {
    Painter& paint = scene.paint;
    selectFlow(paint);
    for (int tank = 1; tank <= kMaxEngines; ++tank) {
        if (eitherPump(scene, tank)) paint.lines(kMainFeeds[tank]);
    }
    // Over the main pumps' feed, if they run too.
    if (eitherPump(scene, 2, "pumpaux")) paint.lines(kMainFeeds[2]);

    const auto commanded = [&](int valve) { return scene.sysVars.isOn(kValves[valve].command); };
    const bool leftCentrePump = scene.sysVars.isOn("ctr1pump");
    const bool rightCentrePump = scene.sysVars.isOn("ctr2pump");
    const bool acrossTheWing = (commanded(1) && commanded(4)) || (commanded(2) && commanded(3));
    if (!leftCentrePump && !rightCentrePump && !acrossTheWing) return;

    const bool leftOpen = valves.open(1) || valves.open(2);
    const bool rightOpen = valves.open(3) || valves.open(4);
    selectGreenOrAmber(paint, rightOpen);
    paint.glLine({-20.5, 72}, {-1, 72});

    paint.glGreen();
    if (leftCentrePump) paint.glLine({-20.5, 58}, {-20.5, 72});
    if (rightCentrePump) paint.glLine({-0.5, 58}, {-0.5, 72});
    if (leftOpen) drawManifoldRiser(paint);
    drawManifoldBranches(paint, kLeftBranches, valves.open(1), valves.open(2));

    const auto mirrored = mirroredAbout(paint, -10.75);
    selectGreenOrAmber(paint, leftOpen || rightOpen);
    drawManifoldRiser(paint);
    drawManifoldBranches(paint, kRightBranches, valves.open(4), valves.open(3));
}

}  // namespace zar::synoptic
