#include "zar/data/epr.h"

#include <algorithm>
#include <cmath>

#include "zar/base/rounding.h"
#include "zar/state/sim_engine_data.h"

namespace zar {
namespace {

constexpr double kHighestShown = 1.55;

/// From this N1 up to the next band, the EPR is 1 / `divisor`.
struct Band {
    double fromN1;
    double divisor;
};

constexpr Band kBands[] = {
    {19, 0.96}, {25, 0.93},  {30, 0.91}, {35, 0.90},  {40, 0.88},
    {45, 0.86}, {50, 0.845}, {55, 0.83}, {60, 0.815}, {65, 0.80},
    {70, 0.78}, {80, 0.76},  {90, 0.74}, {100, 0.73}, {110, 0.70},
};

}  // namespace

double makeEPR(double n1) {
    double epr = nearest(1 + n1 / kBands[0].fromN1 * 100) / 100.0;
    for (const Band& band : kBands) {
        if (n1 >= band.fromN1) epr = 1 / band.divisor;
    }
    return epr;
}

double shownEPR(const SimEngineData& engines, int engine) {
    return std::min(engines.shown(engine).epr, kHighestShown);
}

double proportionalEPR(const SimEngineData& engines, double n1) {
    if (engines.n1Eng1Disp <= 0) return 0;
    return std::min(n1 * engines.eprSmooth1 / engines.n1Eng1Disp, kHighestShown);
}

double GaugeSmooth(double epr, double eprScaleMax) {
    const double value = std::abs(epr);
    return value < 1 ? 0.1 * value : finiteOr(0.1 + 0.9 * (value - 1) / (eprScaleMax - 1));
}

}  // namespace zar
