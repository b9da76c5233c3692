#pragma once

#include "zar/draw/painter.h"
#include "zar/state/cockpit.h"

// The parts of `Relist`, one to a file. A list that sets no colour or width draws in its caller's,
// and what it does set stays set: some drawers count on that.

namespace zar {

void compileAttitude(Painter& paint, const Cockpit& cockpit);
void compileTapes(Painter& paint, const Settings& settings, double altTapeScale);
void compileMapSymbols(Painter& paint);
void compileNdRose(Painter& paint, const Settings& settings);
void compileNdArc(Painter& paint, const Settings& settings);
void compileEngines(Painter& paint);
void compileDials(Painter& paint, const Settings& settings);
void compileAirspeedDials(Painter& paint);
void compileNeedles(Painter& paint, const Settings& settings);
void compileClassicHorizons(Painter& paint, const Settings& settings);
void compileHeadUp(Painter& paint);

}  // namespace zar
