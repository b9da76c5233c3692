#pragma once

#include <span>
#include <string>
#include <string_view>

#include "zar/navdata/plan_leg.h"
#include "zar/navdata/terrain_tile.h"
#include "zar/navdata/weather_radar.h"

/// Writers of the binary files that other programs supply; see docs/formats.md.
namespace standin {

/// One record of a navaid file.
std::string navaidRecord(std::string_view type, std::string_view ident, zar::GeoPoint position,
                         double freq = 0, double navValue2 = 0);

/// With the two empty records that a plan of the CDU starts with.
std::string planFile(std::span<const zar::PlanLeg> legs);

std::string terrainFile(const zar::TerrainTile& tile);
std::string weatherFile(const zar::WeatherPicture& picture);

}  // namespace standin
