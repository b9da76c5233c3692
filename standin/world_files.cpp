#include "standin/world_files.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "standin/nav_files.h"
#include "standin/scripted_flight.h"
#include "standin/systems.h"

namespace standin {
namespace {

zar::GeoPoint onEarth(Position position) { return {position.latitude, position.longitude}; }
zar::GeoPoint onEarth(FieldPoint point) { return onEarth(positionOf(point)); }

constexpr std::array kWaypointNames{"OSTAL", "NIRVO", "KELDA", "WESUM", "BELMO", "FINTO"};

// Navaids

struct Navaid {
    std::string_view type;
    std::string_view ident;
    FieldPoint point;
    double freq = 0;
    double navValue2 = 0;
};

constexpr double kMajor = 200;  // shown at every range
constexpr double kWithDme = 3;

constexpr auto kNavaids = std::to_array<Navaid>({
    {"ILS", "IZAR", kLocaliser, 110.3, kRunwayCourse * 10 + kFieldElevation / 10000},
    {"VOR", "ZAR", kVor, 114.2, kMajor + kWithDme},
    {"VOR", "TRN", {-34, -22}, 116.4, kMajor + 2},
    {"VOR", "HLM", {58, 17}, 112.7, kMajor + kWithDme},
    {"NDB", "ZA", kOuterMarker, 345.5},
    {"NDB", "ULD", {27, -24}, 388, kMajor},
    {"FIX", "DORIK", {-9, 13}},
    {"FIX", "EMBAL", {25, 9}},
    {"FIX", "VUNEX", {6, -27}, 0, kMajor},
    {"ICA", "XZAR", {0.8, 0}, 1030},
    {"ICA", "XTRN", {-41, -12}, 850},
    {"ICA", "XULD", {38, -15}, 920},
});

std::string navaidFile() {
    auto navaids = kNavaids;
    std::ranges::sort(navaids, {}, [](const Navaid& navaid) { return onEarth(navaid.point).lat; });

    std::string bytes = navaidRecord("", "", {}) + navaidRecord("CYC", "", {}, 2403, 1);
    for (const auto& [type, ident, point, freq, navValue2] : navaids) {
        bytes += navaidRecord(type, ident, onEarth(point), freq, navValue2);
    }
    return bytes;
}

// The route

/// The path that the scripted flight takes, with a point for every few degrees that it turns.
void appendPath(std::vector<zar::PlanLeg>& legs) {
    constexpr double kStepSeconds = 0.25;
    constexpr double kTurnPerPoint = 3;
    ScriptedFlight flight;
    const FlightState& state = flight.state();
    const auto addPoint = [&] {
        legs.push_back({.ident = "", .position = onEarth(state.position)});
    };

    addPoint();
    for (double heading = state.heading; !flight.finished(); flight.advance(kStepSeconds)) {
        if (std::fabs(asTurn(state.heading - heading)) < kTurnPerPoint) continue;
        heading = state.heading;
        addPoint();
    }
    addPoint();
}

std::string routeFile() {
    std::vector<zar::PlanLeg> legs{{.ident = " RWY09",
                                    .position = onEarth(kThreshold),
                                    .runwayHeading = kRunwayCourse,
                                    .legDistance = 1.7,
                                    .legAltitude = kFieldElevation}};
    for (std::size_t i = 0; const auto& [point, altitude] : turningPoints()) {
        legs.push_back({.ident = kWaypointNames.at(i),
                        .position = onEarth(point),
                        .legAltitude = altitude,
                        .legMark = i == 0 ? zar::kActiveLegMark : 0});
        ++i;
    }
    appendPath(legs);
    return planFile(legs);
}

// Terrain

/// Metres: a valley around the field, hills to the north and mountains to the south.
double groundAt(double east, double north) {
    constexpr double kValleyFloor = 420;
    constexpr double kValleyHalfWidth = 3;  // NM
    const double outOfValley = std::max(std::fabs(north) - kValleyHalfWidth, 0.0);
    const double relief = (north < 0 ? 2700 : 900) * outOfValley / (outOfValley + 14);
    const double ridges =
        std::sin(east / 4.3 + 2 * std::sin(north / 7)) * std::cos(north / 3.1 + east / 11);
    return kValleyFloor + relief * (0.65 + 0.35 * ridges);
}

std::string fieldTile() {
    constexpr double kSamplesPerDegree = 120;
    constexpr double kMilesPerColumn = 0.341;  // at 47 N
    constexpr double kMilesPerRow = 0.5;
    zar::TerrainTile tile{{.grid = {45, 49, 5, 11},
                           .cover = {46, 48, 6, 10},
                           .tileCols = 720,
                           .tileRows = 480,
                           .tileElevMax = 2550,
                           .tileElevMin = 400,
                           .tileSpacing = 1}};
    const zar::TerrainTrailer& trailer = tile.trailer;
    const double fieldRow = (trailer.grid.north - kThreshold.latitude) * kSamplesPerDegree;
    const double fieldColumn = (kThreshold.longitude - trailer.grid.west) * kSamplesPerDegree;

    for (int row = 0; row < trailer.tileRows; ++row) {
        for (int column = 0; column < trailer.tileCols; ++column) {
            const double metres =
                groundAt((column - fieldColumn) * kMilesPerColumn, (fieldRow - row) * kMilesPerRow);
            const double share = (metres - trailer.tileElevMin) / trailer.tileElevMax;
            tile.samples += static_cast<char>(static_cast<int>(255 * std::min(share, 1.0)));
        }
    }
    return terrainFile(tile);
}

// Weather

/// In pixels of the picture, about a mile each.
struct Shower {
    int right;
    int down;
    int radius;
};

constexpr std::array<Shower, 3> kShowers{{{26, 5, 9}, {34, 13, 6}, {-8, -26, 8}}};

std::string radarPicture() {
    constexpr int kSide = 256;
    constexpr double kTiltedUpTwoDegrees = 122;
    std::string raster(3 * kSide * kSide, '\0');
    for (const auto& [right, down, radius] : kShowers) {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                const double fromCore =
                    std::hypot(x, y) / radius + 0.15 * std::sin(x * 0.9 + y * 0.6);
                const auto pixel = static_cast<std::size_t>(
                    3 * ((kSide / 2 + down + y) * kSide + kSide / 2 + right + x));
                if (fromCore < 0.55) raster[pixel] = '\xC0';                        // red
                if (fromCore > 0.25 && fromCore < 0.9) raster[pixel + 1] = '\xC0';  // green
            }
        }
    }
    return weatherFile(
        {.wxrRef = onEarth(kThreshold), .wxrCode = kTiltedUpTwoDegrees, .raster = raster});
}

}  // namespace

std::vector<WorldFile> worldFiles() {
    return {{"zar.nav", navaidFile()},
            {"zar.pln", routeFile()},
            {"sysvar.txt", systemVariableFile()},
            {"field.de1", fieldTile()},
            {"qvwx.dat", radarPicture()}};
}

}  // namespace standin
