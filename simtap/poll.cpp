#include "simtap/poll.h"

#include <utility>

#include "simtap/access.h"

namespace simtap {
namespace {

constexpr std::size_t recordCount(std::span<const Row> table) {
    std::size_t count = 0;
    for (const Row& row : table) count += row.records.size();
    return count;
}

/// The position of each record's cache, so that a poll searches for nothing.
template <const auto& Table>
constexpr auto kCachePositions = [] {
    std::array<std::size_t, recordCount(Table)> positions{};
    auto next = positions.begin();
    for (const Row& row : Table) {
        for (const Record& record : row.records) *next++ = positionOf(record.cache);
    }
    return positions;
}();

bool isOpen(Gate gate) {
    constexpr int kHelicopterEngine = 3;
    switch (gate) {
        case Gate::Helicopter: return u8(0x0609) == kHelicopterEngine;
        case Gate::ExtensionRunning: return u16(0x5BC2) != 0;
        case Gate::SecondAxis: return inGroup(group::kSecondAxis);
        case Gate::Open: break;
    }
    return true;
}

bool isMet(Flag flag) { return flag == Flag::none || library().flag(flag); }

bool isDue(const When& when) {
    return isMet(when.flag) && isMet(when.secondFlag) && isOpen(when.gate) &&
           (when.anyGroup == 0 || inGroup(when.anyGroup)) && !inGroup(when.noGroup);
}

void queueGenericWrite() {
    const auto [offset, width, valueBits] = std::exchange(library().pendingGenWrite, {});
    if (offset == 0) return;

    const auto value = std::bit_cast<double>(valueBits);
    if (width == 1) queueValues(offset, trunc8(value));
    if (width == 2) queueValues(offset, trunc16(value));
    if (width == 4) queueValues(offset, trunc32(value));
    if (width == 8) queueValues(offset, valueBits);
}

void queuePages() {
    for (PageSlot& slot : library().pageSlots) {
        const std::uint32_t offset = std::exchange(slot.requestedOffset, 0);
        const bool queued = offset != 0 && library().ipcLink.queueRead(offset, slot.page);
        slot.fetchedOffset = queued ? offset : 0;
    }
}

void queueRecord(const Record& record, std::size_t position) {
    const auto cache = std::span(library().caches).subspan(position, record.cache.size);
    switch (record.kind) {
        case Record::Kind::Read: library().ipcLink.queueRead(record.offset, cache); break;
        case Record::Kind::Write: library().ipcLink.queueWrite(record.offset, cache); break;
        case Record::Kind::GenericWrite: queueGenericWrite(); break;
        case Record::Kind::Pages: queuePages(); break;
    }
}

template <const auto& Table>
void queueTable() {
    auto position = kCachePositions<Table>.begin();
    for (const Row& row : Table) {
        const bool due = isDue(row.when);
        for (const Record& record : row.records) {
            if (due) queueRecord(record, *position);
            ++position;
        }
        if (due && row.when.clearsFlag) library().flag(row.when.flag) = false;
    }
}

}  // namespace

bool exchangeBatch(Batch batch) {
    if (batch == Batch::Full) {
        queueTable<kPollTable>();
    } else {
        queueTable<kReducedPollTable>();
    }

    IpcClient& ipcLink = library().ipcLink;
    ipcLink.transport().giveWay();
    library().linkConnected = ipcLink.process();
    if (!connected()) return false;

    ipcLink.transport().giveWay();
    ipcLink.begin();
    return true;
}

}  // namespace simtap
