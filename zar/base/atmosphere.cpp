#include "zar/base/atmosphere.h"

#include <cmath>

#include "zar/base/rounding.h"

namespace zar {

double CalcMachTAS(double ias, double altitude) {
    constexpr double kSeaLevelSpeedOfSound = 661.4786;  // kt
    const double pressureRatio = std::pow(1 - 6.8755856e-6 * altitude, 5.2558797);
    const double impactPressure =
        std::pow(1 + 0.2 * std::pow(ias / kSeaLevelSpeedOfSound, 2), 3.5) - 1;
    const double mach = std::sqrt(5 * (std::pow(impactPressure / pressureRatio + 1, 2.0 / 7) - 1));
    const double kelvin = 288.15 - 0.0019812 * altitude;
    return finiteOr(38.967854 * std::sqrt(kelvin) * mach);
}

}  // namespace zar
