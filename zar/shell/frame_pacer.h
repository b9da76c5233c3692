#pragma once

#include <cstdint>
#include <optional>

namespace zar {

/// Spaces the frames for the setting "UseTimer". Times are milliseconds.
class FramePacer {
public:
    /// How long the next frame is still to wait; 0 when it is due.
    int waitLeft(std::int64_t now) const;

    /// After a frame that ended at `end`. The wait is shortened by the lag of the period since the
    /// last frame ended. A rate of 0 is taken as 20, and kept.
    void RunTimer_Timer(std::int64_t end, int& useTimerFPS);

private:
    std::optional<std::int64_t> lastEnd_;
    std::int64_t due_ = 0;
};

}  // namespace zar
