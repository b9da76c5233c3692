// The twin's flight control page: the surfaces on a plan of the aircraft.

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

constexpr Caption kSurfaceNames[] = {
    {"SPOILERS", {-11, 36}}, {"L AIL", {-137, -38}},  {"R AIL", {116, -38}},
    {"L FLPRN", {-67, -38}}, {"R FLPRN", {46, -38}},  {"RUDDER", {-10, -153}},
    {"R ELEV", {75, -144}},  {"L ELEV", {-92, -144}}, {"STAB", {-135, -79}},
};

constexpr Box kSilhouetteBoxes[] = {{{-92, 100}, {-73, 73}},
                                    {{-89, 74}, {-82, 67}},
                                    {{-41, 99}, {-10, -3}},
                                    {{-33, -1}, {-10, -68}},
                                    {{-63, 5}, {-39, -3}}};

constexpr std::array<Point, 3> kSilhouetteTriangles[] = {
    {{{-94.5, 93}, {-92, 100}, {-92, 77}}},    {{{-95, 88}, {-94.5, 93}, {-91, 73}}},
    {{{-95, 80}, {-93, 73}, {-91, 73}}},       {{{-33, -68}, {-10, -68}, {-10, -128}}},
    {{{-33, -69}, {-92, -109}, {-11, -113}}},  {{{-92, -109}, {-92, -125}, {-10, -111.5}}},
    {{{-20, -113}, {-10, -112}, {-11, -128}}}, {{{-13, -125}, {-10, -125}, {-11, -132}}},
};

constexpr Point kFuselageAndFin[] = {{-34, 99},   {-33, -68},  {-29, -88},  {-26, -99},
                                     {-21, -111}, {-17, -118}, {-13, -125}, {-14, -108},
                                     {-15, -96},  {-14, -76},  {-13, -65},  {-11, -54}};

constexpr Point kNacelle[] = {{-89, 70},   {-89, 73},   {-84, 73}, {-93, 73},  {-95, 80},
                              {-95, 88},   {-94.5, 93}, {-93, 98}, {-92, 100}, {-73, 100},
                              {-71.5, 98}, {-70.5, 94}, {-70, 87}, {-70.5, 81}};

void drawPlan(Painter& paint) {
    paint.plainColour({0.7, 0.7, 0.7});
    fillBoxes(paint, kSilhouetteBoxes);
    for (const auto& triangle : kSilhouetteTriangles) paint.outlinedPolygon(triangle);
    paint.glQuad({-95, 88}, {-92, 78}, {-92, 73}, {-95, 80});
    paint.glQuad({-73, 100}, {-71.5, 98}, {-70.5, 94}, {-73, 79});
    paint.glQuad({-71, 94}, {-70, 87}, {-71, 81}, {-73, 80});
    paint.glQuad({-160, 28}, {-41, 99}, {-41, 1}, {-160, -19});

    paint.glBlue();
    paint.Mygllinewidth(2);
    drawStrips(paint, {{{-40, 99}, {-160, 28}},
                       {{-13, -125}, {-12, -130}, {-11, -132}, {-10.5, -133}},
                       {{-20, -113}, {-92, -125}, {-92, -109}, {-33, -69}},
                       {{-33, -3}, {-69, -3}, {-160, -19}},
                       kFuselageAndFin,
                       kNacelle});
}

void drawSpoilers(Painter& paint, double lever) {
    const double raised = (lever - kSpoilersArmed) / (kFullTravel - kSpoilersArmed);
    paint.Mygllinewidth(1.5);
    for (const int left : {-46, -58, -78, -90, -102, -114, -126}) {
        const Rect panel{left, 23, 9, 23};
        paint.glDefaultColor();
        paint.fillRect(panel);
        paint.glWhite();
        paint.glBoxWH(panel);
        if (raised < 0) continue;
        paint.plainColour({0.8, 0.8, 0.8});
        paint.fillRect({panel.left, panel.bottom, panel.width, panel.height * raised});
    }
}

void drawScales(Painter& paint) {
    drawPatches(paint,
                {{{-77, -98}, {-58, -130}}, {{-80, 14}, {-61, -11}}, {{-149, 14}, {-130, -24}}});
    selectWhite(paint, 1.5);
    for (const Point foot : {Point{-67, -28}, {-137, -28}, {-64, -140}}) {
        paint.glLine(foot, foot + Point{0, 40});
        for (const int y : {0, 20, 40}) paint.glLine(foot + Point{-4, y}, foot + Point{4, y});
    }
}

void drawReadouts(Painter& paint, double trimWord) {
    constexpr double kTrimUnits = 14;
    const double trim = kTrimUnits * (trimWord + kFullTravel) / (2 * kFullTravel);
    paint.glWhite();
    drawBoxes(paint, {{{-151, -86}, {-117, -99}}, {{88, -86}, {123, -99}}});
    paint.glTextCenter(PadFormat(trim, " 0.0"), {-135, -92}, 12);
    paint.glTextCenter("0.0", {105, -92}, 12);

    paint.glBlue();
    drawCentredCaptions(paint, 11, kSurfaceNames);
    paint.glText("RUDDER TRIM", {79, -83}, 11);
    paint.glTextCenter("FLT CTRL MODE", {-12, -169}, 9);

    paint.glGreen();
    paint.glTextCenter("NORMAL", {-11, -181}, 12);
    paint.Mygllinewidth(1.5);
    paint.glBox({-41, -175}, {18, -187});
}

void drawPointers(Painter& paint, const SimSystemsData& controls) {
    const double aileron = controls.aileron() / kRawFullScale;
    const double elevator = controls.elevator() / kRawFullScale;
    const double rudder = controls.rudderInput / kRawFullScale;
    const auto drawPointer = [&](Point base, Direction direction) {
        paint.glTriangleOpt(base, direction, Fill::Solid, 4, 5.5);
    };

    // Thin edges on the pointers.
    paint.Mygllinewidth(1);
    paint.glWhite();
    drawPointer({-147, -8 - 20 * aileron}, Direction::Right);
    drawPointer({126, -8 + 20 * aileron}, Direction::Left);
    drawPointer({-77, -8 - 17 * aileron}, Direction::Right);
    drawPointer({57, -8 + 17 * aileron}, Direction::Left);
    drawPointer({-74, -120 + 20 * elevator}, Direction::Right);
    drawPointer({53, -120 + 20 * elevator}, Direction::Left);
    drawPointer({-10 + 40 * rudder, -147}, Direction::Up);
}

}  // namespace

void drawTwinFlightControls(Scene& scene) {
    Painter& paint = scene.paint;
    const SimSystemsData& controls = scene.cockpit.systems;

    drawBothHalves(paint, -10.5, [&] {
        drawPlan(paint);
        drawSpoilers(paint, controls.spoilers());
        drawScales(paint);
    });
    paint.glLine({-50, -141}, {30, -141});
    for (const int x : {-50, -10, 30}) paint.glLine({x, -137}, {x, -145});

    drawReadouts(paint, controls.stabiliserTrim());
    drawPointers(paint, controls);
}

}  // namespace zar::synoptic
