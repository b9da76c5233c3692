#include "zar/draw/recorder.h"

namespace zar {

void Recorder::end(List list, Lifetime lifetime) {
    lists_.insert_or_assign(list, Recording{std::move(open_.back()), lifetime});
    open_.pop_back();
}

void Recorder::call(List list) {
    if (open_.empty()) return play(list);
    open_.back().emplace_back([this, list] { play(list); });
}

void Recorder::eraseAll(Lifetime lifetime) {
    std::erase_if(lists_,
                  [lifetime](const auto& entry) { return entry.second.lifetime == lifetime; });
}

void Recorder::play(List list) {
    constexpr int kDeepestNesting = 8;
    const auto found = lists_.find(list);
    if (found == lists_.end() || nesting_ == kDeepestNesting) return;
    ++nesting_;
    for (const auto& step : found->second.steps) step();
    --nesting_;
}

}  // namespace zar
