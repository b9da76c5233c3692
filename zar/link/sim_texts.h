#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "zar/state/stamp.h"

/// The two long texts of the interface area, read eight bytes an exchange and therefore seldom.
namespace zar {

class Clock;
class Log;
class SimLink;

/// The simulator's own folder, under which its flight plans and weather pictures lie.
class SimFolder {
public:
    /// Call in every connected frame. Until it has the path it tries every 30 s, once the aircraft
    /// has a position. Success reopens the link, with the program's time-out for a reply, ms.
    void getFSPath(SimLink& link, Log& log, double latitude, int linkTimeout);

    /// Has the next attempt read the path again.
    void forget() { known_ = false; }

    /// Ends in a backslash; empty until a read has succeeded.
    const std::string& fsPath() const { return fsPath_; }

private:
    std::string fsPath_;
    bool known_ = false;
    Stamp attemptedAt_;
};

/// The line that another program has put into the simulator's advisory display.
class AdvisoryText {
public:
    /// Call while the setting `advDisp` is on. Reads the text when its first four bytes have
    /// changed, and every 10 s.
    void GetAdvText(SimLink& link, const Clock& clock);

    /// In capitals; empty when there is none.
    const std::string& advText() const { return advText_; }

private:
    std::string advText_;
    std::optional<std::int32_t> key_;
    Stamp refreshedAt_;
};

}  // namespace zar
