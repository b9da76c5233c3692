#pragma once

#include "zar/base/clock.h"

namespace zar {

/// The computer's clock. Setting the time of day moves `localTime`, but not `now`.
class SystemClock final : public Clock {
public:
    SystemClock();

    double now() const override;
    DateTime localTime() const override;
    DateTime utcTime() const override;
    void sleep(double seconds) override;

private:
    /// What the steady clock read at the last local midnight.
    double midnight_;
};

}  // namespace zar
