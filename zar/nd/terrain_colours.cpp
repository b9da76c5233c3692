#include "zar/nd/terrain_colours.h"

#include <array>

#include "zar/base/rounding.h"
#include "zar/state/sim_flight_data.h"

namespace zar {
namespace {

constexpr double kFeetPerMetre = 3.281;
constexpr double kOpacity = 0.4;

/// Clearance is judged in this many steps over a tile's range of elevations.
constexpr int kPaletteSteps = 200;

struct ClearanceBand {
    double from;  ///< The ground's height above the aircraft, ft.
    Colour colour;
};

constexpr std::array<ClearanceBand, 5> kClearanceBands{{
    {2000, {0.7, 0, 0}},
    {1000, {0.7, 0.7, 0}},
    {-250, {0.45, 0.45, 0}},
    {-1000, {0, 0.7, 0}},
    {-2000, {0, 0.36, 0}},
}};

/// In a steep descent it is the altitude a minute from now that counts.
double referenceAltitude(const SimFlightData& flight) {
    constexpr double kSteepDescent = -1000;  // ft/min
    return (flight.trueAltitude() + (flight.vs < kSteepDescent ? flight.vs : 0)) / kFeetPerMetre;
}

/// Green, yellow, brown, then grey to white, a thousand metres each.
Colour byElevation(double metres) {
    if (metres < -1) return {0, 0.8, 0, kOpacity};
    if (metres == -1) return {0, 0, 1, kOpacity};
    if (metres == 0) return {0, 0, 0, kOpacity};
    if (metres < 1000) return {0, 1 - 0.7 * metres / 1000, 0, kOpacity};

    const double intoBand = fraction(metres / 1000);
    const double darkening = 1 - 0.8 * intoBand;
    if (metres < 2000) return {darkening, darkening, 0, kOpacity};
    if (metres < 3000) return {darkening, 0.6 * darkening, 0, kOpacity};
    const double grey = metres < 5000 ? 0.5 + 0.5 * intoBand : 1;
    return {grey, grey, grey, kOpacity};
}

Colour greenByHeight(double metres, const TerrainTrailer& trailer) {
    const double span = trailer.tileElevMax - trailer.scaleBase();
    return {0, 0.2 + 0.8 * finiteOr((metres - trailer.scaleBase()) / span), 0, kOpacity};
}

}  // namespace

TerrainColours::TerrainColours(TerrainScheme scheme, const TerrainTrailer& trailer,
                               const SimFlightData& flight)
    : scheme_(scheme), trailer_(trailer), referenceAltitude_(referenceAltitude(flight)) {}

Colour TerrainColours::of(int sample, double elevation) const {
    if (scheme_ == TerrainScheme::ByClearance) return byClearance(sample);
    return scheme_ == TerrainScheme::Green ? greenByHeight(elevation, trailer_)
                                           : byElevation(elevation);
}

Colour TerrainColours::byClearance(int sample) const {
    const double range = trailer_.tileElevMax;
    const double aboveBase = referenceAltitude_ - trailer_.scaleBase();
    double height = -aboveBase * kFeetPerMetre;  // of a flat tile
    double grey = 0;
    if (range != 0) {
        const double fullScale = trailer_.format == SampleFormat::ScaledByte ? 255 : range;
        const double ground = nearest(limited(sample / fullScale, 0, 1) * kPaletteSteps);
        const double aircraft = nearest(aboveBase / range * kPaletteSteps);
        height = (ground - aircraft) * range * kFeetPerMetre / kPaletteSteps;
        grey = 0.3 * ground / aircraft;
    }

    for (const ClearanceBand& band : kClearanceBands) {
        if (height >= band.from) return band.colour;
    }
    return Colour::grey(grey);
}

bool clearOfTerrain(const TerrainTrailer& trailer, const SimFlightData& flight) {
    return flight.trueAltitude() > trailer.top() * kFeetPerMetre - kClearanceBands.back().from;
}

}  // namespace zar
