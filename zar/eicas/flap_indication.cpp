#include "zar/eicas/flap_indication.h"

#include "zar/eicas/flap_detents.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTapeTop = 60;

void drawFrame(Painter& paint, const Cockpit& cockpit) {
    if (!cockpit.settings.engineGaugesRound || cockpit.aircraft.is777) {
        paint.call(List::FlapBarOutline);
    } else if (!cockpit.settings.flapGauge) {
        paint.call(List::FlapBarFilled);
    }
}

}  // namespace

void drawFlapIndication(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const FlapReading flaps = updateFlapReading(cockpit);

    const auto placed = paint.translated({0, cockpit.settings.engineGaugesRound ? 0 : -30});
    drawFrame(paint, cockpit);
    if (cockpit.settings.flapGauge && !cockpit.aircraft.is747 && !cockpit.aircraft.is777) return;

    paint.glWhite();
    paint.fillRect({10, kTapeTop - flaps.tape}, {20, kTapeTop});

    const double marker = kTapeTop - flaps.marker;
    cockpit.systems.flapsMoving ? paint.glMagenta() : paint.glGreen();
    paint.fillRect({9, marker - 2}, {21, marker + 1});
    paint.glText(flaps.markerText, {23, marker - 4}, 10);

    if (flaps.calibrated) return;
    paint.glAmber();
    paint.glText("UNCALIB", {8, -17}, 6);
}

}  // namespace zar
