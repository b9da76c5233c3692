#pragma once

#include <optional>
#include <utility>

#include "zar/base/log.h"
#include "zar/shell/host.h"
#include "zar/state/stamp.h"

// A running program cannot replace its own file. So it renames a signed "zar.update" to
// "zar_u.exe", starts that and ends; the update copy puts itself in the program's place and starts
// it; and the new program deletes the update copy.

namespace zar {

/// The running program's half.
class SelfUpdate {
public:
    SelfUpdate(const Host& host, Log& log) : host_(host), log_(log) {}

    /// The check at the start. True when the update copy is running and this process must end.
    bool applyAtStart();

    /// The same between two frames: it looks every 15 s, and never waits.
    bool poll();

    /// Has a refused update logged once more, because the log has been started afresh.
    void reportAgain() { refused_ = {}; }

private:
    using Fingerprint = std::pair<std::optional<FileInfo>, std::optional<FileInfo>>;

    /// True when it has made an update copy.
    bool chkUpdate();
    bool startUpdateCopy();

    const Host& host_;
    Log& log_;
    Stamp lastCheck_;
    Stamp copyMadeAt_;
    Fingerprint refused_;  ///< the update and its signature when they last failed
};

bool isUpdateCopy(const Host& host);

/// The update copy's half. When it cannot replace the program, it starts the old one again.
void installUpdateCopy(const Host& host);

}  // namespace zar
