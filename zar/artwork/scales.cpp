#include "zar/artwork/scales.h"

#include <cmath>

#include "zar/base/rounding.h"

namespace zar {
namespace {

constexpr double heightOfRate(double rate) {
    if (rate <= 1000) return 49 * rate / 1000;
    if (rate <= 2000) return 49 + 23 * (rate - 1000) / 1000;
    if (rate <= 6000) return 72 + 23 * (rate - 2000) / 4000;
    return 95;
}

}  // namespace

double VSIAlt(double feetPerMinute) {
    return sign(feetPerMinute) * heightOfRate(std::abs(feetPerMinute));
}

double airspeedDialAngle(double knots) {
    if (knots < 250) return 25 + (knots - 80) * 155 / 120;
    return 244.59 + (knots - 250) * 75.41 / 200;
}

}  // namespace zar
