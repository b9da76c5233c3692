#include "zar/primary/angle_of_attack.h"

#include <algorithm>

#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLowestOnDial = -5;     // degrees; the pointer stands straight down
constexpr double kHighestCredible = 30;  // degrees

}  // namespace

double readAngleOfAttackAndLoad(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const reading::Angles angles = scene.link.fsAnglesEx();

    const bool loadIgnored =
        cockpit.settings.spdNoGForce || angles.loadFactor == 0 || cockpit.flight.radioAlt < 3000;
    double& load = cockpit.handover.loadFactor625;
    load = eased(load, loadIgnored ? kOneG : angles.loadFactor, 10);

    if (cockpit.flight.onGround()) return 0;
    double degrees = toDegrees(angles.angleOfAttack);
    if (cockpit.link.simFlag100) degrees /= 2;
    if (cockpit.link.simTypeFlag) degrees /= 2;
    return degrees;
}

void drawAngleOfAttackDial(Scene& scene, double angleOfAttack) {
    const Cockpit& cockpit = scene.cockpit;
    if (!cockpit.settings.aoaShow || cockpit.aircraft.is747) return;

    Painter& paint = scene.paint;
    const Point shift = cockpit.handover.zarTapeShift != 0 ? Point{-15, -30} : Point{-5, -25};
    const auto placed = paint.translated(shift).scaled(1.2);
    paint.call(List::AngleOfAttackDial);

    const double shown =
        angleOfAttack > kHighestCredible ? 0 : std::max(angleOfAttack, kLowestOnDial);
    paint.glArcLine({80, 125}, 15, 180 - 9 * (shown - kLowestOnDial), -15);
    paint.glText(formatNumber(shown, "#0.0"), {60, 115}, 8);
}

}  // namespace zar
