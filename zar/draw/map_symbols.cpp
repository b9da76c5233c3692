#include "zar/draw/map_symbols.h"

#include <array>

#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/font.h"
#include "zar/state/bits.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kUnitsPerSize = 14.0 / 11;
constexpr double kLineHeight = 12;  // drawing units

// In the symbols' own units from here on.
constexpr double kHalfSide = 0.3;
constexpr std::array<Point, 4> kDiamond{
    {{0, kHalfSide}, {kHalfSide, 0}, {0, -kHalfSide}, {-kHalfSide, 0}}};

constexpr int kVorLobes = 1;
constexpr int kVorHexagon = 2;
constexpr int kVorCoreAndLobes = 4;

/// The plan view keeps north up. Any other map turns with the aircraft, whatever step of the plan
/// view was left set: without a mode name only the centred form becomes the plan view.
bool showsPlanView(const Cockpit& cockpit) {
    const EfisState& efis = cockpit.display.efis;
    if (cockpit.map.routeListState <= 0) return false;
    return efis.mode() == NdMode::Plan ||
           (efis.mode() == NdMode::Unnamed && efis.ndFormat == NdFormat::Centred);
}

/// By a list, since the map turns on after the symbol has been compiled.
void turnUpright(Scene& scene) {
    scene.paint.call(showsPlanView(scene.cockpit) ? List::PlanUpright : List::MapUpright);
}

/// Each bit adds its parts in turn: with bits 0 and 2 both, the lobes are drawn twice.
void drawVor(Painter& paint, int parts) {
    if (parts == 0) parts = kVorLobes | kVorHexagon;
    paint.Mygllinewidth(2);
    if (hasAny(parts, kVorLobes)) paint.call(List::VorLobes);
    if (hasAny(parts, kVorCoreAndLobes)) {
        paint.call(List::SmallMapHexagon);
        paint.call(List::VorLobes);
    }
    if (hasAny(parts, kVorHexagon)) paint.call(List::VorHexagon);
}

void drawSymbol(Painter& paint, MapSymbol symbol, int vorParts) {
    switch (symbol) {
        case MapSymbol::Vor: return drawVor(paint, vorParts);
        case MapSymbol::Triangle: return paint.call(List::MapTriangle);
        case MapSymbol::Waypoint: return paint.call(List::WaypointStar);
        case MapSymbol::Airport: return paint.call(List::AirportCircle);
        case MapSymbol::SmallCircle: return paint.call(List::SmallMapCircle);
        case MapSymbol::SmallHexagon: return paint.call(List::SmallMapHexagon);
        case MapSymbol::FixCircle: return paint.call(List::FixCircle);
        case MapSymbol::Diamond: return paint.loop(kDiamond);
        case MapSymbol::DashedRing: return paint.call(List::DashedMapRing);
        case MapSymbol::SecondLineBelow:
        case MapSymbol::LineBelow:
        case MapSymbol::None: return;
    }
}

void drawThreat(Painter& paint, Threat threat) {
    switch (threat) {
        case Threat::Other: return paint.loop(kDiamond);
        case Threat::Proximate:
        case Threat::TrafficAdvisory: return paint.outlinedPolygon(kDiamond);
        case Threat::ResolutionAdvisory:
            return paint.outlinedPolygon(Rect::around({}, 2 * kHalfSide, 2 * kHalfSide).corners());
    }
}

void drawTrendArrow(Painter& paint, int trend) {
    const double up = sign(trend);
    const Point tip{0.55, 0.35 * up};
    paint.glLine({tip.x, -tip.y}, tip);
    paint.strip({tip - Point{0.15, 0.15 * up}, tip, tip - Point{-0.15, 0.15 * up}});
}

Point labelStart(std::string_view label, int side) {
    if (side == 0) return {0.8, -0.3};
    return {-kGlyphAdvance * static_cast<double>(label.size()) / 2, side > 0 ? 0.45 : -1.05};
}

}  // namespace

void glMapText(Scene& scene, std::string_view text, Point at, MapSymbol symbol, double size,
               int vorParts) {
    const std::string_view label = trimmedRight(text);
    if (label.empty()) return;

    Painter& paint = scene.paint;
    const auto placed = paint.translated(at);
    turnUpright(scene);
    if (symbol == MapSymbol::LineBelow) paint.translate({0, -kLineHeight});
    if (symbol == MapSymbol::SecondLineBelow) paint.translate({0, -2 * kLineHeight});

    const double styleFactor = scene.cockpit.aircraft.efis737 ? 1.1 : 1;
    paint.scale(size * kUnitsPerSize * scene.cockpit.settings.navFontFactor * styleFactor);
    drawSymbol(paint, symbol, vorParts);
    if (symbol != MapSymbol::DashedRing) paint.symbolText(label, {});
}

void glTCASSymbol(Scene& scene, const TrafficSymbol& traffic) {
    double& fontFactor = scene.cockpit.settings.tcasFontFactor;
    if (fontFactor == 0) fontFactor = 1;

    Painter& paint = scene.paint;
    const auto placed = paint.translated(traffic.at);
    if (traffic.onTurningMap) turnUpright(scene);
    paint.scale(traffic.size * kUnitsPerSize * fontFactor);
    drawThreat(paint, traffic.threat);
    if (traffic.trend != 0) drawTrendArrow(paint, traffic.trend);

    const std::string_view label = trimmedRight(traffic.label);
    paint.symbolText(label, labelStart(label, traffic.labelSide));
}

}  // namespace zar
