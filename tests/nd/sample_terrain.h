#pragma once

#include <string>

#include "standin/nav_files.h"
#include "tests/support/stage.h"

namespace zar {

/// The terrain file "a.de1" round 47 N 8 E: a plain at 1103 m, or 3619 ft, with one peak of
/// 2100 m at 47.05 N 8.05 E. Terrain is shown in the tile size, mode and colours it needs.
inline void dropPlainWithOnePeak(Stage& stage) {
    TerrainTile tile{{.grid = {46, 48, 7, 9},
                      .cover = {46, 48, 7, 9},
                      .tileCols = 240,
                      .tileRows = 240,
                      .tileElevMax = 2000,
                      .tileElevMin = 100,
                      .tileSpacing = 1},
                     std::string(240 * 240, '\x80')};
    tile.samples[114 * 240 + 126] = '\xFF';
    stage.files.put("a.de1", standin::terrainFile(tile));
    Settings& settings = stage.cockpit.settings;
    settings.terrSize = 3;
    settings.terrMode = 4;
    settings.terrColour = 2;
}

}  // namespace zar
