#pragma once

#include "zar/frame/displays.h"
#include "zar/frame/six_displays.h"

namespace zar {

/// Draws the displays of the current layout, whose view is already applied.
void drawLayout(Displays& displays, SixDisplayLayout& sixDisplays);

/// The navigation display of layout 4, to the right of the primary display.
void drawNdBesideZar(Displays& displays);

/// The standby instruments over another layout, in one of their own two views. That view stays
/// in force: positions stored for what is drawn afterwards refer to it.
void drawStandbyOverlay(Displays& displays, bool maximisedView);

/// The stand-alone chronometer, if it is switched on.
void drawChronometerOverlay(Displays& displays);

}  // namespace zar
