#include "zar/artwork/artwork.h"

#include "zar/artwork/families.h"

namespace zar {
namespace {

void compileTrafficChain(Painter& paint, bool captainSide) {
    const List chain = sideList(List::TrafficChain, captainSide);
    paint.compile(chain, [&] {
        for (int target = 1; target <= kTrafficLists; ++target) paint.call(chain + target);
    });
}

}  // namespace

void Relist(Painter& paint, Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    if (settings.stretchNDYAxis < 0.3) settings.stretchNDYAxis = 1;
    paint.dropCachedLists();
    if (!cockpit.program.openglReady) return;

    cockpit.handover.altTapeScale = settings.newPFDNDRatio ? 3.0 : 3.4;
    if (settings.customerLayout) settings.newPFDNDRatio = false;

    compileAttitude(paint, cockpit);
    compileTapes(paint, settings, cockpit.handover.altTapeScale);
    compileMapSymbols(paint);
    compileNdRose(paint, settings);
    compileNdArc(paint, settings);
    for (const bool captainSide : {true, false}) compileTrafficChain(paint, captainSide);
    compileEngines(paint);
    compileDials(paint, settings);
    compileAirspeedDials(paint);
    compileNeedles(paint, settings);
    compileClassicHorizons(paint, settings);
    compileHeadUp(paint);
}

}  // namespace zar
