#include "zar/navdata/terrain.h"

#include <algorithm>
#include <optional>

#include "zar/base/clock.h"
#include "zar/base/text.h"
#include "zar/config/config_context.h"
#include "zar/navdata/map_projection.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kTerrainFolder = "terrain";
constexpr double kSecondsBetweenChoices = 30;

/// Small enough for a slow disk to deliver within a frame.
constexpr std::size_t kBytesPerFrame = 128 << 10;

struct TileKind {
    std::string_view pattern;
    SampleFormat format;
};

constexpr std::array<TileKind, 2> kTileKinds{{
    {"*.de1", SampleFormat::ScaledByte},
    {"*.de2", SampleFormat::Metres},
}};

std::optional<TerrainTrailer> readTrailer(const ConfigContext& context, const std::string& path,
                                          SampleFormat format) {
    std::optional<TerrainTrailer> trailer;
    const std::uint64_t size = context.files.info(path).value_or(FileInfo{}).size;
    if (size >= kTerrainTrailerSize && size <= FileSystem::kLargestFile) {
        const auto bytes =
            context.files.readRange(path, size - kTerrainTrailerSize, kTerrainTrailerSize);
        trailer = decodeTrailer(bytes.value_or(""), format, size);
    }
    if (!trailer) context.log.WriteLog(path + " is not a usable terrain tile");
    return trailer;
}

/// A tile of the same name is replaced only by a whole one.
void moveTileIn(const ConfigContext& context, const std::string& name, SampleFormat format) {
    if (!readTrailer(context, name, format)) return;  // it may still be arriving
    const std::string target = joinPath(kTerrainFolder, name);
    if (context.files.rename(name, target)) return;
    if (SafeFileCopy(context.files, context.log, name, target) && !context.files.remove(name)) {
        context.log.WriteLog(name + " could not be deleted");
    }
}

std::vector<TerrainTileEntry> indexTiles(const ConfigContext& context) {
    FileSystem& files = context.files;
    files.makeFolder(kTerrainFolder);

    std::vector<TerrainTileEntry> index;
    for (const auto& [pattern, format] : kTileKinds) {
        for (const auto& name : files.matching("", pattern)) moveTileIn(context, name, format);
        for (const auto& name : files.matching(kTerrainFolder, pattern)) {
            const std::string path = lowerCase(joinPath(kTerrainFolder, name));
            if (const auto trailer = readTrailer(context, path, format)) {
                index.push_back({path, *trailer});
            }
        }
    }
    return index;
}

/// The tile with the nearest centre, if it covers `position`.
const TerrainTileEntry* chooseTile(const std::vector<TerrainTileEntry>& index, GeoPoint position) {
    const auto nearest = std::ranges::min_element(index, {}, [&](const TerrainTileEntry& entry) {
        return GreatCircle(position, entry.trailer.grid.centre());
    });
    return nearest != index.end() && nearest->trailer.cover.contains(position) ? &*nearest
                                                                               : nullptr;
}

void LoadTerrainTile(Terrain& terrain, const TerrainTileEntry& entry, Cockpit& cockpit) {
    cockpit.map.terrainFileName = entry.fileName;
    cockpit.settings.terrMode = std::max(cockpit.settings.terrMode, 1);
    terrain.tile = {.trailer = entry.trailer};
    terrain.tile.samples.reserve(entry.trailer.gridSize());
    terrain.terrainBusy = true;
}

void reviewTile(Terrain& terrain, const ConfigContext& context) {
    if (terrain.terrainIndex.empty()) terrain.terrainIndex = indexTiles(context);
    const auto* entry = chooseTile(terrain.terrainIndex, aircraftPosition(context.cockpit));
    terrain.terrainTileFile = entry ? entry->fileName : "";
    if (entry && entry->fileName != context.cockpit.map.terrainFileName) {
        LoadTerrainTile(terrain, *entry, context.cockpit);
    }
}

void readSlice(Terrain& terrain, const ConfigContext& context) {
    TerrainTile& tile = terrain.tile;
    const std::size_t count =
        std::min(kBytesPerFrame, tile.trailer.gridSize() - tile.samples.size());
    const auto slice = context.files.readRange(terrain.terrainTileFile, tile.samples.size(), count);
    if (slice && slice->size() == count) {
        tile.samples += *slice;
        terrain.terrainBusy = !tile.complete();
        return;
    }

    // The file has changed under us: the next choice starts from what is then on the disk.
    context.log.WriteLog(terrain.terrainTileFile + " could not be read");
    context.cockpit.map.terrainFileName.clear();
    terrain = {};
}

}  // namespace

void IndexTerrainFiles(Terrain& terrain, const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    if (cockpit.settings.terrainOff || !cockpit.systems.irsAligned()) return;
    const double now = context.log.clock().now();
    if (cockpit.map.terrainRefValue.dueMoreThan(kSecondsBetweenChoices, now)) {
        reviewTile(terrain, context);
    }
    if (terrain.terrainBusy && terrain.available()) readSlice(terrain, context);
}

void BuildTerrainView(Terrain& terrain, const Cockpit& cockpit) {
    constexpr double kFeetPerMetre = 3.28;
    if (!terrain.available() || terrain.terrainBusy) return;

    const double course = cockpit.flight.magHeading - cockpit.flight.magVar;
    const double step = cockpit.display.efis.ndRange / 100.0;
    for (int k = 0; double& elevation : terrain.terrainProfile) {
        const GeoPoint ahead = ProjectPoint(aircraftPosition(cockpit), course, step * k++);
        elevation = terrain.tile.elevationAt(ahead) * kFeetPerMetre;
    }
}

}  // namespace zar
