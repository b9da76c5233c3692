#pragma once

#include "zar/draw/colour.h"
#include "zar/navdata/terrain_tile.h"

namespace zar {

struct SimFlightData;

/// The values of the setting `terrColour`.
enum class TerrainScheme { ByElevation = 0, Green = 1, ByClearance = 2 };

/// The colours of a tile's ground, as seen from the aircraft's present altitude.
class TerrainColours {
public:
    TerrainColours(TerrainScheme scheme, const TerrainTrailer& trailer,
                   const SimFlightData& flight);

    /// Of a cell whose first sample is `sample` and whose corners average `elevation` metres.
    Colour of(int sample, double elevation) const;

private:
    Colour byClearance(int sample) const;

    TerrainScheme scheme_;
    TerrainTrailer trailer_;
    double referenceAltitude_;  ///< Metres.
};

/// Whether the aircraft is so far above the tile's highest ground that none of it is shown.
bool clearOfTerrain(const TerrainTrailer& trailer, const SimFlightData& flight);

}  // namespace zar
