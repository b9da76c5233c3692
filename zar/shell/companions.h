#pragma once

#include "zar/config/config_context.h"
#include "zar/platform/processes.h"
#include "zar/state/stamp.h"

namespace zar {

/// Starts the flight model or the interface server that may be installed beside the program: once,
/// five seconds after the first frame.
class Companions {
public:
    void poll(const ConfigContext& context, Processes& processes, double now);

private:
    enum class Step { Look, StartServer, StartLateFlightModel, Done };

    Step next_ = Step::Look;
    Stamp lastStep_;
};

}  // namespace zar
