#pragma once

namespace zar {

/// The clock's stopwatch: one button starts, holds and resets it. Times are the `Clock`'s seconds.
class Chronometer {
public:
    constexpr void press(double now) {
        seconds_ = isReset() ? now : running() ? elapsed(now) : 0;
        phase_ = isReset() ? Phase::Running : running() ? Phase::Held : Phase::Reset;
    }

    constexpr bool running() const { return phase_ == Phase::Running; }
    constexpr bool isReset() const { return phase_ == Phase::Reset; }
    constexpr double elapsed(double now) const { return running() ? now - seconds_ : seconds_; }

private:
    enum class Phase { Reset, Running, Held };

    Phase phase_ = Phase::Reset;
    double seconds_ = 0;  ///< The start while it runs, else the elapsed time.
};

}  // namespace zar
