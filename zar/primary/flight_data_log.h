#pragma once

#include <string>

#include "zar/state/stamp.h"

namespace zar {

class FileSystem;
class Log;
struct AnnunciatedModes;
struct Cockpit;
struct DateTime;

/// One record of the flight data log, without its line end.
std::string flightDataLine(const Cockpit& cockpit, const AnnunciatedModes& modes,
                           const DateTime& time);

/// The customer layout's "arinclog.txt", which is rotated into numbered files as it grows.
class FlightDataLog {
public:
    /// Appends a line twice a second while the simulator flies.
    void record(Cockpit& cockpit, const AnnunciatedModes& modes, FileSystem& files, Log& log);

private:
    void rotate(int filesKept, FileSystem& files, Log& log);

    Stamp lastWrite_;
    int linesSinceHeader_ = 0;
    /// The number a failed rotation stopped at, 1 when only the current file is left to move;
    /// 0 when none is pending.
    int resumeAt_ = 0;
};

}  // namespace zar
