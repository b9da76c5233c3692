#include "bench/workload.h"

#include <cmath>

#include "standin/nav_files.h"
#include "zar/base/geodesy.h"

namespace zar {
namespace {

constexpr int kNavaidsInView = 60;
constexpr double kSecondsIntoFlight = 420;

/// Where the scripted flight is by then, roughly.
constexpr GeoPoint kAhead = {47.15, 7.85};

GeoPoint navaidPosition(int index) {
    if (index < kNavaidsInView) return ProjectPoint(kAhead, 137.5 * index, 2.2 * std::sqrt(index));
    return {-60 + std::fmod(index * 0.618034, 90), -180 + std::fmod(index * 2.71828, 360)};
}

std::string navaidFile(int count) {
    constexpr std::array kTypes{"VOR", "NDB", "FIX", "ICA"};
    std::string bytes = standin::navaidRecord("", "", {});
    for (int i = 0; i < count; ++i) {
        bytes += standin::navaidRecord(kTypes[i % kTypes.size()], "N" + std::to_string(i % 1000),
                                       navaidPosition(i), 112, 203);
    }
    return bytes;
}

}  // namespace

Workload::Workload(int navaids) {
    files.put("zar.nav", navaidFile(navaids));
    files.remove("field.de1");
    ini("Overview=Off");
    ini("ExpandedF6=On");
    fly(kSecondsIntoFlight);
}

void Workload::addTerrain() {
    constexpr int kSide = 1200;
    TerrainTile tile{{.grid = {42, 52, 3, 13},
                      .cover = {43, 51, 4, 12},
                      .tileCols = kSide,
                      .tileRows = kSide,
                      .tileElevMax = 3000,
                      .tileElevMin = 400,
                      .tileSpacing = 1}};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const double share = 0.5 + 0.49 * std::sin(row / 9.0) * std::cos(column / 13.0);
            tile.samples += static_cast<char>(static_cast<int>(255 * share));
        }
    }
    files.put("alps.de1", standin::terrainFile(tile));
}

void Workload::show(int layout, int range) {
    skip(21, Look::Away);
    cockpit().display.displayMode = layout;
    for (EfisState* efis : cockpit().display.everyEfis()) {
        *efis = {.ndModeName = "MA",
                 .ndFormat = NdFormat::Expanded,
                 .ndRange = range,
                 .efisSwitchBits = efis_switch::kVorStations | efis_switch::kNdbStations |
                                   efis_switch::kFixes | efis_switch::kAirports,
                 .tcasMode = TcasMode::TaRa,
                 .tcasTrafficShown = true};
    }
    run(3, Look::Pixels);
}

}  // namespace zar
