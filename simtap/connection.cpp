#include <algorithm>
#include <array>

#include "simtap/access.h"
#include "simtap/protocol.h"

using namespace simtap;

namespace {

struct LinkOptions {
    std::array<const char*, 2> searchOrder;
    std::int32_t blockSize;
    std::int32_t timeoutMs;
};

constexpr LinkOptions kDefaultOptions{{kNetworkClientClass, kSimulatorClass}, 65536, 500};

std::int32_t disconnect() {
    library().ipcLink.close();
    library().linkConnected = false;
    return SIMTAP_DONE;
}

std::int32_t connect(const LinkOptions& options, std::int32_t& window) {
    Library& state = library();
    state.linkConnected = false;

    auto server = state.ipcLink.transport().findServer(options.searchOrder[0]);
    if (!server) server = state.ipcLink.transport().findServer(options.searchOrder[1]);
    if (!server) return SIMTAP_FAILED;
    window = server->window;
    state.serverTitleInitial = server->titleInitial;

    // A link that is still open keeps its block, its window and its time-out.
    state.ipcLink.open(window, static_cast<std::size_t>(std::max(options.blockSize, 0)),
                       static_cast<std::uint32_t>(options.timeoutMs));
    state.ipcLink.begin();
    state.linkConnected = state.ipcLink.isOpen();
    return statusOf(state.linkConnected);
}

std::uint16_t simulatorKind() {
    if (u8(0x050E) & 2) return 1;
    const signed char initial = library().serverTitleInitial;
    if (initial <= 0) return 0;
    return u16(0x1278) == 0 || initial == 'W' ? 1 : 2;
}

}  // namespace

SIMTAP_EXPORT fsInitialize(const double* on) {
    int32_t window = 0;
    return fsInitializeH(on, &window);
}

SIMTAP_EXPORT fsInitializeH(const double* on, int32_t* window) {
    return *on == 1.0 ? connect(kDefaultOptions, *window) : disconnect();
}

SIMTAP_EXPORT fsInitializeEx(const double* on, const int32_t* blockSize, const int32_t* timeoutMs,
                             int32_t* window) {
    const LinkOptions options{{kSimulatorClass, kNetworkClientClass}, *blockSize, *timeoutMs};
    return *on == 1.0 ? connect(options, *window) : disconnect();
}

SIMTAP_EXPORT whichFS(const int32_t* /*ignored*/) {
    library().simKind = simulatorKind();
    return library().simKind;
}

SIMTAP_EXPORT setFS(const double* kind) {
    library().simKind = trunc16(*kind);
    return SIMTAP_ACCEPTED;
}
