#include "zar/artwork/scales.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/symbols.h"
#include "zar/primary/vertical_speed.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kWindow{-10, -130, 40, 260};
constexpr double kLargestReadout = 9900;  // ft/min
constexpr double kReadoutFrom = 400;      // ft/min

/// The advisory bands have a logarithmic scale of their own.
double bandHeight(double vs) { return 70 * std::log10(std::abs(vs) / 300) * sign(vs); }

/// The vertical speeds that a resolution advisory forbids.
void drawAdvisoryBand(Painter& paint, const AlertState& alerts) {
    const double limit = alerts.tcasRaVerticalSpeed;
    if (!hasAny(alerts.vsiState, traffic_advisory::kResolution) || limit == 0) return;
    paint.glRed();
    paint.fillRect({12, bandHeight(limit < 0 ? 7300 : -6300)},
                   {14, bandHeight(limit + 300 * sign(limit))});
}

void drawPointer(Painter& paint, double vs) {
    paint.glWhite();
    paint.Mygllinewidth(3);
    paint.glLine({50, 0}, {15, std::abs(vs) < 20 ? 0 : VSIAlt(vs)});
}

/// Thin and magenta whether or not a speed is selected: the readout's colour follows.
void drawSelection(Painter& paint, const SimAutopilotData& autopilot) {
    paint.Mygllinewidth(1);
    paint.glMagenta();
    const double selected = autopilot.apVs;
    if (selected == kNoVerticalSpeed || autopilot.fmaPitchMode != PitchMode::VerticalSpeed) return;
    const double height = std::abs(selected) > 1 ? VSIAlt(selected) : selected;
    paint.Mygllinewidth(2);
    paint.lines({{15, height + 2}, {22, height + 2}, {15, height - 2}, {22, height - 2}});
}

/// It also limits `vs` for the displays that follow. The colour is chosen also when there is no
/// readout.
void drawReadout(Painter& paint, double& vs) {
    const bool offScale = std::abs(vs) > kLargestReadout;
    offScale ? paint.glYellow() : paint.glWhite();
    if (offScale) vs = limited(vs, kLargestReadout);
    const double rate = std::abs(vs);
    if (rate <= kReadoutFrom) return;

    const double step = rate < 1000 ? 50 : 100;
    paint.glText(formatNumber(step * nearest(rate / step), "0"), {0, vs > 0 ? 104 : -113}, 15);
}

}  // namespace

void crtPFDVSI(Scene& scene, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!primaryPowered(cockpit)) return;

    const auto placed = paint.translated(origin);
    if (!cockpit.systems.irsAligned()) return drawTapeFlag(paint, "VERT", -34);

    const auto clipFrame = paint.clipFrame();
    paint.ScissorSet(kWindow);
    paint.call(List::VerticalSpeedScale);
    drawAdvisoryBand(paint, cockpit.alerts);
    drawPointer(paint, cockpit.flight.vs);
    drawSelection(paint, cockpit.autopilot);
    drawReadout(paint, cockpit.flight.vs);
    paint.scissorreset();
}

}  // namespace zar
