#include "zar/panels/mcp_widgets.h"

#include <cmath>
#include <vector>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kKnobRadius = 14;

void drawDisc(Painter& paint, const Colour& colour, double radius, Point centre = {}) {
    paint.plainColour(colour);
    paint.glCircleFill(centre, radius);
}

void drawHole(Painter& paint, double radius) {
    paint.glDefaultColor();
    paint.glCircleFill({}, radius);
}

void drawGreenRing(Painter& paint, double radius) {
    paint.glGreen();
    paint.rawLineWidth(2);
    paint.glCircle({}, radius);
}

void drawPressRing(Scene& scene, const McpButton& item, double radius) {
    if (item.pressTime.within(1, scene.clock.now())) drawGreenRing(scene.paint, radius);
}

/// The cockpit lights a button; without one, the operator's click does.
void apButton(Scene& scene, const McpButton& item) {
    Painter& paint = scene.paint;
    const bool lit = (scene.cockpit.link.connected ? item.value2 : item.value) != 0;

    paint.glDefaultColor();
    paint.fillRect({-16, -14}, {16, 14});
    paint.plainColour(Colour::grey(0.2));
    paint.fillRect({-14, -12}, {14, 12});
    paint.plainColour(Colour::grey(0.7));
    paint.rawLineWidth(1);
    paint.glBox({-14, -12}, {14, 12});
    paint.glWhite();
    paint.glTextCenter(item.name.starts_with("HOLD") ? "HOLD" : item.name, {0, 4}, 10);

    paint.plainColour({0, lit ? 0.7 : 0.05, 0});
    paint.fillRect({-8, -4}, {8, -9});
    if (!lit) return;
    paint.plainColour({0, 1, 0});
    paint.fillRect({-6, -5}, {6, -7});
}

void drawHandle(Painter& paint) {
    const Scope translucent = paint.blended();
    drawDisc(paint, {0.2, 0.2, 0.2, 0.2}, 3);
}

void drawSwitchLever(Painter& paint, bool on) {
    constexpr Colour kPivot = Colour::grey(0.4);
    constexpr Colour kTip = Colour::grey(0.8);
    const double lean = on ? 1 : -0.5;

    paint.plainColour(kPivot);
    paint.glCircle({}, 4);
    drawHole(paint, 3);
    paint.shadedPolygon({{{-3, -2 * lean}, kPivot},
                         {{3, -2 * lean}, kPivot},
                         {{2, 6 * lean}, kTip},
                         {{-2, 6 * lean}, kTip}});
    drawDisc(paint, kTip, 3, {0, 6 * lean});
    drawDisc(paint, kWhite, 2, {0, 6 * lean});
}

void apSwitch(Painter& paint, const InputState& input, std::string_view name) {
    paint.glWhite();
    paint.rawLineWidth(2);
    paint.glCircle({}, 7);
    if (name == "MACH") {
        paint.glTextCenter("SEL", {0, 12}, 8);
        drawDisc(paint, Colour::grey(0.2), 4);
        return drawHole(paint, 2);
    }
    if (name == "AT") {
        paint.glTextCenter("A/T ARM", {0, 11}, 10);
    } else {
        paint.glTextCenter("ON", {0, 11}, 8);
        paint.glTextCenter("F/D", {0, 22}, 10);
    }
    paint.glTextCenter("OFF", {0, -11}, 8);
    drawSwitchLever(paint, name == "AT" ? input.atArmSwitchOn : input.fdSwitchOn);
}

void apKey(Scene& scene, const McpButton& item) {
    Painter& paint = scene.paint;
    drawHole(paint, 6);
    paint.glWhite();
    paint.rawLineWidth(2);
    paint.glCircle({}, 8);
    paint.glTextCenter(item.name, {0, 12}, 6);
    drawPressRing(scene, item, 10);
}

void drawModePointer(Painter& paint, double position) {
    paint.glWhite();
    for (const double angle : {-60, -20, 20, 60}) paint.glArcLine({}, 13, angle, -3);
    const auto turned = paint.rotated(60 - (position - 1) * 40);
    paint.plainColour(Colour::grey(0.6));
    paint.glQuad({-2, 10}, {-1, 13}, {1, 13}, {2, 10});
    paint.glWhite();
    paint.fillRect({-1, 10}, {1, 13.2});
}

/// Sets no width of its own: the marks and rims take the width in force, the press ring's once
/// that is shown.
void apSel(Scene& scene, const McpButton& item) {
    Painter& paint = scene.paint;
    if (item.name == "CTR") {
        paint.scale(1.2);
        drawModePointer(paint, item.value2);
    }
    drawPressRing(scene, item, 20);
    drawDisc(paint, Colour::grey(0.6), 10);
    paint.plainColour(Colour::grey(0.4));
    paint.glCircle({}, 9);
    drawDisc(paint, Colour::grey(0.1), 7.5);
    paint.plainColour(Colour::grey(0.6));
    paint.glTextCenter(item.name, {0, -0.3}, 8);
    if (item.held && item.name == "STD") drawGreenRing(paint, 15);
}

void drawWheelMarkings(Painter& paint) {
    paint.glWhite();
    paint.glTextCenter("DN", {-20, 20}, 12);
    paint.glTextCenter("UP", {-20, -20}, 12);
    paint.rawLineWidth(1);
    paint.lines({{0, 27}, {0, 31}, {-25, 0}, {-15, 0}});
    for (const int side : {1, -1}) {
        paint.strip({{-7, 23 * side}, {-7, 25 * side}, {7, 25 * side}, {7, 23 * side}});
        paint.glLine({-20, 2 * side}, {-20, 14 * side});
        paint.glTriangle({-20, 14 * side}, {-22, 11 * side}, {-18, 11 * side});
    }
}

void drawThumbwheel(Painter& paint, double verticalSpeed) {
    std::vector<Point> shadow;
    for (int angle = 0; angle < 360; angle += 10) {
        shadow.emplace_back(10 * MySin(angle), 24 * MyCos(angle));
    }
    paint.plainColour({0.2, 0.164, 0.108});
    paint.polygon(shadow);
    paint.plainColour({0.6, 0.492, 0.324});
    paint.fillRect({-5, -20}, {5, 20});
    paint.glDefaultColor();
    paint.rawLineWidth(1);
    paint.glBox({-5, -20}, {5, 20});

    paint.rawLineWidth(1.5);
    const double rolled = std::fmod(verticalSpeed, 1000) / 50;
    for (int ridge = -50; ridge < 50; ridge += 8) {
        const double y = ridge - rolled;
        if (std::abs(y) < 20) paint.glLine({-5, y}, {5, y});
    }
    drawWheelMarkings(paint);
}

void drawKnob(Painter& paint, double turnedBy) {
    paint.rawLineWidth(1);
    drawHole(paint, kKnobRadius);
    drawDisc(paint, {0.6, 0.4, 0.3}, kKnobRadius - 3);
    paint.plainColour(Colour::grey(0.3));
    for (int grip = 0; grip < 360; grip += 30) {
        paint.glArcLine({}, kKnobRadius, grip + FixAngle(turnedBy), -2);
    }
}

void drawHeadingKnob(Painter& paint, double heading, double bankLimitPosition) {
    {
        const auto turned = paint.rotated(90 - (bankLimitPosition - 1) * 30);
        paint.plainColour(Colour::grey(0.7));
        paint.glQuad({-2.5, 14}, {-1, 19}, {1, 19}, {2.5, 14});
        paint.plainColour(kBlack);
        paint.fillRect({-1, 14}, {1, 19.2});
    }
    drawKnob(paint, heading * 5);
    drawHole(paint, kKnobRadius - 3.5);
    paint.glWhite();
    paint.glTextCenter("SEL", {}, 10);
}

/// Frames a knob that the mouse holds, and the window above it.
void drawHeldFrames(Painter& paint, std::string_view name) {
    const bool wheel = name == "VS";
    const double height = wheel || name == "IAS" ? 46 : 28;
    paint.glGreen();
    paint.rawLineWidth(2);
    paint.glBoxWH(Rect::around({0, height}, wheel || name == "ALT" ? 54 : 44, 16));
    if (wheel) return paint.glBox({-7, -22}, {7, 22});
    paint.glCircle({}, 17);
}

void apKnob(Painter& paint, const InputState& input, const McpButton& item) {
    if (item.name == "IAS") drawKnob(paint, input.mcpAirspeed * 5);
    if (item.name == "HDG") drawHeadingKnob(paint, input.mcpHeading, item.value2);
    if (item.name == "VS") drawThumbwheel(paint, input.mcpVertSpeed);
    if (item.name == "ALT") drawKnob(paint, input.mcpAltDisplay * -2);
    if (item.held) drawHeldFrames(paint, item.name);
}

}  // namespace

void drawControls(Scene& scene, std::span<const PanelControl> controls) {
    Painter& paint = scene.paint;
    InputState& input = scene.cockpit.input;
    for (const PanelControl& control : controls) {
        const McpButton* item = input.findClickItem(control.name, control.kind());
        if (!item) continue;

        const auto placed = paint.translated(control.place);
        switch (control.widget) {
            case Widget::Button: apButton(scene, *item); break;
            case Widget::Handle: drawHandle(paint); break;
            case Widget::Switch: apSwitch(paint, input, item->name); break;
            case Widget::Knob: apKnob(paint, input, *item); break;
            case Widget::Key: apKey(scene, *item); break;
            case Widget::Selector: apSel(scene, *item); break;
        }
    }
}

}  // namespace zar
