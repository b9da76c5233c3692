#include "simtap/units.h"

using namespace simtap;

namespace {

struct FixedPoint {
    std::uint32_t fraction;
    std::uint32_t whole;
};

/// The 36 bytes at 0x0560.
using Position = std::array<std::byte, 36>;

/// Written positions have only 16 bits of fraction, in the low half of its word.
FixedPoint positionWords(double units) {
    return {trunc32((units - std::trunc(units)) * 65536), trunc32(units)};
}

FixedPoint latitudeWords(double degrees) {
    return positionWords(degrees * kLatitudeUnitsPerQuadrant / 90);
}

FixedPoint longitudeWords(double degrees) { return positionWords(degrees * kFullTurn / 360); }

FixedPoint altitudeWords(double feet) {
    const double metres = feet / kFeetPerMetre;
    return {metres < 0 ? 0 : trunc32((metres - std::trunc(metres)) * 0x1p32), trunc32(metres)};
}

std::uint32_t angleWord(double degrees) { return trunc32(degrees * kFullTurn / 360); }

Position encodePosition(double lat, double lon, double feet, double heading, double pitch = 0,
                        double bank = 0) {
    Position position;
    pack(position.data(), latitudeWords(lat), longitudeWords(lon), altitudeWords(feet),
         angleWord(-pitch), angleWord(-bank), angleWord(heading));
    return position;
}

std::uint32_t airspeedWord(double knots) {
    // A hair below 128: a whole number of knots comes out one unit short.
    constexpr double kUnitsPerKnot = 1.7999999523162842 * 0.2777777851363761 * 256;
    return trunc32(knots * kUnitsPerKnot);
}

std::uint16_t speedWord(double percent) { return trunc16(percent * 163.83F); }
std::uint16_t egtWord(double degrees) { return trunc16(degrees * 19.06F); }

/// Queues the start of a cache, so that the readers see what was written until the next poll.
template <std::uint32_t Offset, class Value>
bool queueAndCache(const Value& value, std::size_t size = sizeof(Value)) {
    constexpr Place<sizeof(Value)> kPlace(Offset);
    stage(kPlace, value);
    return library().ipcLink.queueWrite(Offset, cached(kPlace).first(size));
}

}  // namespace

SIMTAP_EXPORT fsWriteData(const double* lat, const double* lon, const double* altFt,
                          const double* heading, const double* pitch, const double* bank,
                          const double* ias, const double* tas, const double* groundSpeed,
                          const double* fpm, const double* radioAltFt, const double* mach,
                          const double* /*ignored*/, const double* /*ignored*/) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    if (!queueAndCache<0x0560>(encodePosition(*lat, *lon, *altFt, *heading, *pitch, *bank)))
        return SIMTAP_FAILED;

    const std::array speeds{trunc32(*groundSpeed * kMetresPerMile / 3600 * 65536),
                            airspeedWord(*tas), airspeedWord(*ias)};
    queueAndCache<0x02B4>(speeds, 10);
    queueAndCache<0x02C8>(trunc32(*fpm * 1.3004799583846414));
    queueAndCache<0x31A0>(*fpm / 60);
    queueAndCache<0x11C6>(trunc16(*mach * 20480));
    queueAndCache<0x31E4>(trunc32(*radioAltFt / kFeetPerMetre * 65536));
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWritePos(const double* lat, const double* lon, const double* altFt,
                         const double* heading, const double* speed, const double* mode) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    const Position position = encodePosition(*lat, *lon, *altFt, *heading);
    if (*mode != 100.0)
        return statusOf(queueValues(0x0558, trunc32(*speed), trunc32(*mode), position));
    return statusOf(queueValues(0x0560, position) && queueValues(0x02BC, trunc32(*speed) * 128));
}

SIMTAP_EXPORT fsWriteLatLon(const double* lat, const double* lon) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    return statusOf(queueValues(0x0560, latitudeWords(*lat), longitudeWords(*lon)));
}

SIMTAP_EXPORT fsWriteEngines(const double* n1Eng1, const double* n2Eng1, const double* n1Eng2,
                             const double* n2Eng2, const double* /*ignored*/,
                             const double* /*ignored*/, const double* fuelFlow1, const double* egt1,
                             const double* /*ignored*/, const double* /*ignored*/,
                             const double* fuelFlow2, const double* egt2, const double* tat) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    queueValues(0x0896, speedWord(*n2Eng1));
    queueValues(0x0898, speedWord(*n1Eng1));
    queueValues(0x092E, speedWord(*n2Eng2));
    queueValues(0x0930, speedWord(*n1Eng2));
    queueValues(0x0918, bitsOf(fuelFlow1));
    queueValues(0x09B0, bitsOf(fuelFlow2));
    queueValues(0x08BE, egtWord(*egt1));
    queueValues(0x0956, egtWord(*egt2));

    const uint16_t temperature = trunc16(*tat * 256);
    stage(0x11D0, temperature);
    if (temperature != 0) queueValues(0x11D0, temperature);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWriteEngines34(const double* n1Eng3, const double* n2Eng3, const double* n1Eng4,
                               const double* n2Eng4, const double* /*ignored*/,
                               const double* /*ignored*/, const double* /*ignored*/,
                               const double* egt3, const double* /*ignored*/,
                               const double* /*ignored*/, const double* /*ignored*/,
                               const double* egt4, const double* /*ignored*/) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    queueValues(0x09C6, speedWord(*n2Eng3));
    queueValues(0x09C8, speedWord(*n1Eng3));
    queueValues(0x0A5E, speedWord(*n2Eng4));
    queueValues(0x0A60, speedWord(*n1Eng4));
    queueValues(0x09EE, egtWord(*egt3));
    queueValues(0x0A86, egtWord(*egt4));
    return SIMTAP_DONE;
}
