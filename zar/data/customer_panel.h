#pragma once

#include "zar/data/cycle.h"

namespace zar {

/// Serves the customer layout: decodes its guidance telegram, and sets the switches and lights of
/// its graphical panel as the cockpit reports them.
void updateCustomerPanel(const Cycle& cycle);

}  // namespace zar
