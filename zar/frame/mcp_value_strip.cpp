#include "zar/frame/mcp_value_strip.h"

#include "zar/base/number_text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

enum Box { kSpeed, kHeading, kAltitude, kVerticalSpeed, kCourse, kBoxCount };

constexpr double kBoxWidth = 77;
constexpr double kBottom = 132;
constexpr double kTop = 156;
constexpr double kBaseLine = 138;

constexpr double leftEdge(int box) { return -195 + kBoxWidth * box; }
constexpr Point labelAt(Box box) { return {leftEdge(box) + 10, kBaseLine}; }
constexpr Point valueAt(Box box) { return {leftEdge(box) + 35, kBaseLine}; }

void drawBoxes(Painter& paint) {
    paint.glWhite();
    paint.Mygllinewidth(3);
    paint.glBox({leftEdge(0), kBottom}, {leftEdge(kBoxCount), kTop});
    for (int box = 1; box < kBoxCount; ++box) {
        paint.glLine({leftEdge(box), kBottom}, {leftEdge(box), kTop});
    }
}

void drawLabels(Painter& paint, bool mach) {
    paint.myglColor5f({0.5, 0.5, 0.5});
    paint.glText(mach ? "MACH" : "IAS", labelAt(kSpeed), mach ? 9 : 10);
    paint.glText("HDG", labelAt(kHeading), 10);
    paint.glText("ALT", labelAt(kAltitude), 10);
    paint.glText("V/S", labelAt(kVerticalSpeed), 10);
    paint.glText("CRS", labelAt(kCourse), 10);
}

void drawValues(Painter& paint, const Cockpit& cockpit) {
    const SimAutopilotData& mcp = cockpit.autopilot;
    const double verticalSpeed = mcp.mcpValue2;
    const double knots = mcp.mcpValue3;
    const double machHundredths = mcp.mcpValue4;
    const double heading = mcp.mcpValue5;

    paint.glYellow();
    if (mcp.machSelected) {
        paint.glText("." + formatNumber(machHundredths, "00"), valueAt(kSpeed) + Point{4, 0}, 14);
    } else {
        paint.glText(formatNumber(knots, "000"), valueAt(kSpeed), 14);
    }
    paint.glText(formatNumber(heading, "000"), valueAt(kHeading), 14);
    paint.glTextHalo(formatNumber(mcp.mcpAltitude(), "0"), valueAt(kAltitude), 11, 14);

    const bool blank = hasAny(mcp.mcpFlags, mcp_flag::kVerticalSpeedBlank);
    paint.glText(blank ? "- - -" : formatNumber(verticalSpeed, "0"), valueAt(kVerticalSpeed), 14);
    paint.glText(HeadingText(cockpit.nav.nav1Course, "000", cockpit.settings.north360),
                 valueAt(kCourse), 14);
}

}  // namespace

void drawMcpValueStrip(Scene& scene) {
    const auto raised = scene.paint.translated({0, 6});
    drawBoxes(scene.paint);
    drawLabels(scene.paint, scene.cockpit.autopilot.machSelected);
    drawValues(scene.paint, scene.cockpit);
}

}  // namespace zar
