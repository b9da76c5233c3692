#pragma once

#include <cstddef>

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

namespace zar {

/// The self-test of the ground proximity and windshear warnings: 68 s from `warningTestRequest`.
class WarningTest {
public:
    void update(Scene& scene);

private:
    Stamp warningTestStart_;
    std::size_t stepsDone_ = 0;
};

}  // namespace zar
