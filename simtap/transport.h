#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace simtap {

struct Server {
    std::int32_t window = 0;
    signed char titleInitial = 0;  ///< First character of the window's title; 0 for none.
};

/// How the library finds a server and has it answer a block. The bytes are the same on all of them.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::optional<Server> findServer(const char* windowClass) = 0;

    /// Creates the block shared with `window`. Empty on failure, with nothing left to close.
    virtual std::span<std::byte> openBlock(std::int32_t window, std::uint32_t instanceNumber,
                                           std::size_t size) = 0;

    /// Safe to call when there is no block.
    virtual void closeBlock() = 0;

    /// Has the server answer the block. Its reply value, or nothing when none came in time.
    virtual std::optional<std::int64_t> send(std::uint32_t timeoutMs) = 0;

    /// Leaves the simulator some processor time; called before and after a poll's exchange.
    virtual void giveWay() = 0;
};

/// The transport of the operating system that the library was built for.
std::unique_ptr<Transport> makeSystemTransport();

/// Returns the library to its state at load, on another transport. Not an export: it serves
/// programs that link the library statically.
void resetLibrary(std::unique_ptr<Transport> transport);

}  // namespace simtap
