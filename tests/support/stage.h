#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/in_process.h"
#include "tests/support/easel.h"
#include "zar/data/system_variables.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"

namespace zar {

/// All that a drawer needs: an easel with the artwork compiled, and a link to a stand-in simulator
/// whose interface area is zeros. No data cycle runs; a test sets `cockpit` itself.
class Stage : public Easel {
public:
    Stage();

    /// Makes a system variable read `value`, defining it if need be.
    void setSysVar(std::string_view name, double value);

    /// What the simulator holds for a variable that `setSysVar` defined, once all writes are sent.
    double sentSysVar(std::string_view name);

    standin::Simulator sim;
    standin::InProcessLink transport{sim};
    SimLink link;
    SystemVariables sysVars{link, log};
    NavigationData navData;
    Scene scene{cockpit, paint, link, sysVars, navData, clock, files, log};

private:
    int offsetOf(std::string_view name);

    std::vector<std::string> sysVarNames_;
    std::string sysVarDefinitions_;
};

}  // namespace zar
