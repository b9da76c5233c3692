#include "zar/standby/dial.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/bezel.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Colour kVeil{0, 0, 0, 0.3};

}  // namespace

Placement mounted(Painter& paint, const Mount& mount) {
    return paint.translated(mount.centre).scaled(mount.scale);
}

void recordCentre(Cockpit& cockpit, int element, Point centre) {
    cockpit.layout.element(element).instrX = centre.x;
    cockpit.layout.element(element).instrY = centre.y;
}

void clipHere(Painter& paint, const Rect& area) {
    const auto frame = paint.clipFrame();
    paint.ScissorSet(area);
}

void drawNeedle(Painter& paint, List needle, double angle, double scale) {
    const auto turned = paint.rotated(90 - angle).scaled(scale);
    paint.call(needle);
}

void drawRimMarker(Painter& paint, List marker, double angle, double radius) {
    const auto placed = paint.rotated(-angle).translated({0, radius});
    paint.call(marker);
}

void drawHub(Painter& paint, double outerRadius, double innerRadius) {
    paint.plainColour(Colour::grey(0.3));
    paint.glCircleFill({}, outerRadius);
    paint.glDefaultColor();
    paint.glCircleFill({}, innerRadius);
}

void drawSelectionRing(Scene& scene, int element, double radius, RingStyle style) {
    if (scene.cockpit.input.selectedElement != element) return;
    if (style == RingStyle::GreenWidth2) scene.paint.Mygllinewidth(2);
    if (style != RingStyle::InForce) scene.paint.glGreen();
    scene.paint.glCircle({}, radius);
}

void veilDisc(Scene& scene, double radius, Point centre) {
    if (standbyPowered(scene.cockpit)) return;
    const auto translucent = scene.paint.blended();
    scene.paint.plainColour(kVeil);
    scene.paint.glCircleFill(centre, radius);
}

void veilRect(Scene& scene, Point corner, Point opposite) {
    if (standbyPowered(scene.cockpit)) return;
    const auto translucent = scene.paint.blended();
    scene.paint.plainColour(kVeil);
    scene.paint.fillRect(corner, opposite);
}

void drawBezel(Scene& scene, int piece, Point centre, double scale) {
    if (scene.cockpit.settings.framedVar) doBitmap767(scene, piece, centre, scale);
}

double turnAngle(double feet, int feetPerTurn) {
    return 360.0 * mod(feet, feetPerTurn) / feetPerTurn;
}

PressureSetting::PressureSetting(double inHg) : inHg_(nearest(inHg * 100) / 100.0) {}

std::string PressureSetting::hectopascals(double perInch, std::string_view pattern) const {
    return formatNumber(inHg_ * perInch, pattern);
}

std::string PressureSetting::inches() const { return PadFormat(inHg_, "00.00"); }

PressureSetting standbySetting(const Cockpit& cockpit, double stbyBaroInHg) {
    return PressureSetting(stbyBaroInHg != 0 ? stbyBaroInHg : cockpit.display.baroSetting);
}

}  // namespace zar
