#pragma once

#include "zar/panels/control_panel.h"
#include "zar/panels/element_list.h"
#include "zar/panels/menu.h"

namespace zar {

/// What the menu and the on-screen panels remember from frame to frame.
struct PanelMemory {
    MenuMemory menu;
    ControlPanelMemory controls;
    ElementList elementList;
    bool mcpPageDrawn = false;  ///< The last frame showed the graphical mode control panel.
};

}  // namespace zar
