#include "zar/nd/traffic_table.h"

#include <algorithm>
#include <ranges>

#include "zar/base/angles.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/link/sim_link.h"

namespace zar {
namespace {

constexpr int kIdLimit = 64000;

// A long table takes long to scan, so the nearest targets are also read in between.
constexpr std::size_t kLongTable = 18;
constexpr std::size_t kNearTargets = 10;
/// The table may be sorted again while a near target's answer is on its way.
constexpr std::size_t kNearTargetsSearched = 15;

bool isAircraft(const reading::Traffic& traffic) {
    return traffic.id != 0 && traffic.id > -kIdLimit && traffic.id < kIdLimit;
}

void update(TcasTarget& target, const reading::Traffic& traffic, double now) {
    target.motion = {.position = {traffic.latitude, traffic.longitude},
                     .altitudeFt = static_cast<double>(nearest(traffic.altitude)),
                     .headingDeg = std::nearbyint(FixAngle(traffic.headingWord / 65536.0 * 360)),
                     .speedKt = static_cast<double>(traffic.groundSpeed),
                     .verticalRate = static_cast<double>(traffic.vs)};
    target.lastUpdate.set(now);
}

TcasTarget* findTarget(std::span<TcasTarget> targets, int id) {
    const auto found = std::ranges::find(targets, id, &TcasTarget::targetId);
    return found == targets.end() ? nullptr : &*found;
}

/// Nearest first. Each entry is exchanged with every later one that is nearer, so entries at the
/// same distance may change places; which of them is refreshed and drawn first follows from it.
void sortByDistance(std::vector<TcasTarget>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            if (targets[i].distance > targets[j].distance) std::swap(targets[i], targets[j]);
        }
    }
}

}  // namespace

void TrafficTable::scan(SimLink& link, int lastSlot, double now) {
    const auto traffic = link.getTCAS(tcasScanSlot_);
    if (traffic && isAircraft(*traffic)) store(link, *traffic, now);
    askedSlot_ = tcasScanSlot_++;

    if (tcasTargets_.size() >= kLongTable) refreshNearTarget(link, now);
    if (tcasScanSlot_ > lastSlot) {
        sortByDistance(tcasTargets_);
        tcasScanSlot_ = 0;
    }
}

TcasTarget* TrafficTable::nextTarget() {
    if (tcasTargets_.empty()) return nullptr;
    tcasDrawIndex_ %= tcasTargets_.size();
    return &tcasTargets_[tcasDrawIndex_++];
}

void TrafficTable::store(SimLink& link, const reading::Traffic& traffic, double now) {
    TcasTarget* target = findTarget(tcasTargets_, traffic.id);
    if (!target) {
        target = &freeEntry();
        target->targetId = traffic.id;
        target->label = capitals(link.getTCASLabel());
        target->slot = askedSlot_;
        target->sighting.reset();
    }
    update(*target, traffic, now);
}

void TrafficTable::refreshNearTarget(SimLink& link, double now) {
    const auto traffic = link.getTCASclose(tcasTargets_[tcasCloseIndex_].slot);
    tcasCloseIndex_ = (tcasCloseIndex_ + 1) % kNearTargets;
    if (!traffic || !isAircraft(*traffic)) return;

    const auto searched = std::span(tcasTargets_).first(kNearTargetsSearched);
    if (TcasTarget* target = findTarget(searched, traffic->id)) update(*target, *traffic, now);
}

TcasTarget& TrafficTable::freeEntry() {
    for (auto target = tcasTargets_.rbegin(); target != tcasTargets_.rend(); ++target) {
        if (target->targetId == 0) return *target;
    }
    return tcasTargets_.emplace_back();
}

}  // namespace zar
