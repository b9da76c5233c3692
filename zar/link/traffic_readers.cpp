#include <tuple>

#include "zar/link/calling.h"

namespace zar {

using namespace reading;

namespace {

constexpr unsigned kRecordSize = 40;

}  // namespace

std::optional<int> SimLink::getTCASHeader() {
    int count = 0;
    const auto status = ZAR_CALL(getTCASHeader, &count, Unused());
    return ifDone(status, count);
}

std::optional<Traffic> SimLink::getTCAS(int slot) { return readTraffic("getTCAS", slot); }

std::optional<Traffic> SimLink::getTCASclose(int slot) { return readTraffic("getTCASclose", slot); }

std::optional<Traffic> SimLink::readTraffic(const char* name, int slot) {
    const auto tableOffset = static_cast<std::int32_t>(static_cast<unsigned>(slot) * kRecordSize);
    Traffic traffic;
    const auto status = call<decltype(::getTCAS)>(
        name, &tableOffset, &traffic.id, &traffic.latitude, &traffic.longitude, &traffic.altitude,
        &traffic.headingWord, &traffic.groundSpeed, &traffic.vs);
    return ifDone(status, traffic);
}

std::string SimLink::getTCASLabel() {
    std::array<char, 19> label{};
    ZAR_CALL(getTCASLabel, label.data());
    return label.data();
}

std::optional<std::array<ExtensionTraffic, 8>> SimLink::xpAI() {
    std::array<double, 24> values{};
    const auto status =
        std::apply([this](auto&... each) { return ZAR_CALL(xpAI, &each...); }, values);

    std::array<ExtensionTraffic, 8> aircraft;
    for (std::size_t i = 0; i < aircraft.size(); ++i) {
        aircraft[i] = {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
    }
    return ifDone(status, aircraft);
}
}  // namespace zar
