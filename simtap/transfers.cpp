#include "simtap/access.h"

using namespace simtap;

namespace {

constexpr std::size_t kPageSize = 256;

std::uint32_t offsetOf(const std::int32_t* argument) {
    return static_cast<std::uint32_t>(*argument);
}

/// Sends the queue at once. A queue too full for the caller's read is sent too, to make room.
std::int32_t exchangeNow(bool readQueued) {
    IpcClient& ipcLink = library().ipcLink;
    if (!ipcLink.process()) return SIMTAP_FAILED;
    ipcLink.begin();
    return statusOf(readQueued);
}

/// The read of a failed exchange stays queued, so it must not point at the caller's memory.
bool queueDirectRead(const std::int32_t* offset, std::size_t size, std::size_t position = 0) {
    const auto buffer = std::span(library().directRead).subspan(position, size);
    return library().ipcLink.queueRead(offsetOf(offset), buffer);
}

std::int32_t readNow(const std::int32_t* offset, void* destination, std::size_t size) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    const auto status = exchangeNow(queueDirectRead(offset, size));
    if (status == SIMTAP_DONE) std::memcpy(destination, library().directRead.data(), size);
    return status;
}

std::int32_t readWordNow(const std::int32_t* offset, std::int32_t* value, std::uint16_t mask) {
    std::uint16_t word = 0;
    const auto status = readNow(offset, &word, sizeof word);
    if (status == SIMTAP_DONE) *value = word & mask;
    return status;
}

std::int32_t queueBytes(const std::int32_t* offset, const void* source, std::size_t size) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    const std::span bytes(static_cast<const std::byte*>(source), size);
    return statusOf(library().ipcLink.queueWrite(offsetOf(offset), bytes));
}

template <std::size_t Size>
std::int32_t stageBuffer(Flag pending, Place<Size> staging, const void* source) {
    if (!raiseIfConnected(pending)) return SIMTAP_NOT_CONNECTED;
    std::memcpy(cached(staging).data(), source, Size);
    return SIMTAP_DONE;
}

std::int32_t transferPage(std::size_t slotIndex, const std::int32_t* offset, std::int32_t* fetched,
                          void* page) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    PageSlot& slot = library().pageSlots[slotIndex];
    // In this order: a caller that passes one variable for both asks again for what it was given.
    *fetched = static_cast<std::int32_t>(slot.fetchedOffset);
    slot.requestedOffset = offsetOf(offset);
    std::memcpy(page, slot.page.data(), kPageSize);
    return SIMTAP_DONE;
}

}  // namespace

SIMTAP_EXPORT fsRequest(const int32_t* /*ignored*/) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    library().ipcLink.queueRead(0x02C8, cached<4>(0x02C8));
    return exchangeNow(true);
}

SIMTAP_EXPORT fsReadB(const int32_t* offset, int32_t* value) {
    return readWordNow(offset, value, 0xFF);
}

SIMTAP_EXPORT fsReadI(const int32_t* offset, int32_t* value) {
    return readWordNow(offset, value, 0xFFFF);
}

SIMTAP_EXPORT fsReadL(const int32_t* offset, int32_t* value) {
    return readNow(offset, value, sizeof *value);
}

SIMTAP_EXPORT fsReadD(const int32_t* offset, double* value) {
    return readNow(offset, value, sizeof *value);
}

SIMTAP_EXPORT fsReadKB(const int32_t* offset, void* buffer) {
    return readNow(offset, buffer, 1024);
}

SIMTAP_EXPORT fsReadIL(const int32_t* offset1, int32_t* value1, const int32_t* offset2,
                       int32_t* value2) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    const auto status = exchangeNow(queueDirectRead(offset1, 4) && queueDirectRead(offset2, 4, 4));
    if (status == SIMTAP_DONE) giveEach<int32_t>(library().directRead.data(), value1, value2);
    return status;
}

SIMTAP_EXPORT fsWriteB(const int32_t* offset, const void* value) {
    return queueBytes(offset, value, 1);
}

SIMTAP_EXPORT fsWriteI(const int32_t* offset, const int32_t* value) {
    return queueBytes(offset, value, 2);
}

SIMTAP_EXPORT fsWriteL(const int32_t* offset, const int32_t* value) {
    return queueBytes(offset, value, 4);
}

SIMTAP_EXPORT fsWriteF(const int32_t* offset, const double* value) {
    const auto single = static_cast<float>(*value);
    return queueBytes(offset, &single, sizeof single);
}

SIMTAP_EXPORT fsWriteD(const int32_t* offset, const double* value) {
    return queueBytes(offset, value, 8);
}

SIMTAP_EXPORT fsWrite100(const int32_t* offset, const void* data) {
    return queueBytes(offset, data, 100);
}

SIMTAP_EXPORT fsWrite101(const int32_t* offset, const void* data) {
    return queueBytes(offset, data, 101);
}

SIMTAP_EXPORT fsWrite120(const int32_t* offset, const void* data) {
    return queueBytes(offset, data, 120);
}

SIMTAP_EXPORT fsWriteKB(const int32_t* offset, const void* data) {
    return queueBytes(offset, data, 1024);
}

SIMTAP_EXPORT fsGenWrite(const int32_t* offset, const int32_t* width, const double* value) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    library().pendingGenWrite = {offsetOf(offset), *width, bitsOf(value)};
    return SIMTAP_DONE;
}

SIMTAP_EXPORT PushRemote(const void* data) {
    return stageBuffer<700>(Flag::pendRemotePush, {0x5C00, Copy::Staged}, data);
}

SIMTAP_EXPORT PopRemote(void* data) {
    if (!raiseIfConnected(Flag::reqRemotePop)) return SIMTAP_NOT_CONNECTED;
    giveBuffer<700>(0x5C00, data);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT PopLocks(void* data) {
    if (!raiseIfConnected(Flag::reqLocks)) return SIMTAP_NOT_CONNECTED;
    giveBuffer<60>(0x5F00, data);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsReadWakite(const int32_t* /*ignored*/, int32_t* count, void* data) {
    if (!raiseIfConnected(Flag::reqWakite)) return SIMTAP_NOT_CONNECTED;
    *count = 3;
    giveBuffer<256>(0x4500, data);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsReadNetDir(const int16_t* request, void* path) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    library().flag(Flag::reqNetDir) = *request != 0;
    giveBuffer<128>(0x5B00, path);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWriteNetDir(const void* path) {
    return stageBuffer<128>(Flag::pendNetDirWrite, {0x5B00, Copy::Staged}, path);
}

SIMTAP_EXPORT fsRead256(const int32_t* offset, int32_t* fetched, void* page) {
    return transferPage(0, offset, fetched, page);
}

SIMTAP_EXPORT fsRead256bis(const int32_t* offset, int32_t* fetched, void* page) {
    return transferPage(1, offset, fetched, page);
}

SIMTAP_EXPORT fsRead256tris(const int32_t* offset, int32_t* fetched, void* page) {
    return transferPage(2, offset, fetched, page);
}

SIMTAP_EXPORT fsRead56256(const int32_t* offset, int32_t* fetched, void* page) {
    return transferPage(3, offset, fetched, page);
}

SIMTAP_EXPORT fsRead57256(const int32_t* offset, int32_t* fetched, void* page) {
    return transferPage(4, offset, fetched, page);
}
