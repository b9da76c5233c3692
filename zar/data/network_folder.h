#pragma once

#include <cstdint>
#include <optional>

#include "zar/data/cycle.h"
#include "zar/state/stamp.h"

namespace zar {

/// The cockpit's shared folder: where it is, and our copies of the systems program's two files.
/// While it cannot be reached, the tables that are loaded stay as they are.
class NetworkFolder {
public:
    void update(const Cycle& cycle);

private:
    bool pollPath(const Cycle& cycle);
    void copySystemVariables(const Cycle& cycle);
    void copyMessages(const Cycle& cycle);

    Stamp pathAskedAt_;
    bool pathAwaited_ = false;
    std::optional<std::int64_t> copiedSysVarDate_;
    Watched<int> messageVersion_;
    bool messagesOutdated_ = false;
    Stamp messagesCopiedAt_;
};

}  // namespace zar
