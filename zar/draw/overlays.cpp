#include "zar/draw/overlays.h"

#include "zar/base/clock.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

struct Dimmer {
    double level;  ///< percent
    Rect area;
};

Dimmer dimmerOf(const DisplayState& state, DimmedDisplay display) {
    const DimmerLevels& levels = state.dimmers;
    switch (display) {
        case DimmedDisplay::Zar:
            return {state.captainSide ? levels.captainPrimary : levels.firstOfficerPrimary,
                    Rect::between({-175, -195}, {210, 190})};
        case DimmedDisplay::Nd:
            return {state.captainSide ? levels.captainNd : levels.firstOfficerNd,
                    Rect::between({-175, -170}, {175, 195})};
        case DimmedDisplay::UpperEicas:
            return {levels.dimmer3, Rect::between({-255, -170}, {140, 210})};
        case DimmedDisplay::LowerEicas: break;
    }
    return {levels.lowerEicas, Rect::between({-205, -230}, {210, 150})};
}

}  // namespace

double windowShape(const Scene& scene) {
    const double outer = scene.cockpit.program.windowOuterAspect;
    if (outer > 0) return outer;
    const Rect client = scene.paint.window();
    return client.height > 0 ? client.width / client.height : 1;
}

void DoDimmer(Scene& scene, DimmedDisplay display) {
    const auto [level, area] = dimmerOf(scene.cockpit.display, display);
    if (level == 0 || scene.cockpit.settings.framedVar) return;

    Painter& paint = scene.paint;
    const Scope translucent = paint.blended();
    if (display == DimmedDisplay::UpperEicas &&
        scene.cockpit.input.menuMessage == "SET CTRL LOAD") {
        paint.plainColour({1, 0, 0, 0.2});
        paint.fillRect(area);
    }
    paint.plainColour({0, 0, 0, (100 - level) / 100});
    paint.fillRect(area);
}

void glSelectBox(Scene& scene, Point centre, double halfSide, std::string_view caption,
                 SelectBox shown) {
    constexpr double kShownSeconds = 10;
    if (scene.cockpit.settings.customerLayout) return;
    const Stamp& lastInput = scene.cockpit.input.lastInputTime;
    const bool idle = lastInput.olderThan(kShownSeconds, scene.clock.now());
    if (shown == SelectBox::AfterRecentInput && idle) return;

    Painter& paint = scene.paint;
    const auto corners = Rect::around(centre, 2 * halfSide, 2 * halfSide).corners();
    const auto [lowerLeft, lowerRight, upperRight, upperLeft] = corners;
    paint.glAmber();
    paint.Mygllinewidth(3);
    paint.loop(corners);
    paint.lines({lowerLeft, upperRight, lowerRight, upperLeft});
    paint.glText(caption, upperLeft + Point{18, -14}, 14);
}

void EffectInstrRound(Scene& scene, Point centre, double scale) {
    if (!scene.cockpit.settings.lightingEffects) return;
    const auto placed = scene.paint.translated(centre).scaled(scale).rotated(-90);
    const Scope translucent = scene.paint.blended();
    scene.paint.call(List::GlassLighting);
}

void EffectInstrRound76(Scene& scene, Point centre, double scale) {
    const bool panelLit =
        hasAny(scene.cockpit.systems.cockpitLighting, cockpit_light::kClassicPanel);
    if (!scene.cockpit.settings.lightingEffects || !panelLit) return;
    Painter& paint = scene.paint;
    const Scope translucent = paint.blended();
    paint.scissorreset();
    paint.plainColour({1, 0.4, 0, 0.3});
    paint.glCircleFill(centre, 39 * scale);
}

}  // namespace zar
