#include <algorithm>

#include "simtap/access.h"

using namespace simtap;

namespace {

constexpr std::uint32_t kTrafficTable = 0xF080;
constexpr std::size_t kLabelPosition = 22;

struct TrafficOutputs {
    std::int32_t* id;
    double* latitude;
    double* longitude;
    double* altitude;
    std::int32_t* heading;
    std::int32_t* groundSpeed;
    std::int32_t* verticalSpeed;
};

/// Asks for one record and gives the one that is in `slot` now.
std::int32_t exchangeRecord(std::span<std::byte> slot, std::int32_t tableOffset,
                            const TrafficOutputs& out) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    library().ipcLink.queueRead(kTrafficTable + static_cast<std::uint32_t>(tableOffset), slot);
    giveEach<std::int32_t>(&slot[0], out.id);
    giveEach<float>(&slot[4], out.latitude, out.longitude, out.altitude);
    giveEach<std::uint16_t>(&slot[16], out.heading, out.groundSpeed);
    giveEach<std::int16_t>(&slot[20], out.verticalSpeed);
    return SIMTAP_DONE;
}

}  // namespace

SIMTAP_EXPORT getTCASHeader(int32_t* count, int32_t* panelWord) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *count = u16(0xF004);
    *panelWord = u16({0x5520, Copy::Traffic});
    return SIMTAP_DONE;
}

SIMTAP_EXPORT getTCAS(const int32_t* tableOffset, int32_t* id, double* latitude, double* longitude,
                      double* altitude, int32_t* heading, int32_t* groundSpeed,
                      int32_t* verticalSpeed) {
    return exchangeRecord(library().trafficSlot, *tableOffset,
                          {id, latitude, longitude, altitude, heading, groundSpeed, verticalSpeed});
}

SIMTAP_EXPORT getTCASclose(const int32_t* tableOffset, int32_t* id, double* latitude,
                           double* longitude, double* altitude, int32_t* heading,
                           int32_t* groundSpeed, int32_t* verticalSpeed) {
    return exchangeRecord(library().closeSlot, *tableOffset,
                          {id, latitude, longitude, altitude, heading, groundSpeed, verticalSpeed});
}

SIMTAP_EXPORT getTCASLabel(char* label) {
    const auto text = std::span(library().trafficSlot).subspan(kLabelPosition);
    const auto length = static_cast<size_t>(std::ranges::find(text, std::byte{0}) - text.begin());
    std::memcpy(label, text.data(), length);
    label[length] = '\0';
    return SIMTAP_DONE;
}

SIMTAP_EXPORT xpAI(double* lat1, double* lon1, double* alt1, double* lat2, double* lon2,
                   double* alt2, double* lat3, double* lon3, double* alt3, double* lat4,
                   double* lon4, double* alt4, double* lat5, double* lon5, double* alt5,
                   double* lat6, double* lon6, double* alt6, double* lat7, double* lon7,
                   double* alt7, double* lat8, double* lon8, double* alt8) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveLongs(0x7010, lat1, lon1, alt1);
    giveLongs(0x7020, lat2, lon2, alt2);
    giveLongs(0x7030, lat3, lon3, alt3);
    giveLongs(0x7040, lat4, lon4, alt4);
    giveLongs(0x7050, lat5, lon5, alt5);
    giveLongs(0x7060, lat6, lon6, alt6);
    giveLongs(0x7070, lat7, lon7, alt7);
    giveLongs(0x7080, lat8, lon8, alt8);
    return SIMTAP_DONE;
}
