#include "standin/traffic.h"

#include <cmath>
#include <numbers>

#include "standin/airfield.h"

namespace standin {
namespace {

constexpr std::size_t kCountWord = 0xF004;
constexpr std::size_t kTable = 0xF080;
constexpr std::size_t kRecordSize = 40;
constexpr std::size_t kSlots = 96;
constexpr std::size_t kLongestCallSign = 14;

/// A circle flown clockwise, climbing on one half of it and descending on the other.
struct Orbit {
    const char* callSign;
    FieldPoint centre;
    double radius;  ///< NM.
    double altitude;
    double swing;  ///< Ft above and below `altitude`.
    double groundSpeed;
};

// clang-format off
constexpr Orbit kOrbits[] = {
    // call sign  centre     radius altitude swing speed
    {"TWL214",    {9, 7},       3,    6500,    0,  210},
    {"TWL87",     {24, -3},     4,    9000, 1200,  240},
    {"ORV502",    {2, -22},     3,   11000,    0,  250},
    {"ORV19",     {-12, 9},     4,    5500, 1000,  200},
    {"HBZAR",     {-27, -9},    2,    4200,    0,  110},
    {"KES3310",   {-14, 14},    5,   34000,    0,  440},
    {"KES76",     {-2, -6},     6,   37000,    0,  460},
    {"TWL930",    {-22, -17},   4,   14000,    0,  300},
    {"ORV77",     {-30, 4},     3,   16000,  800,  320},
    {"KES408",    {12, -18},    4,   21000,    0,  380},
};
// clang-format on

OtherAircraft circling(const Orbit& orbit, int id, double seconds) {
    const double radiansPerSecond = orbit.groundSpeed / 3600 / orbit.radius;
    const double angle = radiansPerSecond * seconds;
    const double fromCentre = angle * 180 / std::numbers::pi;
    return {.id = id,
            .callSign = orbit.callSign,
            .position = positionOf(moved(orbit.centre, fromCentre, orbit.radius)),
            .altitude = orbit.altitude + orbit.swing * std::sin(angle),
            .heading = asDirection(fromCentre + 90),
            .groundSpeed = orbit.groundSpeed,
            .verticalSpeed = orbit.swing * std::cos(angle) * radiansPerSecond * 60};
}

void publishRecord(const OtherAircraft& aircraft, std::size_t at, InterfaceArea& area) {
    const auto word = [](double value) { return static_cast<std::uint16_t>(std::lround(value)); };
    area.set<std::int32_t>(at, aircraft.id);
    area.set(at + 4, static_cast<float>(aircraft.position.latitude));
    area.set(at + 8, static_cast<float>(aircraft.position.longitude));
    area.set(at + 12, static_cast<float>(aircraft.altitude));
    area.set(at + 16, word(aircraft.heading / 360 * 65536));
    area.set(at + 18, word(aircraft.groundSpeed));
    area.set(at + 20, word(aircraft.verticalSpeed));
    area.setText(at + 22, aircraft.callSign.substr(0, kLongestCallSign));
}

}  // namespace

std::vector<OtherAircraft> trafficAt(double utcSeconds) {
    std::vector<OtherAircraft> traffic;
    for (int id = 101; const Orbit& orbit : kOrbits) {
        traffic.push_back(circling(orbit, id++, utcSeconds));
    }
    return traffic;
}

void publishTraffic(std::span<const OtherAircraft> traffic, InterfaceArea& area) {
    area.set(kCountWord, static_cast<std::uint16_t>(std::min(traffic.size(), kSlots)));
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        publishRecord(slot < traffic.size() ? traffic[slot] : OtherAircraft{},
                      kTable + slot * kRecordSize, area);
    }
}

}  // namespace standin
