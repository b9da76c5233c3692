#pragma once

#include <array>
#include <cstdio>

namespace simtap {

inline constexpr const char* kSimulatorClass = "FS98MAIN";
inline constexpr const char* kNetworkClientClass = "UIPCMAIN";
inline constexpr const char* kMessageName = "FSASMLIB:IPC";

/// Length of `Transport::giveWay` on the real transports.
inline constexpr int kGiveWayMs = 5;

using BlockName = std::array<char, 260>;

inline BlockName blockName(unsigned processId, unsigned instanceNumber) {
    BlockName name{};
    std::snprintf(name.data(), name.size(), "%s:%X:%X", kMessageName, processId, instanceNumber);
    return name;
}

}  // namespace simtap
