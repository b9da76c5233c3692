#include "zar/primary/classic_speed_scale.h"

#include <algorithm>

#include "zar/state/settings.h"

namespace zar {
namespace {

constexpr double kNormalDegreesPerKnot = 155.0 / 120;
constexpr double kFastDegreesPerKnot = 75.41 / 200;

double dialAngle(double knots, double lowest) {
    if (knots > 250) return dialAngle(250, lowest) + (knots - 250) * kFastDegreesPerKnot;
    if (knots > 80) return 25 + (knots - 80) * kNormalDegreesPerKnot;
    return knots > lowest ? (knots - lowest) / 2 : 0;
}

}  // namespace

double calc737spd(double knots, Settings& settings) {
    settings.minIAS = std::min(settings.minIAS, 60);
    return dialAngle(knots, settings.minIAS);
}

double calc767spd(double knots) { return dialAngle(knots, 30); }

}  // namespace zar
