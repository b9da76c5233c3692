#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <limits>
#include <string_view>
#include <thread>

#include "simtap/bytes.h"
#include "simtap/local_socket.h"
#include "simtap/protocol.h"
#include "simtap/transport.h"

namespace simtap {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

/// A "window" is a class's place in this list, counted from 1.
constexpr std::array kWindowClasses{kSimulatorClass, kNetworkClientClass};

/// A stalled server is found all the same, without a title.
constexpr milliseconds kTitleWait{20};

Descriptor connectTo(const char* windowClass) {
    Descriptor endpoint(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Binding to the bare family has the kernel pick an address that answers can be sent to.
    const sockaddr anyAddress{AF_UNIX, {}};
    const ServerAddress server(windowClass);
    const bool connected = endpoint &&
                           bind(endpoint.get(), &anyAddress, sizeof(sa_family_t)) == 0 &&
                           connect(endpoint.get(), server.get(), server.size()) == 0;
    return connected ? std::move(endpoint) : Descriptor();
}

bool post(const Descriptor& endpoint, std::uint32_t sequence, const Descriptor& block) {
    Envelope request;
    request.datagram.sequence = sequence;
    if (block) {
        cmsghdr* rights = CMSG_FIRSTHDR(&request.header);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        rights->cmsg_len = CMSG_LEN(sizeof(int));
        store(CMSG_DATA(rights), block.get());
    } else {
        request.header.msg_controllen = 0;
    }
    return sendmsg(endpoint.get(), &request.header, MSG_NOSIGNAL) >= 0;
}

std::optional<std::int32_t> awaitAnswer(const Descriptor& endpoint, std::uint32_t sequence,
                                        milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    do {
        const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now()).count();
        const auto wait = std::clamp<milliseconds::rep>(left, 0, std::numeric_limits<int>::max());
        pollfd readable{endpoint.get(), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(wait));

        Datagram answer;
        const auto received = recv(endpoint.get(), &answer, sizeof answer, 0);
        if (received == sizeof answer && answer.sequence == sequence) return answer.value;
        if (received < 0 && errno != EAGAIN && errno != EINTR) break;
    } while (steady_clock::now() < deadline);
    return std::nullopt;
}

/// Sealed, because a server that shrank the block would crash its clients.
Descriptor createMemory(const BlockName& name, std::size_t size) {
    Descriptor memory(memfd_create(name.data(), MFD_CLOEXEC | MFD_ALLOW_SEALING));
    const bool ready = memory && ftruncate(memory.get(), static_cast<off_t>(size)) == 0 &&
                       fcntl(memory.get(), F_ADD_SEALS, F_SEAL_SHRINK) == 0;
    return ready ? std::move(memory) : Descriptor();
}

class SocketTransport final : public Transport {
public:
    ~SocketTransport() override { closeBlock(); }

    std::optional<Server> findServer(const char* windowClass) override {
        const Descriptor probe = connectTo(windowClass);
        if (!probe) return std::nullopt;

        const auto listed = std::ranges::find(kWindowClasses, std::string_view(windowClass));
        const auto initial = ask(probe, Descriptor(), kTitleWait).value_or(0);
        return Server{static_cast<std::int32_t>(listed - kWindowClasses.begin()) + 1,
                      static_cast<signed char>(initial)};
    }

    std::span<std::byte> openBlock(std::int32_t window, std::uint32_t instanceNumber,
                                   std::size_t size) override {
        server_ = connectTo(kWindowClasses[static_cast<std::size_t>(window - 1)]);
        memory_ = createMemory(blockName(static_cast<unsigned>(getpid()), instanceNumber), size);
        void* view = server_ && memory_
                         ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, memory_.get(), 0)
                         : MAP_FAILED;
        if (view == MAP_FAILED) {
            closeBlock();
        } else {
            view_ = {static_cast<std::byte*>(view), size};
        }
        return view_;
    }

    void closeBlock() override {
        if (!view_.empty()) munmap(view_.data(), view_.size());
        view_ = {};
        memory_ = Descriptor();
        server_ = Descriptor();
    }

    std::optional<std::int64_t> send(std::uint32_t timeoutMs) override {
        return ask(server_, memory_, milliseconds(timeoutMs));
    }

    void giveWay() override { std::this_thread::sleep_for(milliseconds(kGiveWayMs)); }

private:
    std::optional<std::int32_t> ask(const Descriptor& endpoint, const Descriptor& block,
                                    milliseconds timeout) {
        if (!post(endpoint, ++sequence_, block)) return std::nullopt;
        return awaitAnswer(endpoint, sequence_, timeout);
    }

    Descriptor server_;
    Descriptor memory_;
    std::span<std::byte> view_;
    std::uint32_t sequence_ = 0;
};

}  // namespace

std::unique_ptr<Transport> makeSystemTransport() { return std::make_unique<SocketTransport>(); }

}  // namespace simtap
