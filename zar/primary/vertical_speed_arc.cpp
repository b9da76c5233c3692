#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/vertical_speed.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kWindow{-10, -120, 58, 240};
constexpr Point kHub{80, 0};
constexpr double kRadius = 70;
constexpr double kLevel = 270;  // compass angle of the needle in level flight

struct Graduation {
    double vs;       ///< Ft/min.
    double degrees;  ///< From level flight.
    double length;
};
constexpr Graduation kGraduations[] = {{0, 0, 12},     {500, 10, 5},  {1000, 20, 12}, {1500, 28, 5},
                                       {2000, 38, 12}, {4000, 44, 5}, {6000, 50, 12}};
constexpr Graduation kFullScale = std::end(kGraduations)[-1];

constexpr std::pair<std::string_view, Point> kLabels[] = {
    {"1", {-2, 29}}, {"2", {10, 52}}, {"6", {22, 69}}};

/// Degrees clockwise; linear between the graduations.
double deflection(double vs) {
    const double rate = std::abs(vs);
    for (std::size_t index = 1; index < std::size(kGraduations); ++index) {
        const Graduation& low = kGraduations[index - 1];
        const Graduation& high = kGraduations[index];
        if (rate > high.vs) continue;
        return sign(vs) *
               std::lerp(low.degrees, high.degrees, (rate - low.vs) / (high.vs - low.vs));
    }
    return sign(vs) * kFullScale.degrees;
}

void drawScale(Painter& paint) {
    paint.rawLineWidth(1.5);
    paint.glArc(kHub, kRadius, kLevel - kFullScale.degrees, kLevel + kFullScale.degrees);
    for (const int side : {-1, 1}) {
        for (const Graduation& mark : kGraduations) {
            if (side < 0 && mark.degrees == 0) continue;  // level flight has one tick
            paint.glArcLine(kHub, kRadius, kLevel + side * mark.degrees, mark.length);
        }
    }
}

void drawLabels(Painter& paint) {
    paint.glWhite();
    for (const auto& [text, centre] : kLabels) {
        for (const int side : {1, -1}) paint.glTextCenter(text, {centre.x, side * centre.y}, 12);
    }
}

void drawNeedle(Painter& paint, double vs) {
    const auto turned = paint.translated(kHub).rotated(-deflection(vs));
    std::abs(vs) > kFullScale.vs ? paint.glRed() : paint.glWhite();
    paint.glLine({0, 0}, {-66, 0});
    paint.polygon({{-66, 0}, {-60, 3}, {-60, -3}});
}

void drawSelection(Painter& paint, double selected) {
    const auto turned = paint.translated(kHub).rotated(-deflection(selected));
    paint.glMagenta();
    paint.strip({{-71, 4}, {-79, 4}, {-71, 0}, {-79, -4}, {-71, -4}});
}

}  // namespace

void crtPFDVSIArc(Scene& scene, Point origin) {
    Painter& paint = scene.paint;
    paint.glWhite();  // also when the display is dark
    if (!primaryPowered(scene.cockpit)) return;
    const double vs = scene.cockpit.flight.vs;

    const auto placed = paint.translated(origin);
    const auto clipFrame = paint.clipFrame();
    paint.ScissorSet(kWindow);
    paint.scale(0.8, 1);
    drawScale(paint);
    drawNeedle(paint, vs);
    drawSelection(paint, scene.cockpit.autopilot.apVs);
    drawLabels(paint);
    paint.glTextCenter(PadFormat(100.0 * nearest(vs / 100), "   #00"), {10, vs < -90 ? -80 : 80},
                       12);
    paint.scissorreset();
}

}  // namespace zar
