#pragma once

#include <cstdint>
#include <vector>

#include "standin/simulator.h"

namespace standin {

/// While it lives, the statically linked `simtap` starts afresh and talks to the given simulators
/// by plain calls, without ever waiting. The library exists once, so there is one of these at a
/// time.
class InProcessLink {
public:
    explicit InProcessLink(Simulator& simulator) : InProcessLink(std::vector{&simulator}) {}
    /// A simulator's window handle is its place in the list, counted from 1.
    explicit InProcessLink(std::vector<Simulator*> simulators);
    InProcessLink(const InProcessLink&) = delete;
    InProcessLink& operator=(const InProcessLink&) = delete;
    ~InProcessLink();

    /// How many blocks the library has created.
    int connections() const { return connections_; }
    /// How long a real transport would have blocked on exchanges that got no answer.
    std::int64_t timedOutMs() const { return timedOutMs_; }

private:
    class Transport;

    std::vector<Simulator*> simulators_;
    int connections_ = 0;
    std::int64_t timedOutMs_ = 0;
};

}  // namespace standin
