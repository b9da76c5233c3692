// The twin's air page. Only the two duct pressures are live.

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/eicas/synoptic/pages.h"

namespace zar::synoptic {
namespace {

constexpr double kAxis = -11;
constexpr double kZoneTextSize = 11;
constexpr std::string_view kTemperature = "26";

constexpr Caption kCaptions[] = {
    {"L", {-34, -9}},
    {"R", {10, -9}},
    {"L PACK", {-127, -3}},
    {"R PACK", {78, -3}},
    {"TRIM", {-21, -4}},
    {"AIR", {-19, -13}},
    {"DUCT PRESS", {-145, -45}},
    {"DUCT PRESS", {80, -45}},
    {"L  ISLN", {-58, -51}},
    {"ISLN  R", {3, -51}},
    {"APU", {-15, -110}},
    {"WAI", {-142, -89}},
    {"WAI", {107, -89}},
    {"AIR C1", {-73, -85}},
    {"AIR C2", {25, -85}},
    {"HYD", {-70, -93}},
    {"HYD", {29, -94}},
    {"START", {-103, -177}},
    {"START", {61, -177}},
    {"START", {16, -146}},
    {"APU", {-33, -181}},
    {"L ENG", {-136, -173}},
    {"R ENG", {93, -173}},
};

constexpr Caption kCentredCaptions[] = {
    {"C", {-10, -49}}, {"F/D TRIM", {-112, 23}}, {"C", {-132, 34}},
    {"W", {-89, 34}},  {"EAI", {-143, -114}},    {"EAI", {125, -114}},
};

constexpr Point kFuselageTop[] = {
    {-122, 43}, {-137, 48}, {-145, 51}, {-152, 54}, {-155, 57}, {-159, 62}, {-160, 67},
    {-159, 73}, {-155, 77}, {-146, 81}, {-130, 89}, {-121, 94}, {-116, 96}, {-106, 98},
    {-97, 99},  {94, 99},   {107, 99},  {125, 98},  {141, 96},
};

struct Zone {
    Caption name;
    Box box;
    Box patch;
    Point selected;
    Point actual;
};

constexpr Zone kFirstCabinZone{
    {"A", {-79, 76}}, {{-98, 63}, {-60, 76}}, {{-85, 73}, {-74, 79}}, {-91, 69}, {-67, 69}};

constexpr Zone kOtherZones[] = {
    {{"F/D", {-123, 76}},
     {{-143, 63}, {-104, 76}},
     {{-133, 73}, {-112, 80}},
     {-136, 69},
     {-110, 69}},
    {{"FWD", {-41, 52}}, {{-60, 38}, {-21, 52}}, {{-51, 50}, {-31, 54}}, {-55, 44}, {-28, 44}},
    {{"AFT", {35, 52}}, {{16, 38}, {55, 52}}, {{27, 51}, {44, 54}}, {23, 44}, {48, 44}},
    {{"BULK", {74, 52}}, {{55, 38}, {94, 52}}, {{63, 51}, {86, 54}}, {61, 44}, {86, 44}},
};

void drawValves(Painter& paint, Points centres) {
    for (const Point centre : centres) paint.glCircleOpts(centre, 7, 1, 0);
}

void drawEngineOutline(Painter& paint) {
    paint.glBlue();
    paint.Mygllinewidth(2);
    drawBothHalves(paint, -125, [&] {
        drawStrips(paint, {{{-125, -165}, {-130, -165}, {-133, -156}, {-125, -156}},
                           {{-133, -156},
                            {-137, -156},
                            {-138, -152},
                            {-140, -145},
                            {-140, -135},
                            {-139, -128},
                            {-125, -128}},
                           {{-138, -128}, {-136, -122}, {-124, -122}}});
    });
}

void drawHalf(Painter& paint) {
    drawEngineOutline(paint);

    paint.glWhite();
    paint.glBox({-136, -49}, {-114, -62});
    paint.glRectRound({-94, 2}, {-64, -12}, 7);
    drawStrips(paint, {{{-108, -160}, {-79, -160}, {-79, 19}},
                       {{-79, -143}, {-132, -143}},
                       {{-138, -152}, {-154, -152}, {-154, -127}, {-144, -127}},
                       {{-79, -22}, {-45, -22}, {-45, 19}},
                       {{-79, -86}, {-125, -86}},
                       {{-79, -62}, {kAxis, -62}},
                       {{-26, -62}, {-26, -86}, {-37, -86}}});
    drawArrowhead(paint, {-108, -160}, Direction::Left, 5.5, Fill::Outline);
    drawArrowhead(paint, {-79, 14}, Direction::Up, 5);
    drawArrowhead(paint, {-147, -127}, Direction::Right, 5.5);
    drawArrowhead(paint, {-45, 14}, Direction::Up, 5);
    drawArrowhead(paint, {-121, -86}, Direction::Left, 5.5);
    drawArrowhead(paint, {-37, -86}, Direction::Left, 5, Fill::Outline);
    drawValves(paint, {{-45, -5}, {-53, -61}, {-98, -86}, {-154, -140}, {-125, -143}, {-94, -160}});
}

void drawApu(Painter& paint) {
    selectWhite(paint, 2);
    paint.glLine({-26, -87}, {-26, -149});
    paint.glBox({-36, -149}, {-17, -172});
    paint.strip({{-26, -130}, {5, -130}, {5, -160}, {-10, -160}});
    drawArrowhead(paint, {-10, -160}, Direction::Left, 5.5, Fill::Outline);
    drawValves(paint, {{-26, -108}, {5, -144}});
}

void drawDuctPressure(Painter& paint, double psi, Point centre) {
    selectWhiteOrAmber(paint, !(psi < 10));
    paint.glTextCenter(PadFormat(psi, " 0"), centre, 12);
}

void drawZone(Painter& paint, const Zone& zone) {
    paint.Mygllinewidth(2);
    paint.glLightBlue();
    drawBoxes(paint, {zone.box});
    drawPatches(paint, {zone.patch});
    paint.glLightBlue();
    paint.glTextCenter(zone.name.text, zone.name.at, kZoneTextSize);
    paint.glMagenta();
    paint.glTextCenter(kTemperature, zone.selected, kZoneTextSize);
    paint.glWhite();
    paint.glTextCenter(kTemperature, zone.actual, kZoneTextSize);
}

void drawTemperatures(Painter& paint) {
    paint.glBlue();
    paint.Mygllinewidth(2);
    drawStrips(paint, {{{141, 42}, {110, 39}, {95, 38}, {-95, 38}},
                       kFuselageTop,
                       {{134, 97}, {137, 108}},
                       {{72, 99}, {85, 101}, {93, 104}, {99, 108}}});

    constexpr std::string_view kCabinZones = "ABCDEF";
    for (std::size_t i = 0; i < kCabinZones.size(); ++i) {
        const auto placed = paint.translated({38 * i, 0});
        Zone zone = kFirstCabinZone;
        zone.name.text = kCabinZones.substr(i, 1);
        drawZone(paint, zone);
    }
    for (const Zone& zone : kOtherZones) drawZone(paint, zone);

    paint.Mygllinewidth(2);
    paint.glLightBlue();
    paint.glBox({-20, 83}, {15, 95});
    paint.glText("MASTER", {-54, 86}, kZoneTextSize);
    paint.glMagenta();
    paint.glText(kTemperature, {-11, 86}, kZoneTextSize);
    paint.glWhite();
    paint.glText("C", {5, 86}, kZoneTextSize);
}

void drawTrimScale(Painter& paint) {
    constexpr Point kCentre{-111, 31};
    selectWhite(paint, 2);
    paint.glArc(kCentre, 17, 270, 450);
    for (const int angle : {-90, 0, 90}) paint.glArcLine(kCentre, 12, angle, 5);
    paint.strip({{-128, 31}, {-128, 28}, {-94, 28}, {-94, 31}});
}

}  // namespace

void drawTwinAir(Scene& scene) {
    Painter& paint = scene.paint;
    drawBothHalves(paint, kAxis, [&] { drawHalf(paint); });
    drawApu(paint);
    drawValves(paint, {Point{kAxis, -62}});

    paint.glBlue();
    drawCaptions(paint, 10, kCaptions);
    drawCentredCaptions(paint, 10, kCentredCaptions);
    drawDuctPressure(paint, unitValue(scene, "bleed", 1, "val"), {-125, -56});
    drawDuctPressure(paint, unitValue(scene, "bleed", 2, "val"), {103, -56});
    drawTemperatures(paint);
    drawTrimScale(paint);
}

}  // namespace zar::synoptic
