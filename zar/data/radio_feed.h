#pragma once

#include "zar/data/cycle.h"
#include "zar/link/readings.h"

namespace zar {

/// The navigation receivers, the two ADFs, the radio and the transponder.
class RadioFeed {
public:
    void update(const Cycle& cycle);

private:
    void easeRadials(const Cycle& cycle, const reading::Navs& navs);
    void easeAdfNeedles(const Cycle& cycle, const reading::Navs& navs);

    double nav1Radial_ = 0;
    double nav2Radial_ = 0;
    double adf1Needle_ = 0;
    double adf2Needle_ = 0;
};

}  // namespace zar
