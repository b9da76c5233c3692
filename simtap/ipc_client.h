#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "simtap/transport.h"

namespace simtap {

/// Queues read and write records in the shared block and has the server answer them in one go.
///
///     read        kind 1, offset, size, tag, then `size` bytes for the reply
///     write       kind 2, offset, size, then `size` bytes of data
///     terminator  kind 0
///
/// Fields are 32 bits wide and records are packed without padding.
class IpcClient {
public:
    explicit IpcClient(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}
    IpcClient(const IpcClient&) = delete;
    IpcClient& operator=(const IpcClient&) = delete;
    ~IpcClient() { close(); }

    Transport& transport() { return *transport_; }
    bool isOpen() const { return !block_.empty(); }

    /// False, with nothing changed, when already open.
    bool open(std::int32_t window, std::size_t blockSize, std::uint32_t timeoutMs);
    void close();

    /// Empties the queue.
    void begin();

    /// `destination` must live until the next `begin`. False when the record is empty or too large.
    bool queueRead(std::uint32_t offset, std::span<std::byte> destination);
    /// Copies `source` at once. False when the record is empty or too large.
    bool queueWrite(std::uint32_t offset, std::span<const std::byte> source);

    /// Sends the queue and hands out the replies. The records stay queued until `begin`, so those
    /// of a failed exchange travel again; only a damaged block is dropped.
    bool process();

private:
    /// Kept out of the block, where another process could redirect the copy.
    struct QueuedRead {
        std::size_t position = 0;  ///< Of the record in the block.
        std::span<std::byte> destination;
    };

    /// More than a block of 64 KiB can hold.
    static constexpr std::size_t kMaxReads = 4096;

    bool fits(std::size_t headerSize, std::size_t dataSize) const;
    std::uint32_t wordAt(std::size_t position) const;
    bool isQueuedRead(std::size_t position, std::size_t index) const;
    bool blockIsIntact() const;

    std::unique_ptr<Transport> transport_;
    std::uint32_t nextInstanceNumber_ = 0;
    std::uint32_t timeoutMs_ = 1000;
    std::span<std::byte> block_;
    std::size_t writeCursor_ = 0;
    std::array<QueuedRead, kMaxReads> reads_{};
    std::size_t readCount_ = 0;
};

}  // namespace simtap
