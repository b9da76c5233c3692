#pragma once

#include <utility>

#include "zar/base/smoothing.h"

namespace zar {

class Clock;
class FileSystem;
class Log;
class SimLink;
class SystemVariables;
struct Cockpit;
struct NavigationData;

/// What the data cycle works with.
struct DataContext {
    Cockpit& cockpit;
    SimLink& link;
    SystemVariables& sysVars;
    NavigationData& navData;
    const Clock& clock;
    FileSystem& files;
    Log& log;
};

/// One pass of the data cycle: the argument of each of its steps.
struct Cycle : DataContext {
    double now;      ///< Seconds of the clock.
    double elapsed;  ///< Since the previous pass, seconds.

    /// The link's readers are one poll late, and give zeros at first. So just after connecting,
    /// filters jump to their input, and a change is noted but is no event.
    bool settling = false;

    /// Moves a filter 1/`n` of the way to `target` and returns its new value.
    double ease(double& filter, double target, double n) const {
        return filter = eased(filter, target, settling ? 1 : n);
    }

    /// The same for a direction: the short way round, and from 0 to below 360.
    double easeDirection(double& filter, double target, double n) const {
        return filter = easedDirection(filter, target, settling ? 1 : n);
    }
};

/// Remembers a value in order to tell when it changes. It starts from zero.
template <typename T>
class Watched {
public:
    bool changed(const T& value) { return std::exchange(last_, value) != value; }
    /// Whether `value` is new and not zero: a switch has come on, or a command has arrived.
    bool arrived(const T& value) { return changed(value) && value != T{}; }

    const T& last() const { return last_; }

private:
    T last_{};
};

}  // namespace zar
