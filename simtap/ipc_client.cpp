#include "simtap/ipc_client.h"

#include <cstring>

#include "simtap/bytes.h"

namespace simtap {
namespace {

constexpr std::uint32_t kTerminator = 0;
constexpr std::uint32_t kRead = 1;
constexpr std::uint32_t kWrite = 2;

constexpr std::size_t kSizeField = 8;
constexpr std::size_t kTagField = 12;
constexpr std::size_t kReadHeader = 16;
constexpr std::size_t kWriteHeader = 12;

constexpr std::int64_t kReplyDone = 1;

constexpr std::uint32_t field(std::size_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

bool IpcClient::open(std::int32_t window, std::size_t blockSize, std::uint32_t timeoutMs) {
    if (isOpen()) return false;

    timeoutMs_ = timeoutMs;
    const std::uint32_t instanceNumber = nextInstanceNumber_++;
    if (blockSize < sizeof kTerminator) return false;
    block_ = transport_->openBlock(window, instanceNumber, blockSize);
    return isOpen();
}

void IpcClient::close() {
    transport_->closeBlock();
    block_ = {};
    begin();
}

void IpcClient::begin() {
    writeCursor_ = 0;
    readCount_ = 0;
}

bool IpcClient::queueRead(std::uint32_t offset, std::span<std::byte> destination) {
    if (!fits(kReadHeader, destination.size()) || readCount_ == kMaxReads) return false;

    pack(&block_[writeCursor_], kRead, offset, field(destination.size()), field(readCount_));
    reads_[readCount_++] = {writeCursor_, destination};
    writeCursor_ += kReadHeader + destination.size();
    return true;
}

bool IpcClient::queueWrite(std::uint32_t offset, std::span<const std::byte> source) {
    if (!fits(kWriteHeader, source.size())) return false;

    pack(&block_[writeCursor_], kWrite, offset, field(source.size()));
    std::memcpy(&block_[writeCursor_ + kWriteHeader], source.data(), source.size());
    writeCursor_ += kWriteHeader + source.size();
    return true;
}

bool IpcClient::process() {
    if (!isOpen()) return false;

    store(&block_[writeCursor_], kTerminator);
    const auto reply = transport_->send(timeoutMs_);
    if (!reply) return false;
    if (!blockIsIntact()) {
        begin();
        return false;
    }
    for (const auto& [position, destination] : std::span(reads_).first(readCount_)) {
        std::memcpy(destination.data(), &block_[position + kReadHeader], destination.size());
    }
    return *reply == kReplyDone;
}

bool IpcClient::fits(std::size_t headerSize, std::size_t dataSize) const {
    return dataSize > 0 &&
           writeCursor_ + headerSize + dataSize + sizeof kTerminator <= block_.size();
}

std::uint32_t IpcClient::wordAt(std::size_t position) const {
    return load<std::uint32_t>(&block_[position]);
}

bool IpcClient::isQueuedRead(std::size_t position, std::size_t index) const {
    return index < readCount_ && reads_[index].position == position &&
           wordAt(position + kSizeField) == reads_[index].destination.size() &&
           wordAt(position + kTagField) == index;
}

/// Whether the returned block still holds the queued records. Trusts none of its bytes.
bool IpcClient::blockIsIntact() const {
    std::size_t position = 0;
    std::size_t readsSeen = 0;
    while (position < writeCursor_) {
        const std::uint32_t kind = wordAt(position);
        if (kind == kRead && isQueuedRead(position, readsSeen)) {
            position += kReadHeader + reads_[readsSeen++].destination.size();
        } else if (kind == kWrite && position + kWriteHeader <= writeCursor_) {
            const std::size_t size = wordAt(position + kSizeField);
            position += kWriteHeader;
            if (size > writeCursor_ - position) return false;
            position += size;
        } else {
            return false;
        }
    }
    return readsSeen == readCount_ && wordAt(writeCursor_) == kTerminator;
}

}  // namespace simtap
