#pragma once

namespace zar {

class Painter;
struct Cockpit;

/// Compiles all fixed artwork afresh, in the brightness, colours, style and zoom of the moment, and
/// drops the lists that drawers have cached, so that they follow.
void Relist(Painter& paint, Cockpit& cockpit);

}  // namespace zar
