#include "zar/data/trim_axis.h"

#include <cmath>

#include "zar/base/rounding.h"
#include "zar/state/aircraft_type.h"

namespace zar {
namespace {

constexpr double kHalfTravel = 16384;

/// A scale that starts at 0 where the word is minus `trimBase`.
double offsetScale(const AircraftType& type, double raw) {
    const double base = std::abs(static_cast<double>(type.trimBase));
    return (raw + base) / (base + kHalfTravel - 1) * type.trimScaleMax;
}

/// Zero trim is 0, and each direction has its own slope.
double proportionalScale(const AircraftType& type, double raw) {
    return raw / kHalfTravel * (raw >= 0 ? type.trimScaleMax : std::abs(type.trimScaleMin));
}

/// Two straight halves that meet at the centre.
double centredScale(const AircraftType& type, double raw) {
    const double end = raw >= 0 ? type.trimScaleMax : type.trimScaleMin;
    return std::lerp(trimScaleCentre(type), end, std::abs(raw) / kHalfTravel);
}

double linearScale(const AircraftType& type, double raw) {
    return std::lerp(type.trimScaleMin, type.trimScaleMax, (raw + kHalfTravel) / (2 * kHalfTravel));
}

}  // namespace

double trimScaleCentre(const AircraftType& type) {
    const bool implied = type.trimScaleCtr == 0 && type.trimScaleMax == 17 && type.trimBase == 0;
    return implied ? 5 : type.trimScaleCtr;
}

double CalibrateAxis(const AircraftType& type, double raw) {
    if (type.trimBase != 0) return offsetScale(type, raw);
    if (type.trimProportional) return proportionalScale(type, raw);
    return trimScaleCentre(type) != 0 ? centredScale(type, raw) : linearScale(type, raw);
}

TrimBand trimBand(const AircraftType& type, double raw) {
    if (type.trimMin == 0 || type.trimMax == 0) return TrimBand::NotGiven;

    // A centre counts for the band even where the readout is proportional.
    const bool centred = type.trimBase == 0 && trimScaleCentre(type) != 0;
    const double units = centred ? centredScale(type, raw) : CalibrateAxis(type, raw);
    return within(units, type.trimMin, type.trimMax) ? TrimBand::Inside : TrimBand::Outside;
}

}  // namespace zar
