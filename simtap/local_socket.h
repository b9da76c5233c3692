#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

/// Linux has no window messages. There a server listens on one datagram socket per window class,
/// and the descriptor of the block rides on each request. A request without one asks for the title.
namespace simtap {

/// Names the meeting place, so that two cockpits can share a machine. By default, the user's id.
inline constexpr const char* kPlaceVariable = "SIMTAP_PLACE";

/// Request and answer alike.
struct Datagram {
    std::uint32_t sequence =
        0;                   ///< Echoed by the server, to tell a late answer from the right one.
    std::int32_t value = 0;  ///< In the answer: the reply value, or the title's first character.
};

/// An address in the abstract namespace: it goes with its server and leaves no file behind.
class ServerAddress {
public:
    explicit ServerAddress(const char* windowClass) {
        address_.sun_family = AF_UNIX;
        constexpr std::size_t kRoom = sizeof address_.sun_path - 1;
        if (const char* place = std::getenv(kPlaceVariable)) {
            std::snprintf(name(), kRoom, "simtap/%s/%s", windowClass, place);
        } else {
            std::snprintf(name(), kRoom, "simtap/%s/%u", windowClass, getuid());
        }
        size_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(name()));
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t size() const { return size_; }

private:
    char* name() { return address_.sun_path + 1; }

    sockaddr_un address_{};
    socklen_t size_ = 0;
};

/// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_ = -1;
};

/// A datagram with room for one descriptor, in the form that `sendmsg` and `recvmsg` take.
struct Envelope {
    Envelope() {
        header.msg_iov = &data;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
    }
    Envelope(const Envelope&) = delete;
    Envelope& operator=(const Envelope&) = delete;

    Datagram datagram;
    iovec data{&datagram, sizeof datagram};
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int))]{};
    msghdr header{};
};

}  // namespace simtap
