#include "zar/standby/panel_767.h"
#include "zar/state/cockpit.h"

namespace zar {

void crt767RA(Scene& scene, const Mount& mount) {
    constexpr double kScaleEnd = 3000;  // ft, a unit each
    Painter& paint = scene.paint;
    const double radioAlt = scene.cockpit.flight.radioAlt;
    const Mount pointer{mount.centre + Point{0, 50}, mount.scale};
    recordCentre(scene.cockpit, elRA767, mount.centre);
    {
        const auto placed = mounted(paint, pointer);
        drawBezel(scene, 3, {20, 0}, scene.cockpit.aircraft.steamGauges ? 6.5 : 4);
    }
    {
        const auto window = mounted(paint, mount);
        clipHere(paint, {0, -10, 50, 220});
    }

    const auto placed = mounted(paint, pointer);
    if (radioAlt < kScaleEnd) {
        const auto scrolled = paint.translated({0, -radioAlt});
        paint.call(List::RadioAltitude767Scale);
    }
    paint.scissorreset();
    paint.glDimmedYellow();
    paint.outlinedPolygon({{50, 0}, {10, 0}, {45, 7}, {55, 14}});
}

}  // namespace zar
