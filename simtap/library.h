#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "simtap/caches.h"
#include "simtap/ipc_client.h"

namespace simtap {

/// One page transfer: asked for by a caller, served by the next poll.
struct PageSlot {
    std::uint32_t requestedOffset = 0;  ///< 0 for none.
    std::uint32_t fetchedOffset = 0;    ///< Of the last poll; 0 when it fetched none.
    std::array<std::byte, 257> page{};
};

struct GenericWrite {
    std::uint32_t offset = 0;  ///< 0 for none.
    std::int32_t width = 0;
    std::uint64_t valueBits = 0;
};

/// Everything that the library remembers. Queued reads point into it, so it never moves.
struct Library {
    explicit Library(std::unique_ptr<Transport> transport) : ipcLink(std::move(transport)) {}

    IpcClient ipcLink;
    bool linkConnected = false;
    signed char serverTitleInitial = 0;
    std::uint16_t simKind = 0;

    std::uint16_t pollMask = 0;
    std::bitset<static_cast<std::size_t>(Flag::count)> flags;
    std::array<std::byte, kCacheBytes> caches{};
    std::uint16_t aglWord = 0;  ///< The height by which the weather readers choose a layer.

    GenericWrite pendingGenWrite;
    std::array<PageSlot, 5> pageSlots{};
    std::array<std::byte, 1024> directRead{};
    std::array<std::byte, 40> trafficSlot{};
    std::array<std::byte, 52> closeSlot{};

    auto flag(Flag which) { return flags[static_cast<std::size_t>(which)]; }
};

Library& library();

}  // namespace simtap
