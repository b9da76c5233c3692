#include "zar/standby/trim_gauges.h"

#include <algorithm>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/trim_axis.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTop = 80;  // nose down; the bottom lies as far below
constexpr Colour kBandColour{0, 0.7, 0};
constexpr Colour kScaleColour = Colour::grey(0.9);

double spanOf(const AircraftType& type) {
    const double span = type.trimScaleMax - type.trimScaleMin;
    return span != 0 ? span : 1;
}

/// Height of a value of the trim scale.
double heightOf(const AircraftType& type, double units) {
    return kTop - 2 * kTop * (units - type.trimScaleMin) / spanOf(type);
}

void drawColumnLabels(Painter& paint, const AircraftType& type) {
    // A scale from a damaged type file can be wider than any text could show; past this many
    // labels the column is a white smear anyway, and the frame must not stall on it.
    constexpr int kMostLabels = 1000;
    const double span = spanOf(type);
    const int step = span > 25 ? 10 : span > 10 ? 5 : 2;
    paint.glWhite();
    for (int index = 0, count = 0; index <= span && count < kMostLabels; index += step, ++count) {
        const double units = type.trimScaleMin + index;
        paint.glTextCenter(singleText(units), {16, heightOf(type, units)}, 14);
    }
    if (span >= 20) return;
    for (int index = 0; index <= span; ++index) {
        if (index % 5 == 0) continue;
        paint.glTextCenter("-", {16, heightOf(type, type.trimScaleMin + index)}, 12);
    }
}

void drawColumn(Painter& paint, const AircraftType& type, double trimWord) {
    const double bandTop = heightOf(type, type.trimMin);
    const double bandBottom = heightOf(type, type.trimMax);
    // The pointer reads the calibrated trim against the column's labels on every scale. Taking the
    // raw word straight onto the column would agree only on an even scale: on one with a centre
    // value (0 to 17 round 5) zero trim would stand at 8.5 and show outside a band that holds it.
    const double pointer = heightOf(type, CalibrateAxis(type, trimWord));

    paint.Mygllinewidth(1);
    paint.plainColour(kBandColour);
    paint.fillRect({-10, bandTop}, {5, bandBottom});
    const bool inBand =
        within(pointer, std::min(bandTop, bandBottom), std::max(bandTop, bandBottom));
    inBand ? paint.plainColour({0, 1, 0}) : paint.glWhite();
    paint.glBox({-10, pointer + 1}, {5, pointer - 1});
    paint.glWhite();
    paint.polygon({{-10, pointer}, {-22, pointer + 8}, {-22, pointer - 8}});

    paint.Mygllinewidth(2);
    paint.plainColour(kScaleColour);
    paint.glBox({-10, kTop}, {5, -kTop});
    paint.glTextCenter("APL", {-2, 115}, 16);
    paint.glTextCenter("NOSE DN", {-2, 99}, 16);
    paint.glTextCenter("APL", {-2, -99}, 16);
    paint.glTextCenter("NOSE UP", {-2, -115}, 16);
    drawColumnLabels(paint, type);
}

/// On a scale with a centre value, the band starts in the upper half and ends in the lower. A scale
/// that starts below zero has lost its centre here, even where the calibration still implies one.
Rect stabBand(const AircraftType& type) {
    const double centre = type.trimScaleMin < 0 ? 0 : trimScaleCentre(type);
    if (centre == 0) {
        return Rect::between({-9, heightOf(type, type.trimMin)}, {3, heightOf(type, type.trimMax)});
    }
    return Rect::between({-9, kTop - kTop * (type.trimMin - type.trimScaleMin) / centre},
                         {3, -kTop * (type.trimMax - centre) / (type.trimScaleMax - centre)});
}

double stabPointerHeight(const AircraftType& type, double trimWord) {
    const double units = CalibrateAxis(type, trimWord);
    if (type.trimBase != 0) return heightOf(type, type.trimScaleMin + units);
    if (type.trimScaleMin < 0 && type.trimProportional) return heightOf(type, units);
    return -kTop * trimWord / 16384;
}

void drawStabScale(Painter& paint) {
    paint.plainColour(kScaleColour);
    paint.Mygllinewidth(2);
    paint.strip({{0, kTop}, {5, kTop}, {5, -kTop}, {0, -kTop}});
    paint.glBlue();
    paint.glTextCenter("ND", {2, 99}, 16);
    paint.glTextCenter("NU", {2, -99}, 16);
    double y = 21;
    for (const char* letter : {"S", "T", "A", "B"}) {
        paint.glTextCenter(letter, {-17, y}, 16);
        y -= 14;
    }
}

void drawStabNumbers(Painter& paint, const AircraftType& type, double units) {
    paint.glWhite();
    paint.glBox({-23, -130}, {23, -110});
    if (type.trimScaleMin < 0) {
        paint.glTextCenter(formatNumber(units, units >= 0 ? "+0.0" : "0.0"), {-1, -120}, 18);
    } else {
        paint.glTextCenter(PadFormat(units, " 0.0"), {-1, -120}, 22);
    }
    paint.glTextCenter(singleText(type.trimScaleMin), {-9, kTop}, 14);
    paint.glTextCenter(singleText(type.trimScaleMax), {-9, -kTop}, 14);
}

}  // namespace

void crtTrimGauge(Scene& scene, GaugeMemory& memory, const Mount& mount, GaugePlacement placement) {
    Cockpit& cockpit = scene.cockpit;
    if (!std::exchange(memory.showTrimGauge, false) && cockpit.settings.flapGaugeHide) return;
    double& zoom = cockpit.layout.element(elTrimGauge).Zoom;
    zoom = std::max(zoom, 0.5);
    if (!cockpit.settings.trimGauge) return;

    const auto placed = mountedGauge(scene, elTrimGauge, mount, placement);
    drawSelectionRing(scene, elTrimGauge);
    drawColumn(scene.paint, cockpit.aircraft, cockpit.systems.stabiliserTrim());
    veilRect(scene, {-40, 150}, {40, -150});
}

void crtStabTrim(Scene& scene) {
    Painter& paint = scene.paint;
    AircraftType& type = scene.cockpit.aircraft;
    if (scene.cockpit.display.instrumentsSuppressed()) return;
    if (type.trimScaleMin < 0) type.trimScaleCtr = 0;
    const double trimWord = scene.cockpit.systems.stabiliserTrim();
    const double pointer = stabPointerHeight(type, trimWord);

    const auto placed = mounted(paint, {{54, 30}, 0.57});
    paint.Mygllinewidth(1);
    paint.plainColour(kBandColour);
    paint.fillRect(stabBand(type));
    paint.glWhite();
    paint.glTriangle({9, pointer}, {17, pointer + 5}, {17, pointer - 5});
    drawStabScale(paint);
    drawStabNumbers(paint, type, CalibrateAxis(type, trimWord));
    veilRect(scene, {-40, 150}, {40, -150});
}

}  // namespace zar
