// The doors pages of both styles.

#include "zar/data/system_variables.h"
#include "zar/eicas/synoptic/pages.h"

namespace zar::synoptic {
namespace {

/// A caption with a level leader line from `fromX` to `toX`.
struct Pointing {
    Caption caption;
    double lineY;
    double fromX;
    double toX;
};

void drawPointing(Painter& paint, double size, double lineWidth, Several<Pointing> labels) {
    for (const auto& [caption, lineY, fromX, toX] : labels) {
        paint.glText(caption.text, caption.at, size);
        paint.Mygllinewidth(lineWidth);
        paint.glLine({fromX, lineY}, {toX, lineY});
    }
}

// The twin: a fixed picture

constexpr double kTwinAxis = -12;

constexpr Pointing kTwinLabels[] = {
    {{"FWD ACCESS", {-122, 76}}, 79, -69, -38}, {{"E/E ACCESS", {47, 58}}, 61, 17, 42},
    {{"FWD CARGO", {52, 25}}, 28, 17, 48},      {{"AFT CARGO", {51, -115}}, -111, 18, 47},
    {{"BULK CARGO", {47, -133}}, -129, 18, 43}, {{"ENTRY 1L", {-121, 44}}, 47, -77, -42},
    {{"ENTRY 1R", {56, 44}}, 47, 17, 52},       {{"ENTRY 2L", {-121, 10}}, 13, -77, -42},
    {{"ENTRY 2R", {56, 10}}, 13, 17, 52},       {{"ENTRY 4L", {-121, -96}}, -93, -77, -42},
    {{"ENTRY 4R", {56, -96}}, -93, 17, 52},     {{"ENTRY 5L", {-121, -159}}, -156, -77, -42},
    {{"ENTRY 5R", {56, -159}}, -156, 17, 52},
};

void fillTwinHalf(Painter& paint) {
    paint.plainColour({0.7, 0.7, 0.8});
    paint.glQuad({-169, -65}, {-169, -95}, {-68, -81}, {-38, -13});
    paint.glTriangle({-68, -81}, {-38, -13}, {-38, -81});
    paint.polygon({{-10, -184}, {-27, -184}, {-36, -153}, {-38, -138}, {-38, 59}, {-10, 59}});
    paint.polygon({{-12, 59},
                   {-38, 59},
                   {-36, 71},
                   {-33, 82},
                   {-30, 89},
                   {-25, 96},
                   {-19, 100},
                   {-16, 101},
                   {-12, 101}});
    paint.polygon({{-74.5, 1},
                   {-57.5, 1},
                   {-56, -5},
                   {-55, -11},
                   {-55, -17},
                   {-56, -23.5},
                   {-76, -23.5},
                   {-77, -17},
                   {-77, -11},
                   {-76, -5}});
    paint.glTriangle({-72, -23}, {-64, -23}, {-72, -27});
}

void outlineTwinHalf(Painter& paint) {
    paint.glLightBlue();
    paint.Mygllinewidth(2);
    drawStrips(paint, {{{-169, -95}, {-68, -81}, {-38, -81}},
                       {{-169, -65}, {-38, -13}},
                       {{-72, -27}, {-72, -23.5}},
                       {{-64, -23.5},
                        {-76, -23.5},
                        {-77, -17},
                        {-77, -11},
                        {-76, -5},
                        {-74.5, 1},
                        {-57.5, 1},
                        {-56, -5},
                        {-55, -11},
                        {-55, -17},
                        {-55.5, -20}},
                       {{-46, -183}, {-31, -169}},
                       {{-27, -184},
                        {-36, -153},
                        {-38, -138},
                        {-38, 59},
                        {-36, 71},
                        {-33, 82},
                        {-30, 89},
                        {-25, 96},
                        {-19, 100},
                        {-16, 101},
                        {-12, 101.5}}});
}

// Four engines

struct Door {
    std::string_view variable;
    Box box;
};

constexpr Door kDoors[] = {
    {"sdoor1", {{-13.3, 57}, {-6.9, 51.1}}}, {"pdoor1", {{-24, 45}, {-14, 39}}},
    {"pdoor2", {{4, 45}, {14, 39}}},         {"cdoor1", {{3, 33}, {16, 20}}},
    {"sdoor3", {{-16, 15}, {-7, 10}}},       {"sdoor3", {{-3, 15}, {6, 10}}},
    {"pdoor3", {{-24, 1}, {-14, -5}}},       {"pdoor4", {{4, 1}, {14, -4}}},
    {"sdoor2", {{-9, -11}, {-1, -19}}},      {"pdoor5", {{-24, -35}, {-14, -40}}},
    {"pdoor6", {{4, -35}, {14, -40}}},       {"cdoor4", {{-24, -88}, {-14, -94}}},
    {"sdoor4", {{4, -88}, {14, -94}}},       {"cdoor2", {{3, -100}, {16, -113}}},
    {"cdoor3", {{8, -115}, {16, -123}}},     {"pdoor7", {{-22, -131}, {-12, -136}}},
    {"pdoor8", {{2, -131}, {12, -136}}},
};

constexpr Pointing kQuadLabels[] = {
    {{"MAIN ELEC", {-121, 52}}, 54, -67, -39},   {{"ENTRY 1", {-121, 40}}, 43, -78, -39},
    {{"UPPER DECK", {-121, 10}}, 12, -62, -39},  {{"ENTRY 2", {-121, -5}}, -2, -79, -39},
    {{"ENTRY 3", {-121, -40}}, -37, -79, -39},   {{"ENTRY 4", {-121, -94}}, -91, -79, -39},
    {{"ENTRY 5", {-121, -136}}, -134, -79, -40}, {{"ENTRY 1", {56, 40}}, 43, 28, 52},
    {{"FWD CARGO", {56, 24}}, 27, 28, 52},       {{"UPPER DECK", {56, 10}}, 12, 28, 52},
    {{"ENTRY 2", {56, -4}}, -2, 28, 52},         {{"CTR ELEC", {56, -17}}, -14, 28, 52},
    {{"ENTRY 3", {56, -39}}, -37, 28, 52},       {{"ENTRY 4", {56, -93}}, -91, 28, 52},
    {{"AFT CARGO", {56, -109}}, -107, 28, 52},   {{"BULK CARGO", {56, -121}}, -119, 28, 52},
    {{"ENTRY 5", {56, -135}}, -134, 28, 52},
};

/// Broken where the captions pass.
constexpr Point kLeadingEdges[] = {{-146, -60}, {-122, -43}, {-104, -30}, {-70, -7}, {-60, 1},
                                   {-46, 10},   {32, 8},     {40, 2},     {50, -5},  {55, -9},
                                   {70, -19},   {87, -31},   {98, -39},   {128, -60}};

void drawQuadOutline(Painter& paint) {
    paint.glWhite();
    paint.ThinLine();
    paint.glArc({-5, -145}, 23, 115, 250);
    paint.glArc({-5, 101}, 9, 300, 420);
    paint.lines(kLeadingEdges);
    drawBothHalves(paint, -5, [&] {
        drawStrips(paint, {{{-21, -184}, {-29, -137}, {-29, 43}, {-12.6, 106}},
                           {{-48, -184}, {-24, -163}},
                           {{-80, -68}, {-29, -49}}});
    });
}

}  // namespace

void drawTwinDoors(Scene& scene) {
    Painter& paint = scene.paint;
    drawBothHalves(paint, kTwinAxis, [&] { fillTwinHalf(paint); });
    drawBothHalves(paint, kTwinAxis, [&] { outlineTwinHalf(paint); });

    paint.glBlue();
    drawPointing(paint, 10, 2, kTwinLabels);
    for (const int y : {46, 11, -93, -155}) {
        for (const int x : {-25, 0}) paint.glTextBox("M", {x, y}, 11, "w", 11, 11);
    }
}

void drawQuadDoors(Scene& scene) {
    Painter& paint = scene.paint;
    drawQuadOutline(paint);

    paint.glAmber();
    for (const auto& [variable, box] : kDoors) {
        if (scene.sysVars.isOn(variable)) paint.glBox(box.corner, box.opposite);
    }
    paint.glLightBlue();
    drawPointing(paint, 12, 1.3, kQuadLabels);
}

}  // namespace zar::synoptic
