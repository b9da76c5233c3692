#pragma once

#include "zar/config/config_context.h"

// "test.thr": the N1 that was learned in flight for each percent of throttle.

namespace zar {

/// A short file fills the start of the table. False when the file is there but was refused.
bool readThrottleTable(const ConfigContext& context);

bool saveThrottleTable(const ConfigContext& context);

}  // namespace zar
