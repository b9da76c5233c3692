#pragma once

#include <optional>
#include <string>
#include <string_view>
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

private:
    using Fingerprint = std::pair<std::optional<FileInfo>, std::optional<FileInfo>>;

    /// True when it has made an update copy.
    bool chkUpdate();
    bool startUpdateCopy();
    /// Logs why the update found as `found` is not applied, once for as long as it stays so.
    bool refuse(const Fingerprint& found, std::string_view why);
    /// Logs `line` for a failure that is tried again at each check, but said once while the
    /// update and the failure stay the same.
    bool sayOnce(const Fingerprint& found, std::string line);
    /// Logs why an update failed, in a line that outlives the log's fresh start.
    void report(std::string_view line);
    /// Deletes an update copy that is left; says so when it did not take the program's place.
    void removeUpdateCopy();

    const Host& host_;
    Log& log_;
    Stamp lastCheck_;
    Stamp copyMadeAt_;
    std::optional<Fingerprint> refused_;  ///< the update and its signature when they last failed
    /// The update and its signature when they last failed in a way that is tried again, and what
    /// was said.
    std::optional<std::pair<Fingerprint, std::string>> lastRetried_;
    std::optional<FileInfo> leftCopy_;  ///< an update copy left that was reported
};

bool isUpdateCopy(const Host& host);

/// The update copy's half. When it cannot replace the program, it starts the old one again.
void installUpdateCopy(const Host& host);

}  // namespace zar
