#include "zar/panels/mcp_page.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "zar/base/angles.h"
#include "zar/base/number_text.h"
#include "zar/panels/mcp_overlays.h"
#include "zar/panels/mcp_widgets.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

struct Legend {
    std::string_view text;
    Point centre;
};

// The selectors' rings cover these, and these the next.
constexpr Legend kSelectorLegends[] = {
    {"RANGE", {-89, 89}}, {"DEC", {-102.5, 76}}, {"INC", {-75.5, 76}}, {"BARO", {-24, 85}}};
constexpr Legend kModeLegends[] = {{"MAP", {-56, 30}},
                                   {"VOR", {-71.3, 63.4}},
                                   {"APP", {-62.5, 70.2}},
                                   {"MAP", {-50.9, 70.2}},
                                   {"PLN", {-41.4, 63.4}}};

constexpr Legend kBankLegends[] = {{"5", {185, 61}},
                                   {"25", {235, 61}},
                                   {"AUTO", {185, 48}},
                                   {"BANK", {235, 50}},
                                   {"LIMIT", {235, 42}}};

void drawFace(Painter& paint, double left, double right) {
    constexpr Colour kLower{0.5, 0.3, 0.2};
    constexpr Colour kUpper{0.25, 0.15, 0.1};
    paint.shadedPolygon(
        {{{left, 0}, kLower}, {{right, 0}, kLower}, {{right, 100}, kUpper}, {{left, 100}, kUpper}});
}

/// The EFIS control panel lies left of its origin. Its rules take the width in force.
void DCP(Scene& scene) {
    Painter& paint = scene.paint;
    drawFace(paint, kDcpFaceLeft, kDcpFaceRight);
    paint.glWhite();
    paint.lines({{-101, 30}, {-64, 30}, {-48, 30}, {-11, 30}});
    paint.glArc({-89, 70}, 14, -45, 45);
    paint.glTriangle({-99, 80}, {-98.3, 82.2}, {-97, 80.4});
    paint.glTriangle({-79.1, 79.8}, {-81.3, 80.2}, {-79.8, 81.9});
    for (const auto& [text, centre] : kSelectorLegends) paint.glTextCenter(text, centre, 6);

    // The selectors and handles, their labels, then the keys.
    const std::span<const PanelControl> controls = efisControls();
    const auto keys = std::ranges::find(controls, Widget::Key, &PanelControl::widget);
    const std::size_t firstKey = static_cast<std::size_t>(keys - controls.begin());
    drawControls(scene, controls.first(firstKey));
    paint.glWhite();
    for (const auto& [text, centre] : kModeLegends) paint.glTextCenter(text, centre, 6);
    drawControls(scene, controls.subspan(firstKey));
}

void drawMarkings(Painter& paint) {
    constexpr Point kHeadingKnob{210, 48};
    paint.glWhite();
    paint.rawLineWidth(1);
    paint.lines({{76, 20}, {92, 24}, {108, 50}, {108, 65}, {104, 65}, {104, 55}});
    paint.lines({{99, 53}, {104, 55}, {125, 38}, {140, 47}, {125, 24}, {140, 20}});
    paint.glLine({312, 25}, {324, 20});
    paint.glArc({108, 30}, 18, -20, 210);

    paint.glArcLine(kHeadingKnob, 15, 0, 5);
    for (const int side : {1, -1}) {
        paint.glArcLine(kHeadingKnob, 15, 30 * side, 3);
        paint.glArcLine(kHeadingKnob, 15, 60 * side, 8);
    }
    for (const auto& [text, centre] : kBankLegends) paint.glTextCenter(text, centre, 8);
}

double wholeHundreds(double value) { return std::floor(value / 100) * 100; }

std::string verticalSpeedText(const Cockpit& cockpit) {
    const bool open = hasAny(cockpit.autopilot.panelValue1, panel_light::kVerticalSpeed);
    if (cockpit.link.connected && !open) return {};

    const double rate = cockpit.input.mcpVertSpeed;
    const char* sign = rate >= 100 ? "+" : rate <= -100 ? "-" : " ";
    return sign + PadFormat(wholeHundreds(std::abs(rate)), "0000");
}

struct DisplayWindow {
    std::string_view caption;
    double x;
    double frameWidth;
    double faceWidth;
    double valueX = 0;
};

constexpr double kWindowHeight = 76;

void apdisp(Painter& paint, const DisplayWindow& window, std::string_view value) {
    const auto placed = paint.translated({window.x, kWindowHeight});
    paint.plainColour(Colour::grey(0.2));
    paint.fillRect(Rect::around({}, window.frameWidth, 18));
    paint.glDefaultColor();
    paint.fillRect(Rect::around({}, window.faceWidth, 14));
    paint.glWhite();
    paint.glTextCenter(window.caption, {0, 13}, 10);
    paint.glTextCenter(value, {window.valueX, 0}, 14);
}

void drawWindows(Painter& paint, const Cockpit& cockpit) {
    const InputState& input = cockpit.input;
    const bool mach = input.mcpMachMode;
    const double altitude = input.mcpAltDisplay;

    apdisp(paint, {"IAS/MACH", 109, 54, 40, 6},
           mach ? PadFormat(input.mcpMach / 1000, ".00") : PadFormat(input.mcpAirspeed, "000"));
    paint.glText(mach ? "MACH" : "IAS", {93, kWindowHeight + 1}, 7);
    apdisp(paint, {"HDG", 210, 54, 30}, PadFormat(FixAngle(input.mcpHeading), "000"));
    apdisp(paint, {"VERT SPD", 295, 70, 50}, verticalSpeedText(cockpit));
    apdisp(paint, {"ALT", 394, 70, 50},
           PadFormat(wholeHundreds(altitude), altitude == 0 ? "  000" : "   00"));
}

void drawPanels(Scene& scene) {
    Painter& paint = scene.paint;
    if (efisPanelInPlace(scene.cockpit.input)) DCP(scene);  // in the width it finds

    // The markings lie over the buttons that they point at, and under the knobs.
    const std::span<const PanelControl> controls = mcpControls();
    const auto firstOf = [&](Widget widget) {
        const auto found = std::ranges::find(controls, widget, &PanelControl::widget);
        return static_cast<std::size_t>(found - controls.begin());
    };
    const std::size_t firstHandle = firstOf(Widget::Handle);
    const std::size_t firstKnob = firstOf(Widget::Knob);
    drawFace(paint, 0, 510);
    drawControls(scene, controls.first(firstHandle));
    paint.glWhite();
    paint.rawLineWidth(2);  // the handles' rims
    drawControls(scene, controls.subspan(firstHandle, firstKnob - firstHandle));
    drawWindows(paint, scene.cockpit);
    drawMarkings(paint);
    drawControls(scene, controls.subspan(firstKnob));

    if (!scene.cockpit.input.dcpEnlarged) return;
    const auto enlarged = paint.translated(kDcpOffset).scaled(kDcpScale);
    DCP(scene);
}

}  // namespace

void AutoPilot(Scene& scene, Point origin, double scale) {
    InputState& input = scene.cockpit.input;
    registerControls(scene, origin, scale);
    {
        const auto placed = scene.paint.translated(origin).scaled(scale);
        drawPanels(scene);
    }
    // Raised only after the speed window and knob have shown the selection as found: while
    // connected the data cycle copies the cockpit's in again, so a lower one stays on show.
    input.mcpAirspeed = std::max(input.mcpAirspeed, kLowestMcpAirspeed);
    input.mcpMach = std::max(input.mcpMach, kLowestMcpMach);
    if (panelInSetUp(input)) drawSetUpOverlay(scene.paint);
    drawDataOverlay(scene);
}

}  // namespace zar
