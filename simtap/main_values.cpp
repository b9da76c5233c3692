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

struct MainValues {
    double* latitude;
    double* longitude;
    double* heading;
    double* pitch;
    double* bank;
    double* ias;
    double* tas;
    double* radioAltitude;
    double* mach;
    double* throttle;
    double* magVar;
};

/// The exchange, and the outputs that both polls have in common.
std::int32_t pollMainValues(Batch batch, const MainValues& out) {
    if (!connected()) return SIMTAP_POLL_NOT_CONNECTED;
    if (!exchangeBatch(batch)) return SIMTAP_FAILED;

    *out.magVar = magneticVariation();
    *out.latitude = fixedPoint(0x0560) * 90 / kLatitudeUnitsPerQuadrant;
    *out.longitude = degrees(fixedPoint(0x0568));
    *out.pitch = attitude(u32(0x0578));
    *out.bank = attitude(u32(0x057C));
    *out.heading = degrees(u32(0x0580)) + magneticVariation();
    *out.tas = u32(0x02B8) / 128.0;
    *out.ias = u32(0x02BC) / 128.0;
    *out.radioAltitude = (u32(0x31E4) >> 16) * kFeetPerMetre;
    *out.mach = u16(0x11C6) / 20478.0;
    *out.throttle = u16(0x088C) * 100.0 / 16383;
    return SIMTAP_DONE;
}

}  // namespace

SIMTAP_EXPORT fsReadData(double* latitude, double* longitude, double* altitude, double* heading,
                         double* pitch, double* bank, double* ias, double* tas,
                         double* verticalSpeed, double* radioAltitude, double* mach,
                         double* throttle, double* magVar) {
    const auto status = pollMainValues(Batch::Full, {latitude, longitude, heading, pitch, bank, ias,
                                                     tas, radioAltitude, mach, throttle, magVar});
    if (status != SIMTAP_DONE) return status;

    *altitude = displayedAltitude(u8(0x0B66) != 0);
    *verticalSpeed = std::clamp(dbl(0x31A0) * 60, -15000.0, 15000.0);
    *ias = zeroAbove(10000, *ias);
    *radioAltitude = zeroAbove(150000, *radioAltitude);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsReadDataMin(double* latitude, double* longitude, double* altitude, double* heading,
                            double* pitch, double* bank, double* ias, double* tas,
                            double* verticalSpeed, double* radioAltitude, double* mach,
                            double* throttle, double* magVar) {
    const auto status =
        pollMainValues(Batch::Reduced, {latitude, longitude, heading, pitch, bank, ias, tas,
                                        radioAltitude, mach, throttle, magVar});
    if (status != SIMTAP_DONE) return status;

    const std::int32_t climbWord = s32(0x02C8);
    *altitude = displayedAltitude(false);
    *verticalSpeed = (climbWord > 32000 ? climbWord - 65536 : climbWord) * 196.86 / 256;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsProgSet(const double* mask, double* simState, double* groundSpeed) {
    if (!raiseIfConnected(Flag::reqSimState)) return SIMTAP_NOT_CONNECTED;
    library().pollMask = trunc16(*mask);
    *simState = zeroAbove(32, u16(0x05DC) + (u16(0x0264) ? 2 : 0) + (u8(0x3541) ? 8 : 0));
    *groundSpeed = u32(0x02B4) / 65536.0 * 3600 / kMetresPerMile;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsProgSetEx(const double* mask, double* simState, double* groundSpeed,
                          double* extraWord) {
    if (connected()) *extraWord = u16(0x556A);
    return fsProgSet(mask, simState, groundSpeed);
}
