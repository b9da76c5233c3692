#include "zar/eicas/gear_indication.h"

#include "zar/base/clock.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kUpShownSeconds = 8;
constexpr Rect kBox{26, 68, 25, 12};

}  // namespace

void drawGearIndication(Scene& scene, Stamp& gearChangeTime) {
    const Cockpit& cockpit = scene.cockpit;
    const double gear = cockpit.systems.gearPosition();
    const double now = scene.clock.now();
    if (!gearChangeTime.isSet()) gearChangeTime = cockpit.program.startupTime;
    if (gear != 0) gearChangeTime.set(now);
    if (!gearChangeTime.within(kUpShownSeconds, now)) return;

    Painter& paint = scene.paint;
    const bool dials = cockpit.settings.engineGaugesRound;
    const auto placed = paint.translated({-24, cockpit.aircraft.is747 ? -104 : -98})
                            .translated({0, dials ? 0 : 80});
    if (gear == kFullTravel) {
        paint.glLightGreen();
        paint.glText("DOWN", {28, 70}, 11);
        paint.Mygllinewidth(2);
    } else if (gear == 0) {
        // In the width in force: that of the text, or the one before it.
        paint.glWhite();
        paint.glText("UP", {34, 71}, 10);
    } else {
        paint.Mygllinewidth(2);
        dials ? paint.glRed() : paint.glWhite();
        paint.lines({{26, 70}, {34, 80}, {34, 68}, {44, 80}, {44, 68}, {51, 77}});
    }
    paint.glBoxWH(kBox);

    dials && !cockpit.aircraft.non737Type ? paint.glGreen() : paint.glBlue();
    paint.glText("GEAR", {31, 60}, 8);
}

}  // namespace zar
