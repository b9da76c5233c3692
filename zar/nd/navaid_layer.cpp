#include "zar/nd/navaid_layer.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/map_symbols.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/map_layers.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLabelSize = 10;

struct NavaidLayer {
    NavaidType type;
    List list;
    int efisSwitch;
    MapSymbol symbol;
    std::optional<Colour> classicColour;  ///< Green when there is none.
};

constexpr std::array<NavaidLayer, 4> kLayers{{
    {NavaidType::Vor, List::Vors, efis_switch::kVorStations, MapSymbol::Vor, std::nullopt},
    {NavaidType::Ndb, List::Ndbs, efis_switch::kNdbStations, MapSymbol::Triangle,
     Colour{0, 0.7, 1}},
    {NavaidType::Fix, List::Fixes, efis_switch::kFixes, MapSymbol::Triangle, Colour{0.6, 0.6, 0}},
    {NavaidType::Airport, List::Airports, efis_switch::kAirports, MapSymbol::Airport, kMapCyan},
}};

void selectColour(Scene& scene, const NavaidLayer& layer) {
    const auto colour = scene.cockpit.settings.ngNDColours ? kMapCyan : layer.classicColour;
    colour ? scene.paint.myglColor5f(*colour) : scene.paint.glDGreen();
}

bool isTunedVor(const NavaidRecord& navaid, const SimNavData& nav) {
    const auto tunedOn = [&](int word) {
        return navaid.freq == static_cast<float>(navFrequency(word));
    };
    return navaid.navType == NavaidType::Vor && (tunedOn(nav.nav1Freq) || tunedOn(nav.nav2Freq));
}

/// The units digit of a VOR's rank picks the parts of its symbol. The digit is that of the whole
/// part, the digit before the point, as the file format has it: rank 201.7 is word 1, not 2. A rank
/// that is no number, or infinite, has no digit and draws the whole symbol.
int symbolWord(float rank) { return std::abs(truncateToInt(std::fmod(rank, 10.0F))); }

void drawNavaid(Scene& scene, const NavaidLayer& layer, const NavaidRecord& navaid, Point at) {
    const bool tuned = isTunedVor(navaid, scene.cockpit.nav);
    const int vorParts = symbolWord(navaid.navValue2);
    if (tuned) scene.paint.glDGreen();
    glMapText(scene, join("  ", navaid.ident()), at, layer.symbol, kLabelSize, vorParts);
    if (tuned) selectColour(scene, layer);
}

}  // namespace

void compileNavaids(Scene& scene, const MapProjection& projection) {
    const Cockpit& cockpit = scene.cockpit;
    const auto navaids = selectNavaids(scene.navData.navaidList, projection.reference,
                                       {.range = projection.range,
                                        .navsAlways = cockpit.settings.navsAlways,
                                        .airportsAlways = cockpit.settings.airportsAlways,
                                        .runwayLength = cockpit.cdu.runwayLength});
    for (const NavaidLayer& layer : kLayers) {
        scene.paint.compile(sideList(layer.list, cockpit.display.captainSide), [&] {
            for (const NavaidRecord* navaid : navaids) {
                if (navaid->navType != layer.type) continue;
                drawNavaid(scene, layer, *navaid, mapPoint(projection, navaid->position));
            }
        });
    }
}

void DoNavs(Scene& scene) {
    const DisplayState& display = scene.cockpit.display;
    // The lists keep the colours they were compiled in, so blanked displays leave them out.
    if (display.displaysBlanked) return;
    for (const NavaidLayer& layer : kLayers) {
        if (!display.efis.switchedOn(layer.efisSwitch)) continue;
        selectColour(scene, layer);
        scene.paint.call(sideList(layer.list, display.captainSide));
    }
}

}  // namespace zar
