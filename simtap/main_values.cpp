#include <algorithm>

#include "simtap/poll.h"
#include "simtap/units.h"

using namespace simtap;

namespace {

/// A whole part above a 32-bit fraction. The fraction counts away from zero.
double fixedPoint(Place<8> place) {
    const std::byte* bytes = cached(place).data();
    const double fraction = load<std::uint32_t>(bytes) / 0x1p32;
    const double whole = load<std::int32_t>(bytes + 4);
    return whole >= 0 ? whole + fraction : whole - fraction;
}

double degrees(double angleUnits) { return angleUnits * 360 / kFullTurn; }

/// The interface counts nose down and left wing down as positive.
double attitude(std::uint32_t word) {
    const double angle = 0 - degrees(word);
    return angle < -180 ? angle + 360 : angle;
}

double magneticVariation() {
    constexpr double kDegreesPerUnit = -0.005493298F;
    const double variation = u16(0x02A0) * kDegreesPerUnit + 360;
    return variation > 180 ? variation - 360 : variation;
}

/// `trueAltitude` and `altimeterReading` in feet.
std::uint16_t heightWord(double trueAltitude, double altimeterReading) {
    double height = u32(0x5BCC) / 10;
    if (u16(0x5BC2) == 0) {
        height = trueAltitude - s32(0x0020) / 256.0 * kFeetPerMetre;
        if (height == altimeterReading) height = 0;
    }
    return trunc16(height * kFeetPerMetre / 256);
}

/// Also brings `aglWord` up to date.
double displayedAltitude(bool altimeterFailed) {
    const double error = altimeterError(u16(0x0330));
    const double corrected = checkedAltitudeFeet() - error;
    const bool believable = corrected < kAltitudeCeiling;
    const double reading = altimeterFailed ? trueAltitudeFeet() : corrected;

    library().aglWord =
        heightWord(believable ? checkedAltitudeFeet() : s32(0x3324) + error, reading);
    return believable || altimeterFailed ? reading : s32(0x3324);
}

double zeroAbove(double limit, double value) { return value > limit ? 0 : value; }

/// The thirteen outputs of a poll, in the order of the arguments.
struct MainValues {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double heading = 0;
    double pitch = 0;
    double bank = 0;
    double ias = 0;
    double tas = 0;
    double verticalSpeed = 0;
    double radioAltitude = 0;
    double mach = 0;
    double throttle = 0;
    double magVar = 0;
};

/// The exchange, with its status.
std::int32_t exchange(Batch batch) {
    if (!connected()) return SIMTAP_POLL_NOT_CONNECTED;
    return statusOf(exchangeBatch(batch));
}

/// The outputs that both polls work out alike; altitude and vertical speed are theirs.
MainValues commonValues() {
    MainValues values;
    values.magVar = magneticVariation();
    values.latitude = fixedPoint(0x0560) * 90 / kLatitudeUnitsPerQuadrant;
    values.longitude = degrees(fixedPoint(0x0568));
    values.pitch = attitude(u32(0x0578));
    values.bank = attitude(u32(0x057C));
    values.tas = u32(0x02B8) / 128.0;
    values.ias = u32(0x02BC) / 128.0;
    values.heading = degrees(u32(0x0580)) + values.magVar;
    values.radioAltitude = (u32(0x31E4) >> 16) * kFeetPerMetre;
    values.mach = u16(0x11C6) / 20478.0;
    values.throttle = u16(0x088C) * 100.0 / 16383;
    return values;
}

/// In the order in which the values are worked out: one variable passed for two outputs keeps
/// the later of them.
void give(const MainValues& values, double* latitude, double* longitude, double* altitude,
          double* heading, double* pitch, double* bank, double* ias, double* tas,
          double* verticalSpeed, double* radioAltitude, double* mach, double* throttle,
          double* magVar) {
    *magVar = values.magVar;
    *latitude = values.latitude;
    *longitude = values.longitude;
    *pitch = values.pitch;
    *bank = values.bank;
    *tas = values.tas;
    *ias = values.ias;
    *verticalSpeed = values.verticalSpeed;
    *altitude = values.altitude;
    *heading = values.heading;
    *radioAltitude = values.radioAltitude;
    *mach = values.mach;
    *throttle = values.throttle;
}

}  // namespace

SIMTAP_EXPORT fsReadData(double* latitude, double* longitude, double* altitude, double* heading,
                         double* pitch, double* bank, double* ias, double* tas,
                         double* verticalSpeed, double* radioAltitude, double* mach,
                         double* throttle, double* magVar) {
    if (const auto status = exchange(Batch::Full); status != SIMTAP_DONE) return status;

    MainValues values = commonValues();
    values.ias = zeroAbove(10000, values.ias);
    values.verticalSpeed = std::clamp(dbl(0x31A0) * 60, -15000.0, 15000.0);
    values.altitude = displayedAltitude(u8(0x0B66) != 0);
    values.radioAltitude = zeroAbove(150000, values.radioAltitude);
    give(values, latitude, longitude, altitude, heading, pitch, bank, ias, tas, verticalSpeed,
         radioAltitude, mach, throttle, magVar);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsReadDataMin(double* latitude, double* longitude, double* altitude, double* heading,
                            double* pitch, double* bank, double* ias, double* tas,
                            double* verticalSpeed, double* radioAltitude, double* mach,
                            double* throttle, double* magVar) {
    if (const auto status = exchange(Batch::Reduced); status != SIMTAP_DONE) return status;

    MainValues values = commonValues();
    const std::int32_t climbWord = s32(0x02C8);
    values.verticalSpeed = (climbWord > 32000 ? climbWord - 65536 : climbWord) * 196.86 / 256;
    values.altitude = displayedAltitude(false);
    give(values, latitude, longitude, altitude, heading, pitch, bank, ias, tas, verticalSpeed,
         radioAltitude, mach, throttle, magVar);
    return SIMTAP_DONE;
}

namespace {

/// The state words of the last poll; the mask is read before any output is written.
std::int32_t setGroups(const double* mask, double* simState, double* groundSpeed,
                       double* extraWord) {
    if (!raiseIfConnected(Flag::reqSimState)) return SIMTAP_NOT_CONNECTED;
    const std::uint16_t groups = trunc16(*mask);
    *simState = zeroAbove(32, u16(0x05DC) + (u16(0x0264) ? 2 : 0) + (u8(0x3541) ? 8 : 0));
    *groundSpeed = u32(0x02B4) / 65536.0 * 3600 / kMetresPerMile;
    if (extraWord != nullptr) *extraWord = u16(0x556A);
    library().pollMask = groups;
    return SIMTAP_DONE;
}

}  // namespace

SIMTAP_EXPORT fsProgSet(const double* mask, double* simState, double* groundSpeed) {
    return setGroups(mask, simState, groundSpeed, nullptr);
}

SIMTAP_EXPORT fsProgSetEx(const double* mask, double* simState, double* groundSpeed,
                          double* extraWord) {
    return setGroups(mask, simState, groundSpeed, extraWord);
}
