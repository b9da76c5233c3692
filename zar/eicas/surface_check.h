#pragma once

#include <array>
#include <optional>

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

namespace zar {

/// The check, once in a run, that elevator, aileron and rudder all reach the simulator.
class ControlTest {
public:
    static constexpr std::size_t kControls = 3;

    /// Runs the test on; true while its page is to be shown.
    bool update(const Cockpit& cockpit, double now);

    bool moved(std::size_t control) const { return moved_[control]; }
    bool complete() const { return completedAt_.isSet(); }

private:
    void watchControls(const Cockpit& cockpit, double now);

    bool over_ = false;
    Stamp startedAt_;
    Stamp completedAt_;
    std::optional<std::array<double, kControls>> certBaseline_;  ///< Where the controls rested.
    std::array<bool, kControls> moved_{};
};

/// The test's page, over the engine display around the origin.
void crtCertTest(Scene& scene, ControlTest& test);

}  // namespace zar
