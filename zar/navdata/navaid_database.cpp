#include "zar/navdata/navaid_database.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zar/base/angles.h"
#include "zar/base/bytes.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"

namespace zar {
namespace {

constexpr std::size_t kRecordSize = 32;
constexpr int kCellsPerParallel = 360;

constexpr std::array<std::pair<std::string_view, NavaidType>, 6> kTypeCodes{{
    {"VOR", NavaidType::Vor},
    {"NDB", NavaidType::Ndb},
    {"FIX", NavaidType::Fix},
    {"ICA", NavaidType::Airport},
    {"ILS", NavaidType::Ils},
    {"CYC", NavaidType::Cycle},
}};

NavaidRecord decodeRecord(std::string_view bytes) {
    NavaidRecord record;
    for (const auto& [code, type] : kTypeCodes) {
        if (bytes.starts_with(code)) record.navType = type;
    }
    bytes.copy(record.identField.data(), record.identField.size(), 3);
    record.position = {fieldOrZero<double>(bytes, 8), fieldOrZero<double>(bytes, 16)};
    record.freq = fieldOrZero<float>(bytes, 24);
    record.navValue2 = fieldOrZero<float>(bytes, 28);
    return record;
}

bool onEarth(GeoPoint position) {
    return within(position.lat, -90, 90) && std::isfinite(position.lon);
}

int gridCell(int parallel, double lon) {
    return parallel * kCellsPerParallel + floorToInt(FixAngle(lon));
}

/// The part of the earth that a map's navaids are taken from.
struct SearchBox {
    int southmost;  ///< Of the rounded latitudes.
    int northmost;  ///< Of the latitudes rounded down.
    double lon;
    double halfWidth;  ///< Degrees of longitude; beyond 180 it takes them all.

    bool contains(GeoPoint position) const {
        return nearest(position.lat) >= southmost &&
               std::abs(AngleDiff(position.lon, lon)) < halfWidth;
    }
};

SearchBox searchBox(GeoPoint centre, double halfSide) {
    constexpr double kEveryLongitude = 181;
    const double halfHeight = limited(halfSide / 60, 0, 180);
    const bool reachesPole = std::abs(centre.lat) + halfHeight >= 90;
    return {
        floorToInt(centre.lat - halfHeight), nearest(centre.lat + halfHeight), FixAngle(centre.lon),
        reachesPole ? kEveryLongitude : std::min(halfHeight / MyCos(centre.lat), kEveryLongitude)};
}

bool worthShowing(const NavaidRecord& navaid, const NavaidFilter& filter) {
    constexpr int kLongestRangeForAll = 40;
    constexpr int kLongestRangeForAirports = 80;
    constexpr float kMajorRank = 200;
    if (navaid.navType == NavaidType::Airport) {
        return 10 * std::abs(double{navaid.freq}) > filter.runwayLength &&
               (filter.navsAlways || filter.airportsAlways ||
                filter.range <= kLongestRangeForAirports);
    }
    // A rank that is no number leaves nothing out.
    return filter.navsAlways || filter.range <= kLongestRangeForAll ||
           !(navaid.navValue2 < kMajorRank);
}

}  // namespace

NavaidDatabase::NavaidDatabase(std::string_view bytes) {
    records_.reserve(bytes.size() / kRecordSize);
    grid_.reserve(records_.capacity());
    for (; bytes.size() >= kRecordSize; bytes.remove_prefix(kRecordSize)) {
        const GeoPoint position = records_.emplace_back(decodeRecord(bytes)).position;
        if (!onEarth(position)) continue;
        grid_.push_back({gridCell(floorToInt(position.lat), position.lon), size() - 1});
    }
    std::ranges::sort(grid_, {}, &GridEntry::cell);
}

const NavaidRecord* NavaidDatabase::at(int index) const { return elementAt(records_, index); }

std::string NavaidDatabase::cycleText() const {
    for (std::size_t i = 1; i < records_.size(); ++i) {
        const NavaidRecord& record = records_[i];
        if (record.navType != NavaidType::Cycle || record.freq == 0) continue;
        const double revision = record.position.lon;
        return join(formatNumber(record.freq, "000000"), " ",
                    formatNumber(record.navValue2, "000000"),
                    revision == 0 ? "" : " NF" + plainText(revision));
    }
    return {};
}

std::vector<const NavaidRecord*> NavaidDatabase::around(GeoPoint centre, double halfSide) const {
    if (!onEarth(centre)) return {};
    const SearchBox box = searchBox(centre, halfSide);
    const int west = floorToInt(box.lon - box.halfWidth);
    const int east = std::min(floorToInt(box.lon + box.halfWidth), west + kCellsPerParallel - 1);

    std::vector<const NavaidRecord*> found;
    for (int parallel = box.southmost - 1; parallel <= box.northmost; ++parallel) {
        for (int meridian = west; meridian <= east; ++meridian) {
            const int cell = gridCell(parallel, meridian);
            auto entry = std::ranges::lower_bound(grid_, cell, {}, &GridEntry::cell);
            for (; entry != grid_.end() && entry->cell == cell; ++entry) {
                const NavaidRecord* navaid = records_.data() + entry->index;
                if (box.contains(navaid->position)) found.push_back(navaid);
            }
        }
    }
    std::ranges::sort(found);
    return found;
}

std::vector<const NavaidRecord*> selectNavaids(const NavaidDatabase& database, GeoPoint centre,
                                               const NavaidFilter& filter) {
    constexpr double kMargin = 20;  // NM: the aircraft flies on before the next selection
    auto navaids = database.around(centre, filter.range + kMargin);
    std::erase_if(navaids, [&](const auto* navaid) { return !worthShowing(*navaid, filter); });
    return navaids;
}

double navFrequency(int word) {
    return (packedDecimal(static_cast<std::uint32_t>(word)) + 10000) / 100.0;
}

bool ILSFrq(double megahertz) {
    return megahertz < 112 && contains("13579", mid(formatNumber(megahertz, "0.00"), 5, 1));
}

}  // namespace zar
