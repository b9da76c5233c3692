#include "zar/navdata/tuned_stations.h"

#include <cmath>
#include <utility>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Offsets in the interface area
constexpr int kGroundElevation = 0x0020;
constexpr int kNav1Latitude = 0x085C;
constexpr int kNav1Longitude = 0x0864;
constexpr int kNav1Elevation = 0x086C;
constexpr int kNav1Localiser = 0x0870;
constexpr int kNav1Needles = 0x0C48;
constexpr int kNav1Flags = 0x0C4A;
constexpr int kNav1Glideslope = 0x0C4C;
constexpr int kNav2Flags = 0x0C5A;
constexpr int kRadioStatus = 0x3300;

/// The status bits of an ILS with its glideslope.
constexpr int kIlsReceived = 0x1046;

// How far each kind of station is heard, NM
constexpr double kSearchRange = 1200;
constexpr double kBeaconRange = 250;
constexpr double kVorRange = 140;
constexpr double kIlsRange = 28;

constexpr double kSecondsBetweenSearches = 32;
constexpr double kFeetPerMetre = 3.281;

struct Station {
    int index = 0;
    double distance = kSearchRange;
    const NavaidRecord* record = nullptr;

    bool isIls() const { return record && record->navType == NavaidType::Ils; }
    std::string ident() const { return record ? std::string(record->ident()) : ""; }
};

/// The first record of the database is never a station: its index means "none".
template <class Predicate>
Station nearestStation(const NavaidDatabase& database, GeoPoint position, Predicate matches) {
    Station best;
    for (int index = 0; const NavaidRecord& record : database.records()) {
        if (index > 0 && matches(record)) {
            const double distance = GreatCircle(position, record.position);
            if (distance < best.distance) best = {index, distance, &record};
        }
        ++index;
    }
    return best;
}

Station stationOn(double frequency, const NavigationData& navData, const Cockpit& cockpit) {
    if (frequency == 0) return {};
    const auto tuned = static_cast<float>(frequency);
    return nearestStation(navData.navaidList, aircraftPosition(cockpit),
                          [tuned](const NavaidRecord& record) { return record.freq == tuned; });
}

/// The map shows the tuned stations in a colour of their own.
void relistFor(const Station& station, TunedStations::Radio& radio, Cockpit& cockpit) {
    if (station.index == radio.listedIndex) return;
    radio.listedIndex = station.index;
    cockpit.map.invalidateLists();
    cockpit.requests.loadNavaids = true;
}

/// The low byte is the localiser's needle, the high byte the glideslope's.
int needleWord(const TunedStations& stations, const Cockpit& cockpit, double glideAngle) {
    constexpr double kFeetPerMile = 6076;
    constexpr double kFullScale = 127;
    constexpr double kUnitsPerDegree = -36.6;
    const GeoPoint aircraft = aircraftPosition(cockpit);
    const GeoPoint ils{cockpit.nav.ilsLat, cockpit.nav.ilsLon};

    const double pathHeight =
        GreatCircle(aircraft, ils) * kFeetPerMile * MySin(glideAngle) + stations.ilsElevation;
    const double vertical = (cockpit.flight.trueAltitude() - pathHeight) / glideAngle;
    const double lateral =
        AngleDiff(stations.ilsCourse, RhumbCourse(aircraft, ils)) * kUnitsPerDegree;

    const auto byte = [](double needle) { return floorToInt(limited(needle, kFullScale)) & 0xFF; };
    return static_cast<std::int16_t>(byte(lateral) | byte(vertical) << 8);
}

void driveNeedles(const TunedStations& stations, Cockpit& cockpit, SimLink& link) {
    SimNavData& nav = cockpit.nav;
    if ((nav.nav1Flags & nav_flag::kLocaliser) != nav_flag::kLocaliser) {
        if (nav.nav1GsDeviation != 0) link.WriteSimInt(kNav1Glideslope, 0);
        return;
    }

    const auto ils = link.fsILS();
    nav.nav1Deviation = needleWord(stations, cockpit, glideSlopeAngle(ils ? ils->glideSlope : 0));
    link.WriteSimInt(kNav1Needles, nav.nav1Deviation);
    link.WriteSimInt(kNav1Glideslope, 1);
    link.WriteSimLong(kGroundElevation, stations.ilsElevation / kFeetPerMetre * 256);
}

void writeIlsFlags(SimLink& link, int offset) {
    link.fsWriteB(offset, nav_flag::kIls);
    link.fsWriteB(offset + 1, nav_flag::kLocaliser);
}

void publishIls(const NavaidRecord& ils, TunedStations& stations, SimLink& link) {
    stations.ilsCourse = std::floor(double{ils.navValue2}) / 10;
    stations.ilsElevation = fraction(ils.navValue2) * 10000;
    writeIlsFlags(link, kNav1Flags);
    link.WriteSimInt(kRadioStatus, kIlsReceived);
    link.WriteSimLong(kNav1Elevation, stations.ilsElevation / kFeetPerMetre);

    // The interface holds the back course, and takes 0 for none.
    const int backCourse = nearest(FixAngle(stations.ilsCourse - 180) / 360 * 65536) & 0xFFFF;
    link.WriteSimInt(kNav1Localiser, backCourse == 0 ? 1 : backCourse);
}

void publishNav1(const Station& station, TunedStations& stations, SimNavData& nav, SimLink& link) {
    const GeoPoint position = station.record->position;
    nav.ilsLat = position.lat;
    nav.ilsLon = position.lon;
    link.WriteSimLong(kNav1Latitude, position.lat * 10001750 / 90);
    const double lon = position.lon == 180 ? -180 : position.lon;  // +180 overflows the word
    link.WriteSimLong(kNav1Longitude, lon * 65536 / 360 * 65536);

    if (!station.isIls()) {
        link.WriteSimInt(kNav1Flags, nav_flag::kStation);
        link.WriteSimInt(kNav1Glideslope, 0);
    } else if (station.distance <= kIlsRange) {
        publishIls(*station.record, stations, link);
    }
}

int flagsOf(const Station& station) {
    if (!station.record) return 0;
    return station.isIls() ? nav_flag::kIls : nav_flag::kStation;
}

void identifyNav1(NavigationData& navData, Cockpit& cockpit, SimLink& link) {
    SimNavData& nav = cockpit.nav;
    Station station = stationOn(navFrequency(nav.nav1Freq), navData, cockpit);
    if (station.record) {
        publishNav1(station, navData.stations, nav, link);
    } else {
        link.WriteSimInt(kNav1Flags, 0);
    }
    if (station.distance > (station.isIls() ? kIlsRange : kVorRange)) station = {};

    nav.nav1Flags = flagsOf(station);
    nav.nav1NavaidId = station.ident();
    nav.nav1StationIndex = station.index;
    if (station.record) relistFor(station, navData.stations.nav1, cockpit);
    navData.stations.nav1.listedIndex = station.index;
}

void identifyNav2(NavigationData& navData, Cockpit& cockpit, SimLink& link) {
    SimNavData& nav = cockpit.nav;
    Station station = stationOn(navFrequency(nav.nav2Freq), navData, cockpit);
    if (station.distance > kVorRange) station = {};

    nav.nav2Flags = flagsOf(station);
    nav.nav2NavaidId = station.ident();
    nav.nav2StationIndex = station.index;
    if (station.isIls()) {
        writeIlsFlags(link, kNav2Flags);
    } else {
        link.WriteSimInt(kNav2Flags, nav.nav2Flags);
    }
    if (!station.record) return;
    nav.ils2Lat = station.record->position.lat;
    nav.ils2Lon = station.record->position.lon;
    relistFor(station, navData.stations.nav2, cockpit);
}

void identifyAdf1(NavigationData& navData, Cockpit& cockpit) {
    SimNavData& nav = cockpit.nav;
    const double kilohertz = packedDecimal(static_cast<std::uint32_t>(nav.adfFreq)) / 10.0;
    const Station station = stationOn(kilohertz, navData, cockpit);
    nav.adf1NavaidId = station.distance < kBeaconRange ? station.ident() : "";
    nav.adf1StationIndex = station.index;
    relistFor(station, navData.stations.adf1, cockpit);
}

/// The first record is none: a database of it alone has no stations, and the radios keep what
/// they had.
bool hasStations(const NavigationData& navData) { return navData.navaidList.size() > 1; }

/// True once for every new frequency.
bool retuned(int& lastFreq, int frequency) {
    return std::exchange(lastFreq, frequency) != frequency;
}

}  // namespace

double glideSlopeAngle(double reported) {
    constexpr double kUsualAngle = 3;
    const double angle = std::min(reported, 360 - reported);
    return angle != 0 ? angle : kUsualAngle;
}

void FindNavaids(NavigationData& navData, Cockpit& cockpit, SimLink& link, const Clock& clock) {
    TunedStations& stations = navData.stations;
    // As the aircraft flies on, another station on the same frequency may have become the nearest.
    // The search is repeated once more than the pause has passed.
    if (stations.recheckTime.dueMoreThan(kSecondsBetweenSearches, clock.now())) {
        stations.nav1.lastFreq = stations.nav2.lastFreq = stations.adf1.lastFreq = 0;
    }
    if (cockpit.link.standAloneLatched) driveNeedles(stations, cockpit, link);
    if (!hasStations(navData)) return;

    const SimNavData& nav = cockpit.nav;
    if (retuned(stations.nav1.lastFreq, nav.nav1Freq)) identifyNav1(navData, cockpit, link);
    if (retuned(stations.nav2.lastFreq, nav.nav2Freq)) identifyNav2(navData, cockpit, link);
    if (retuned(stations.adf1.lastFreq, nav.adfFreq)) identifyAdf1(navData, cockpit);
}

void findAdf2Station(NavigationData& navData, Cockpit& cockpit) {
    SimNavData& nav = cockpit.nav;
    const int tenthsOfKilohertz = nav.standAloneValue4;
    if (!hasStations(navData)) return;
    if (!retuned(navData.stations.adf2LastFreq, tenthsOfKilohertz)) return;

    const auto tuned = static_cast<float>(tenthsOfKilohertz / 10.0);
    Station beacon = nearestStation(navData.navaidList, aircraftPosition(cockpit),
                                    [tuned](const NavaidRecord& record) {
                                        return tuned != 0 && record.navType == NavaidType::Ndb &&
                                               std::abs(record.freq) == tuned;
                                    });
    if (beacon.distance >= kBeaconRange) beacon = {};

    const GeoPoint position = beacon.record ? beacon.record->position : GeoPoint{};
    nav.adf2NavaidId = beacon.ident();
    nav.adf2StationLat = position.lat;
    nav.adf2StationLon = position.lon;
}

}  // namespace zar
