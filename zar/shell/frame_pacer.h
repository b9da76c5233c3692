#pragma once

#include <cstdint>
#include <optional>

namespace zar {

/// Spaces the frames for the setting "UseTimer". Times are milliseconds.
class FramePacer {
public:
    /// How long the next frame is still to wait; 0 when it is due.
    int waitLeft(std::int64_t now) const;

    /// After a frame that ran from `start` to `end`. The wait is shortened by the last one's lag.
    void RunTimer_Timer(std::int64_t start, std::int64_t end, int useTimerFPS);

private:
    std::optional<std::int64_t> lastStart_;
    std::int64_t due_ = 0;
};

}  // namespace zar
