#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zar/base/geodesy.h"

namespace zar {

/// Between two parallels, and eastwards from one meridian to another; degrees.
struct GeoBox {
    double south = 0;
    double north = 0;
    double west = 0;
    double east = 0;

    double height() const { return north - south; }
    double width() const { return east < west ? east - west + 360 : east - west; }
    GeoPoint centre() const { return {south + height() / 2, west + width() / 2}; }
    /// The edges are outside.
    bool contains(GeoPoint position) const;
};

enum class SampleFormat {
    ScaledByte,  ///< ".de1": 0 to 255 over the tile's range of elevations.
    Metres,      ///< ".de2": a signed word.
};

inline constexpr std::size_t kTerrainTrailerSize = 86;

/// What a tile says of itself.
struct TerrainTrailer {
    SampleFormat format = SampleFormat::ScaledByte;
    GeoBox grid;
    GeoBox cover;  ///< Where the aircraft must be for the tile to be used.
    int tileCols = 0;
    int tileRows = 0;
    int tileElevMax = 0;  ///< Metres: the range of scaled samples, else the highest elevation.
    int tileElevMin = 0;  ///< Metres.
    int tileSpacing = 0;  ///< Between samples, in units of 30 seconds of arc.

    double spacingDegrees() const { return tileSpacing / 120.0; }
    std::size_t sampleSize() const { return format == SampleFormat::Metres ? 2 : 1; }
    std::size_t rowSize() const { return static_cast<std::size_t>(tileCols) * sampleSize(); }
    std::size_t gridSize() const { return static_cast<std::size_t>(tileRows) * rowSize(); }

    /// The elevation at which the samples' scale starts, metres. It ends `tileElevMax` higher.
    double scaleBase() const { return format == SampleFormat::ScaledByte ? tileElevMin : 0; }
    /// The highest ground, metres.
    double top() const { return scaleBase() + tileElevMax; }
    /// Metres.
    double elevation(int sample) const;
};

/// The trailer of a file of `fileSize` bytes; nothing unless it is sound and its grid fits.
std::optional<TerrainTrailer> decodeTrailer(std::string_view bytes, SampleFormat format,
                                            std::uint64_t fileSize);

/// A grid of elevations, row after row from the north-west corner. It may be loaded only in part.
struct TerrainTile {
    TerrainTrailer trailer;
    std::string samples;

    int rowsLoaded() const;
    bool complete() const { return samples.size() == trailer.gridSize(); }

    /// As stored. Row and column count from 0, and must lie in what is loaded.
    int sample(int row, int column) const;
    /// Metres; 0 outside the grid.
    double elevationAt(GeoPoint position) const;
};

}  // namespace zar
