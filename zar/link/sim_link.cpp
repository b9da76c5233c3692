#include "zar/link/sim_link.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/log.h"
#include "zar/base/text.h"
#include "zar/link/calling.h"

namespace zar {
namespace {

constexpr double kOn = 1;
constexpr double kOff = 0;
constexpr std::int32_t kBlockSize = 65536;

constexpr int kMcpCommandWord = 0x04F2;
constexpr int kPacedCommand = 49;
constexpr double kPacedCommandSeconds = 1;

constexpr int kSpoilerLever = 0x0BD0;
constexpr int kFlapLever = 0x0BDC;
constexpr int kGearLever = 0x0BE8;

bool isLocked(const LeverLocks& locks, int offset) {
    return (offset == kFlapLever && locks.flapLeverLocked) ||
           (offset == kSpoilerLever && locks.spoilerLeverLocked) ||
           (offset == kGearLever && locks.gearLeverLocked);
}

}  // namespace

SimLink::SimLink(ExportLookup lookup, const Clock& clock, Log& log)
    : lookup_(std::move(lookup)), clock_(clock), log_(log) {}

void* SimLink::bind(const char* name) {
    auto entry = std::ranges::lower_bound(bound_, std::string_view(name), {}, &Binding::first);
    if (entry == bound_.end() || entry->first != name) {
        entry = bound_.emplace(entry, name, lookup_(name));
        if (!entry->second) log_.WriteLog(join("!!! The link library lacks ", name));
    }
    return entry->second;
}

bool SimLink::fsInitialize() { return ZAR_CALL(fsInitialize, &kOn) == SIMTAP_DONE; }

bool SimLink::fsInitializeEx(int timeoutMs) {
    return ZAR_CALL(fsInitializeEx, &kOn, &kBlockSize, &timeoutMs, Unused()) == SIMTAP_DONE;
}

void SimLink::disconnect() { ZAR_CALL(fsInitialize, &kOff); }

void SimLink::WriteSimInt(int offset, int value) {
    if (offset == kMcpCommandWord && value == kPacedCommand) {
        if (!value49SentAt_.due(kPacedCommandSeconds, clock_.now())) return;
    }
    fsWriteI(offset, value);
}

void SimLink::WriteSimLong(int offset, double value) {
    const auto word = nearestAs<std::int32_t>(value);
    if (word && !isLocked(locks_, offset)) fsWriteL(offset, *word);
}

void SimLink::fsWriteB(int offset, int value) { ZAR_CALL(fsWriteB, &offset, &value); }
void SimLink::fsWriteI(int offset, int value) { ZAR_CALL(fsWriteI, &offset, &value); }
void SimLink::fsWriteL(int offset, std::int32_t value) { ZAR_CALL(fsWriteL, &offset, &value); }
void SimLink::fsWriteD(int offset, double value) { ZAR_CALL(fsWriteD, &offset, &value); }

bool SimLink::fsRequest() { return ZAR_CALL(fsRequest, Unused()) == SIMTAP_DONE; }

std::optional<int> SimLink::fsReadI(int offset) {
    int word = 0;
    const auto status = ZAR_CALL(fsReadI, &offset, &word);
    return ifDone(status, word);
}

std::optional<reading::Ident> SimLink::fsReadD(int offset) {
    reading::Ident bytes{};
    const auto status = ZAR_CALL(fsReadD, &offset, Text(bytes));
    return ifDone(status, bytes);
}

std::optional<reading::Page> SimLink::fsRead256(int offset) {
    reading::Page page;
    const auto status = ZAR_CALL(fsRead256, &offset, &page.fetched, page.bytes.data());
    return ifDone(status, page);
}

std::optional<reading::FolderPath> SimLink::fsReadNetDir(bool request) {
    const std::int16_t requestWord = request ? 1 : 0;
    reading::FolderPath path{};
    const auto status = ZAR_CALL(fsReadNetDir, &requestWord, path.data());
    return ifDone(status, path);
}

std::string identText(const reading::Ident& ident) {
    return std::string(trimmedRight(upToNul({ident.data(), ident.size()})));
}

}  // namespace zar
