#pragma once

#include <array>
#include <string>
#include <vector>

#include "zar/navdata/terrain_tile.h"

namespace zar {

struct Cockpit;
struct ConfigContext;

struct TerrainTileEntry {
    std::string fileName;  ///< The path, in lower case.
    TerrainTrailer trailer;
};

/// The tiles on the disk and the one in use.
struct Terrain {
    std::vector<TerrainTileEntry> terrainIndex;
    std::string terrainTileFile;  ///< The tile that serves the aircraft's position; empty none.
    TerrainTile tile;             ///< The last one that did.
    bool terrainBusy = false;     ///< It is still being read.

    /// Elevations ahead, ft, a hundredth of the range apart.
    std::array<double, 101> terrainProfile{};

    bool available() const { return !terrainTileFile.empty(); }
};

/// To be called in every frame. Every 30 s it takes in new tiles and chooses the one under the
/// aircraft; each call reads a slice more of it.
void IndexTerrainFiles(Terrain& terrain, const ConfigContext& context);

/// Renews `terrainProfile` along the heading. Without a whole tile it stays as it is.
void BuildTerrainView(Terrain& terrain, const Cockpit& cockpit);

}  // namespace zar
