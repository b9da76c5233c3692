#include "zar/navdata/terrain_tile.h"

#include <cmath>

#include "zar/base/angles.h"
#include "zar/base/bytes.h"
#include "zar/base/rounding.h"

namespace zar {
namespace {

GeoBox decodeBox(std::string_view bytes, std::size_t at) {
    const auto edge = [&](std::size_t n) { return fieldOrZero<double>(bytes, at + 8 * n); };
    return {.south = edge(0), .north = edge(1), .west = edge(2), .east = edge(3)};
}

bool isFinite(const GeoBox& box) { return std::isfinite(box.height() + box.width()); }

}  // namespace

bool GeoBox::contains(GeoPoint position) const {
    const double eastward = FixAngle(position.lon - west);
    return position.lat > south && position.lat < north && eastward > 0 && eastward < width();
}

double TerrainTrailer::elevation(int sample) const {
    if (format == SampleFormat::Metres) return sample;
    return std::floor(sample / 255.0 * tileElevMax + tileElevMin);
}

std::optional<TerrainTrailer> decodeTrailer(std::string_view bytes, SampleFormat format,
                                            std::uint64_t fileSize) {
    if (bytes.size() != kTerrainTrailerSize || fileSize < kTerrainTrailerSize) return std::nullopt;
    const TerrainTrailer trailer{
        .format = format,
        .grid = decodeBox(bytes, 0),
        .cover = decodeBox(bytes, 54),
        .tileCols = fieldOrZero<std::int32_t>(bytes, 32),
        .tileRows = fieldOrZero<std::int32_t>(bytes, 36),
        .tileElevMax = fieldOrZero<std::int32_t>(bytes, 44),
        .tileElevMin = fieldOrZero<std::int32_t>(bytes, 48),
        .tileSpacing = fieldOrZero<std::int16_t>(bytes, 52),
    };
    if (trailer.tileCols <= 0 || trailer.tileRows <= 0 || trailer.tileSpacing <= 0) {
        return std::nullopt;
    }

    const auto samples =
        static_cast<std::uint64_t>(std::int64_t{trailer.tileRows} * trailer.tileCols);
    const bool fits = samples <= (fileSize - kTerrainTrailerSize) / trailer.sampleSize();
    if (!fits || !isFinite(trailer.grid) || !isFinite(trailer.cover)) return std::nullopt;
    return trailer;
}

int TerrainTile::rowsLoaded() const {
    return samples.empty() ? 0 : static_cast<int>(samples.size() / trailer.rowSize());
}

int TerrainTile::sample(int row, int column) const {
    const std::size_t at = static_cast<std::size_t>(row) * trailer.rowSize() +
                           static_cast<std::size_t>(column) * trailer.sampleSize();
    if (trailer.format == SampleFormat::Metres) return fieldOrZero<std::int16_t>(samples, at);
    return fieldOrZero<std::uint8_t>(samples, at);
}

double TerrainTile::elevationAt(GeoPoint position) const {
    const GeoBox& grid = trailer.grid;
    const double column = FixAngle(position.lon - grid.west) / grid.width() * trailer.tileCols;
    const double row = (grid.north - position.lat) / grid.height() * trailer.tileRows;
    const bool inside = column >= 0 && column < trailer.tileCols && row >= 0 && row < rowsLoaded();
    return inside ? trailer.elevation(sample(floorToInt(row), floorToInt(column))) : 0;
}

}  // namespace zar
